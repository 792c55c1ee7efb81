#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/content/MediaFit.h"
#include "model/core/ModelID.h"

#include <QString>

namespace qm {

// How the picture or video of a media slide fits the slide.
struct SetMediaSlideFit final : PresentationCommand
{
    ModelID<Slide> slideID;
    MediaFit fit = MediaFit::Cover;

    SetMediaSlideFit(MediaFit newFit, const ModelID<Slide>& slide)
        : slideID(slide)
        , fit(newFit)
    {}

    // "Change Media Fit".
    [[nodiscard]] QString name() const override;
    // `slideNotFound`, `notAMediaSlide`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
