#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/core/RGBAColor.h"

#include <QString>

#include <optional>

namespace qm {

struct Layer;

// Fills a shape layer with a colour, or with none removes its fill.
struct SetShapeFill final : PresentationCommand
{
    SetShapeFill(std::optional<RGBAColor> newFill, ModelID<Layer> layer, ModelID<Slide> in);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    std::optional<RGBAColor> fill;

    // "Change Fill".
    [[nodiscard]] QString name() const override;
    // `valueOutOfRange` for a colour component that is not finite; `slideNotFound`,
    // `layerNotFound`, `notAShapeLayer`; nothing changes on failure.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
