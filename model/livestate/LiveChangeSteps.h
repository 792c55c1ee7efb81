#pragma once

#include "model/livestate/LiveAction.h"

namespace qm {

struct LiveState;

// What changes reaching a running show do to it: slides added while live, a new
// presentation or run overlay, new copyright settings. The reducer calls these on its
// own copy of the state.
namespace LiveChangeSteps {

void apply(LiveState& state, const LiveAction::SetCopyright& action);
void apply(LiveState& state, const LiveAction::PresentationChanged& action);
void apply(LiveState& state, const LiveAction::SetRunOverlay& action);
void apply(LiveState& state, const LiveAction::Added& action);

} // namespace LiveChangeSteps

} // namespace qm
