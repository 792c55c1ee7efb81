#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>

namespace qm {

// Locks or unlocks layers of a slide against selection on the canvas; generated layers
// keep the slide's layout.
struct SetLayersLocked final : PresentationCommand
{
    template<IDSequence<Layer> IDs = QSet<ModelID<Layer>>>
    SetLayersLocked(const IDs& layerIDs, ModelID<Slide> slideID, bool isLocked)
        : slideID(std::move(slideID))
        , layerIDs(CommandSteps::idSet<Layer>(layerIDs))
        , isLocked(isLocked)
    {
    }

    ModelID<Slide> slideID;
    QSet<ModelID<Layer>> layerIDs;
    bool isLocked = false;

    // "Lock Layer", "Unlock 2 Layers".
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
