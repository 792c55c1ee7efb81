#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QString>

namespace qm {

struct Layer;

// Renames one layer of any kind. A name changes no geometry or content, so the
// slide's layout stays as it is even for a layout-generated layer.
struct RenameLayer final : PresentationCommand
{
    RenameLayer(ModelID<Layer> layer, ModelID<Slide> slide, QString name);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    QString newName; // stored trimmed of white space at both ends

    // "Rename Layer".
    [[nodiscard]] QString name() const override;
    // A name empty after trimming is `emptyName`, before the slide is looked up.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
