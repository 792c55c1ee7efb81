#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/theme/TextStyle.h"

namespace qm {

struct Layer;

// Gives one text layer a whole new style: attributes absent from it become absent on
// the layer; nothing is merged. The layer's text stays.
struct SetLayerTextStyle final : PresentationCommand
{
    SetLayerTextStyle(TextStyle value, ModelID<Layer> layer, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    TextStyle style;

    // "Change Text Style".
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
