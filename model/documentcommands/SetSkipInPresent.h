#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>
#include <QString>

namespace qm {

// Marks slides to be passed over, or no longer passed over, when the show runs.
struct SetSkipInPresent final : PresentationCommand
{
    QSet<ModelID<Slide>> slideIDs;
    bool isSkipped = true;

    template<IDSequence<Slide> IDs>
    SetSkipInPresent(const IDs& slides, bool skipped)
        : slideIDs(CommandSteps::idSet<Slide>(slides))
        , isSkipped(skipped)
    {}

    // Unskips when every existing slide among the identifiers is skipped already (and
    // when none exists); skips otherwise. The set keeps every identifier given.
    template<IDSequence<Slide> IDs>
    [[nodiscard]] static SetSkipInPresent toggling(const IDs& slides, const Presentation& presentation)
    {
        SetSkipInPresent command(slides, true);
        command.isSkipped = anyShown(command.slideIDs, presentation);
        return command;
    }

    // "Skip Slide", "Unskip 3 Slides".
    [[nodiscard]] QString name() const override;
    // `nothingToChange` for no identifiers, `slideNotFound` for a missing slide.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    // Some slide with one of the identifiers is not skipped.
    [[nodiscard]] static bool anyShown(const QSet<ModelID<Slide>>& ids, const Presentation& presentation);
};

} // namespace qm
