#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/theme/Theme.h"

#include <optional>

namespace qm {

// Carrying a slide to another presentation or group without changing how it looks.
namespace LookKeeping {

// A copy of the slide that looks in the destination as it looked in the source: each
// value the slide takes from a theme and that would resolve differently there becomes
// the slide's own. Values the slide sets itself are left alone, identifiers are kept.
// A group theme identifier is absent for a top-level slide or a group without theme.
[[nodiscard]] Slide keepingLook(
        const Slide& slide,
        const Presentation& source,
        const std::optional<ModelID<Theme>>& sourceGroupThemeID,
        const Presentation& destination,
        const std::optional<ModelID<Theme>>& destinationGroupThemeID);

} // namespace LookKeeping

} // namespace qm
