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
    SetLayersLocked(const IDs& ids, ModelID<Slide> slide, bool locked)
        : slideID(std::move(slide))
        , layerIDs(CommandSteps::idSet<Layer>(ids))
        , isLocked(locked)
    {}

    ModelID<Slide> slideID;
    QSet<ModelID<Layer>> layerIDs;
    bool isLocked = false;

    // "Lock Layer", "Unlock 2 Layers".
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
