#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>
#include <QString>

namespace qm {

// Throws away the operator's edits of scripture and song slides: their shown text
// becomes the text they were generated with. Only the content changes; other slides
// are left alone.
struct RevertToSource final : PresentationCommand
{
    template<IDSequence<Slide> R>
    explicit RevertToSource(const R& ids)
        : slideIDs(CommandSteps::idSet<Slide>(ids))
    {}

    QSet<ModelID<Slide>> slideIDs;

    // "Revert to Source".
    [[nodiscard]] QString name() const override;
    // `nothingToChange` for no slides; `slideNotFound`, checked for every slide before
    // the first is reverted. The change lists the slides that differed from their
    // source, maybe none.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
