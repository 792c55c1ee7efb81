#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QHash>

namespace qm {

struct Layer;

// Gives several image layers of one slide each its own corner radius in one step.
struct SetImageLayerCornerRadii final : PresentationCommand
{
    SetImageLayerCornerRadii(QHash<ModelID<Layer>, double> values, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    QHash<ModelID<Layer>, double> radii; // points

    // "Change Corner Radius".
    [[nodiscard]] QString name() const override;
    // Any radius below zero or not finite is `valueOutOfRange` "cornerRadius", before
    // the slide is looked up; every layer is checked to be an image layer before any
    // is changed.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
