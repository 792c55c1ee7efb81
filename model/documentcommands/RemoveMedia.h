#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/content/MediaRef.h"
#include "model/core/ModelID.h"

#include <QString>

namespace qm {

// Takes one media item off one slide: the layers showing it go, a background showing
// it gives way, and a media slide showing it becomes blank.
struct RemoveMedia final : PresentationCommand
{
    MediaRef media;
    ModelID<Slide> slideID;

    RemoveMedia(const MediaRef& removed, const ModelID<Slide>& slide)
        : media(removed)
        , slideID(slide)
    {}

    // "Remove ‘a.jpg’".
    [[nodiscard]] QString name() const override;
    // `slideNotFound`, `nothingToChange` when the slide does not show the item.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
