/*
 * Describes the deletion of one guide from one slide as a command that holds only identifiers, so
 * the guide is looked up when the command is applied.
 */
#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/SlideGuide.h"

#include <QString>

namespace qm {

struct RemoveGuide final : PresentationCommand
{
    ModelID<Slide> slideID;
    ModelID<SlideGuide> guideID;

    // The guide comes first here, although the slide is the first field.
    RemoveGuide(const ModelID<SlideGuide>& guide, const ModelID<Slide>& slide)
        : slideID(slide)
        , guideID(guide)
    {}

    // "Remove Guide".
    [[nodiscard]] QString name() const override;
    // `slideNotFound`, `guideNotFound`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
