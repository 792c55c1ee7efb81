#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/LayerBlendMode.h"

namespace qm {

struct Layer;

// How an image layer is composited over what lies below it.
struct SetImageLayerBlendMode final : PresentationCommand
{
    SetImageLayerBlendMode(LayerBlendMode value, ModelID<Layer> layer, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    LayerBlendMode blendMode = LayerBlendMode::Normal;

    // "Change Blend Mode".
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
