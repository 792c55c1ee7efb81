#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/ShapeLayer.h"

#include <QString>

#include <optional>

namespace qm {

struct Layer;

// Gives a shape layer an outline, or with none removes it.
struct SetShapeStroke final : PresentationCommand
{
    // An outline of no width (zero, negative or not a number) is stored as none.
    SetShapeStroke(std::optional<ShapeLayer::Stroke> newStroke, ModelID<Layer> layer, ModelID<Slide> in);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    std::optional<ShapeLayer::Stroke> stroke;

    // "Change Stroke".
    [[nodiscard]] QString name() const override;
    // `valueOutOfRange` for a width or colour that is not finite; `slideNotFound`,
    // `layerNotFound`, `notAShapeLayer`; nothing changes on failure.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
