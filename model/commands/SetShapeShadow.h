#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/theme/DropShadow.h"

#include <optional>

namespace qm {

struct Layer;

// Gives a shape layer a drop shadow, or with none removes it.
struct SetShapeShadow final : PresentationCommand
{
    SetShapeShadow(std::optional<DropShadow> value, ModelID<Layer> layer, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    std::optional<DropShadow> shadow;

    // "Change Shadow", or "Remove Shadow" without one.
    [[nodiscard]] QString name() const override;
    // A blur below zero or not finite is `valueOutOfRange` "shadow.blur"; offsets may
    // be negative but, like the colour, must be finite.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

// The checks of one shadow, shared with the multi-layer command.
[[nodiscard]] std::expected<void, PresentationEditError> checkShapeShadow(
        const std::optional<DropShadow>& shadow);

} // namespace qm
