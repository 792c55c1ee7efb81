/*
 * Trims the new name, finds the group and stores the name in place. Trimming comes first, so an
 * empty name is reported even when the group is missing.
 */
#include "model/documentcommands/RenameGroup.h"

#include "model/commands/CommandSteps.h"
#include "model/documentcommands/DocumentSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

QString RenameGroup::name() const
{
    return u"Rename Group"_s;
}

PresentationEditResult RenameGroup::apply(Presentation& presentation) const
{
    auto trimmed = CommandSteps::trimmedName(newName);
    if (!trimmed) {
        return std::unexpected(std::move(trimmed.error()));
    }
    SlideGroup* group = DocumentSteps::findGroup(presentation, groupID);
    if (!group) {
        return std::unexpected(PresentationEditError::groupNotFound(groupID));
    }
    group->name = std::move(*trimmed);
    // Reported as a structure change without slide identifiers, also when the name is the same as
    // before.
    PresentationChange change;
    change.structureChanged = true;
    return change;
}

} // namespace qm
