#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>

namespace qm {

// Hides or shows layers of a slide. Visibility is no layout matter: generated layers
// keep the slide's layout.
struct SetLayersHidden final : PresentationCommand
{
    template<IDSequence<Layer> IDs = QSet<ModelID<Layer>>>
    SetLayersHidden(const IDs& ids, ModelID<Slide> slide, bool hidden)
        : slideID(std::move(slide))
        , layerIDs(CommandSteps::idSet<Layer>(ids))
        , isHidden(hidden)
    {}

    ModelID<Slide> slideID;
    QSet<ModelID<Layer>> layerIDs;
    bool isHidden = false;

    // "Hide Layer", "Show 2 Layers".
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
