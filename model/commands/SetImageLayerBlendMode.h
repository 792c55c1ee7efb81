#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/LayerBlendMode.h"

namespace qm {

struct Layer;

// How an image layer is composited over what lies below it.
struct SetImageLayerBlendMode final : PresentationCommand
{
    SetImageLayerBlendMode(LayerBlendMode blendMode, ModelID<Layer> layerID, ModelID<Slide> slideID);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    LayerBlendMode blendMode = LayerBlendMode::Normal;

    // "Change Blend Mode".
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
