#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>
#include <QString>

#include <optional>

namespace qm {

// Moves a selection of layers, as one block in its back-to-front order, to a gap in
// the slide's layer list; a scattered selection is gathered there.
class ReorderLayers final : public PresentationCommand
{
public:
    // Without a name the title is counted: "Reorder Layer", "Reorder 2 Layers". The
    // title is fixed here and does not follow later changes of the fields.
    template<IDSequence<Layer> IDs = QSet<ModelID<Layer>>>
    ReorderLayers(const IDs& ids, ModelID<Slide> slide, qint64 to, std::optional<QString> name = std::nullopt)
        : slideID(std::move(slide))
        , layerIDs(CommandSteps::idSet<Layer>(ids))
        , index(to)
        , m_name(name ? std::move(*name) : defaultName(this->layerIDs.size()))
    {}

    ModelID<Slide> slideID;
    QSet<ModelID<Layer>> layerIDs;
    // The gap: 0 is behind the backmost layer, the layer count in front of the front one.
    qint64 index = 0;

    [[nodiscard]] QString name() const override { return m_name; }
    // An index outside 0 to the layer count is `layerIndexOutOfRange`. A result equal
    // to the present order changes nothing and still succeeds.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    [[nodiscard]] static QString defaultName(qsizetype count);

    QString m_name;
};

} // namespace qm
