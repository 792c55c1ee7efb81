#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/SlideGuide.h"

#include <QString>

namespace qm {

// Appends a ruler guide to one slide. Guide identifiers are unique within a slide;
// another slide may carry the same one.
struct AddGuide final : PresentationCommand
{
    ModelID<Slide> slideID;
    SlideGuide guide;

    AddGuide(const SlideGuide& newGuide, const ModelID<Slide>& slide)
        : slideID(slide)
        , guide(newGuide)
    {}

    // "Add Guide".
    [[nodiscard]] QString name() const override;
    // `invalidGuidePosition` (not finite; before any lookup), `slideNotFound`,
    // `duplicateID`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
