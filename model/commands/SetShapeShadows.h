#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/theme/DropShadow.h"

#include <QHash>

#include <optional>

namespace qm {

struct Layer;

// The shadow shape layers get when their shadow is switched on: black at half
// opacity, blur 12, 4 points down.
[[nodiscard]] DropShadow shapeDefaultShadow();

// Gives several shape layers of one slide each its own shadow, or none, in one step.
struct SetShapeShadows final : PresentationCommand
{
    SetShapeShadows(QHash<ModelID<Layer>, std::optional<DropShadow>> values, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    QHash<ModelID<Layer>, std::optional<DropShadow>> shadows; // absent: no shadow

    // "Change Shadow" when any layer gets one; "Remove Shadow" otherwise, also for
    // none at all.
    [[nodiscard]] QString name() const override;
    // The shadows are checked as for one layer, then every layer is checked to be a
    // shape layer, all before any is changed.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
