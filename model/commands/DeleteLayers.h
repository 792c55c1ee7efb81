#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>

namespace qm {

// Removes layers from a slide. Removing a layout-generated layer makes the layout
// custom.
struct DeleteLayers final : PresentationCommand
{
    template<IDSequence<Layer> IDs = QSet<ModelID<Layer>>>
    DeleteLayers(const IDs& ids, ModelID<Slide> slide)
        : slideID(std::move(slide))
        , layerIDs(CommandSteps::idSet<Layer>(ids))
    {}

    ModelID<Slide> slideID;
    QSet<ModelID<Layer>> layerIDs;

    // "Delete Layer", "Delete 2 Layers".
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
