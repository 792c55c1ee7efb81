#pragma once

#include "model/commands/LayerPlacement.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QHash>
#include <QString>

#include <optional>

namespace qm {

struct Layer;

// Commits a resize or rotation of layers of one slide, made with the canvas handles,
// as one step: each layer's new frame and rotation, and the new font size of text
// layers whose text the resize scaled. The canvas works the values out; the command
// writes them as given.
struct TransformLayers final : PresentationCommand
{
    // Without a name the title is `resizeName` of the number of placements; a given
    // name is kept as it is, even an empty one.
    TransformLayers(
            QHash<ModelID<Layer>, LayerPlacement> newPlacements,
            QHash<ModelID<Layer>, double> newFontSizes,
            ModelID<Slide> in,
            std::optional<QString> title = std::nullopt);

    ModelID<Slide> slideID;
    QHash<ModelID<Layer>, LayerPlacement> placements;
    QHash<ModelID<Layer>, double> fontSizes; // points; text layers only

    // "Resize Layer", "Resize 3 Layers"; only exactly 1 is singular.
    [[nodiscard]] static QString resizeName(qsizetype count);
    // "Rotate Layer", "Rotate 2 Layers".
    [[nodiscard]] static QString rotateName(qsizetype count);

    [[nodiscard]] QString name() const override { return m_name; }
    // Both empty is `nothingToChange`; a number that is not finite `valueOutOfRange`
    // ("frame.x", "rotation", "fontSize"); then `slideNotFound`, `layerNotFound` over
    // both dictionaries, and `notATextLayer` for a font size of another kind of layer;
    // all before any change. Placements are written first, then font sizes.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    QString m_name;
};

} // namespace qm
