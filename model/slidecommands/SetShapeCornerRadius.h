#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QString>

namespace qm {

struct Layer;

// Rounds the corners of a shape layer.
struct SetShapeCornerRadius final : PresentationCommand
{
    // A radius that is not 0 or more (negative, or not a number) is stored as 0.
    SetShapeCornerRadius(double radius, ModelID<Layer> layer, ModelID<Slide> in);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    double cornerRadius = 0; // points

    // "Change Corner Radius".
    [[nodiscard]] QString name() const override;
    // `valueOutOfRange` "cornerRadius" for an infinite radius; `slideNotFound`,
    // `layerNotFound`, `notAShapeLayer`; nothing changes on failure.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
