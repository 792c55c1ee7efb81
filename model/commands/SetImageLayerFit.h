#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/content/MediaFit.h"
#include "model/core/ModelID.h"

namespace qm {

struct Layer;

// How an image layer's picture fills its frame.
struct SetImageLayerFit final : PresentationCommand
{
    SetImageLayerFit(MediaFit value, ModelID<Layer> layer, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    MediaFit fit = MediaFit::Cover;

    // "Change Image Fit".
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
