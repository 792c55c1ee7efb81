/*
 * Trims the new name and stores it on the presentation, refusing it before any change if trimming
 * fails.
 */
#include "model/documentcommands/RenamePresentation.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

QString RenamePresentation::name() const
{
    return u"Rename Presentation"_s;
}

PresentationEditResult RenamePresentation::apply(Presentation& presentation) const
{
    auto trimmed = CommandSteps::trimmedName(newName);
    if (!trimmed) {
        return std::unexpected(std::move(trimmed.error()));
    }
    // Stored also when it equals the old name.
    presentation.name = std::move(*trimmed);
    // Only the presentation flag is set, as no slide and no group is touched.
    PresentationChange change;
    change.presentationChanged = true;
    return change;
}

} // namespace qm
