#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/SlideGuide.h"

namespace qm {

// What moving a guide and setting its position share: only the undo title differs.
namespace GuidePositionChange {

// `invalidGuidePosition` (not finite; before any lookup), `slideNotFound`,
// `guideNotFound`. The identifier and axis stay.
[[nodiscard]] PresentationEditResult apply(
        Presentation& presentation,
        const ModelID<Slide>& slideID,
        const ModelID<SlideGuide>& guideID,
        double position);

} // namespace GuidePositionChange

} // namespace qm
