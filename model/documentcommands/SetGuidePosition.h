#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/SlideGuide.h"

#include <QString>

namespace qm {

// Types a guide's position on one slide; the same change as MoveGuide.
struct SetGuidePosition final : PresentationCommand
{
    ModelID<Slide> slideID;
    ModelID<SlideGuide> guideID;
    double position = 0; // any finite value; no range

    SetGuidePosition(const ModelID<SlideGuide>& guide, const ModelID<Slide>& slide, double newPosition)
        : slideID(slide)
        , guideID(guide)
        , position(newPosition)
    {}

    // "Set Guide Position".
    [[nodiscard]] QString name() const override;
    // `invalidGuidePosition` (before any lookup), `slideNotFound`, `guideNotFound`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
