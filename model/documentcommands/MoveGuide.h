#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/SlideGuide.h"

#include <QString>

namespace qm {

// Drags a guide to a new position on one slide.
struct MoveGuide final : PresentationCommand
{
    ModelID<Slide> slideID;
    ModelID<SlideGuide> guideID;
    double position = 0; // any finite value; no range

    MoveGuide(const ModelID<SlideGuide>& guide, const ModelID<Slide>& slide, double newPosition)
        : slideID(slide)
        , guideID(guide)
        , position(newPosition)
    {}

    // "Move Guide".
    [[nodiscard]] QString name() const override;
    // `invalidGuidePosition` (before any lookup), `slideNotFound`, `guideNotFound`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
