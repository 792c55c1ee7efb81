#pragma once

#include "model/core/ModelID.h"
#include "model/livestate/LiveAction.h"
#include "model/livestate/LiveAddMemory.h"
#include "model/livestate/LiveState.h"

#include <optional>

namespace qm {

struct Slide;

// The one way a live state changes. Pure: every moment arrives inside the action.
namespace LiveReducer {

// The state after the action. An action that does not apply leaves the state equal to
// the one given (the freeze-leaving mark aside), so the session owner publishes nothing.
[[nodiscard]] LiveState reduce(const LiveState& state, const LiveAction& action);

// Run after every action. The first keeps the return points of slides added while
// live only while the operator stays among slides added from one place; the second
// remembers the last slide of the anchor passage the operator stood on.
void forgetStaleLiveAddReturns(
        const std::optional<ModelID<Slide>>& operatorPosition,
        LiveAddMemory& liveAdds);
void rememberAnchorReturnPoint(LiveState& state);

} // namespace LiveReducer

} // namespace qm
