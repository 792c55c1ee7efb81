#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/theme/TextStyle.h"

#include <QHash>

namespace qm {

struct Layer;

// Gives several text layers of one slide each its own whole style in one step.
struct SetTextLayerStyles final : PresentationCommand
{
    SetTextLayerStyles(QHash<ModelID<Layer>, TextStyle> values, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    QHash<ModelID<Layer>, TextStyle> styles;

    // "Change Text Style".
    [[nodiscard]] QString name() const override;
    // Every layer is checked to be a text layer before any is changed.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
