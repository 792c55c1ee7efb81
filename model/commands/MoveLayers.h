#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>

namespace qm {

// Moves layers of one slide by an offset. Nothing bounds, clamps or snaps the result,
// and locked or hidden layers move like any other.
struct MoveLayers final : PresentationCommand
{
    template<IDSequence<Layer> IDs = QSet<ModelID<Layer>>>
    MoveLayers(const IDs& ids, ModelID<Slide> slide, double byX, double y)
        : slideID(std::move(slide))
        , layerIDs(CommandSteps::idSet<Layer>(ids))
        , offsetX(byX)
        , offsetY(y)
    {}

    ModelID<Slide> slideID;
    QSet<ModelID<Layer>> layerIDs;
    double offsetX = 0; // design-canvas points
    double offsetY = 0;

    // "Move Layer", "Move 3 Layers".
    [[nodiscard]] QString name() const override;
    // Offsets, and frames they would carry, that are not finite are `valueOutOfRange`
    // "offsetX" or "offsetY".
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
