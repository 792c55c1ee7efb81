#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

namespace qm {

struct Layer;

// Rounds an image layer's corners.
struct SetImageLayerCornerRadius final : PresentationCommand
{
    SetImageLayerCornerRadius(double value, ModelID<Layer> layer, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    double cornerRadius = 0; // points; no upper bound

    // "Change Corner Radius".
    [[nodiscard]] QString name() const override;
    // A radius below zero or not finite is `valueOutOfRange` "cornerRadius", before
    // the slide is looked up.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
