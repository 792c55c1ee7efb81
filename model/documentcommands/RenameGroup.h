/*
 * Describes renaming one slide group, with the name kept as typed until the command is applied.
 */
#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QString>

namespace qm {

// The group is held by identifier and looked up on each apply, so no pointer into a presentation
// is kept.
struct RenameGroup final : PresentationCommand
{
    ModelID<SlideGroup> groupID;
    QString newName; // trimmed when applied

    RenameGroup(const ModelID<SlideGroup>& group, const QString& name)
        : groupID(group)
        , newName(name)
    {}

    // "Rename Group".
    [[nodiscard]] QString name() const override;
    // `emptyName` before `groupNotFound`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
