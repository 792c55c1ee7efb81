#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/Layer.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm {

// Adds layers to a slide as they are, at a gap in its layer list; the first of them
// ends up furthest back. Adding changes no layout.
class InsertLayers final : public PresentationCommand
{
public:
    // Without a name the title is counted over the layers: "Add Layer", "Add 2 Layers".
    InsertLayers(
            QList<Layer> newLayers,
            ModelID<Slide> slide,
            std::optional<qint64> at = std::nullopt,
            std::optional<QString> name = std::nullopt);

    ModelID<Slide> slideID;
    QList<Layer> layers;
    std::optional<qint64> index; // absent: in front of all others

    [[nodiscard]] QString name() const override { return m_name; }
    // Layers that share an identifier, with each other or with the slide's, are
    // `duplicateID`; a gap outside 0 to the layer count is `layerIndexOutOfRange`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    QString m_name;
};

} // namespace qm
