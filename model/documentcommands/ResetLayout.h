#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>
#include <QString>

namespace qm {

// Turns hand-arranged layouts back into the layouts they came from and rebuilds the
// generated layers. Slides whose layout is not custom are left alone.
struct ResetLayout final : PresentationCommand
{
    QSet<ModelID<Slide>> slideIDs;

    template<IDSequence<Slide> IDs>
    explicit ResetLayout(const IDs& slides)
        : slideIDs(CommandSteps::idSet<Slide>(slides))
    {}

    // "Reset Layout".
    [[nodiscard]] QString name() const override;
    // `nothingToChange`, `slideNotFound`. Lists only the slides that were reset, so
    // the change may be empty.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
