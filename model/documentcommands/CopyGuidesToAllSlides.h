#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QString>

namespace qm {

// Gives every other slide copies of one slide's guides, in place of its own.
struct CopyGuidesToAllSlides final : PresentationCommand
{
    ModelID<Slide> sourceSlideID;

    explicit CopyGuidesToAllSlides(const ModelID<Slide>& source)
        : sourceSlideID(source)
    {}

    // "Copy Guides to All Slides".
    [[nodiscard]] QString name() const override;
    // `slideNotFound`, then `nothingToChange` when the source has no guides or is the
    // only slide. Lists the slides that received guides.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
