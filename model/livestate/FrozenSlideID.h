#pragma once

#include "model/core/ModelID.h"
#include "model/livestate/LiveHold.h"

#include <optional>

namespace qm {

struct Slide;

// The slide a freeze keeps on the audience outputs; absent for any other hold and for a
// frozen picture that shows no slide (a countdown, idle, black or the logo).
[[nodiscard]] std::optional<ModelID<Slide>> frozenSlideID(const LiveHold& hold);

} // namespace qm
