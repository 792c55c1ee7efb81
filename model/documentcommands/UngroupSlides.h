#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>
#include <QString>

namespace qm {

// Dissolves groups: each one's slides stand at its place as top-level slides.
struct UngroupSlides final : PresentationCommand
{
    QSet<ModelID<SlideGroup>> groupIDs;

    template<IDSequence<SlideGroup> IDs>
    explicit UngroupSlides(const IDs& groups)
        : groupIDs(CommandSteps::idSet<SlideGroup>(groups))
    {}

    // "Ungroup".
    [[nodiscard]] QString name() const override;
    // `nothingToChange`, `groupNotFound`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
