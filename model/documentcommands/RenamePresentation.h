#pragma once

#include "model/commands/PresentationCommand.h"

#include <QString>

namespace qm {

struct RenamePresentation final : PresentationCommand
{
    QString newName; // trimmed when applied

    explicit RenamePresentation(const QString& name)
        : newName(name)
    {}

    // "Rename Presentation".
    [[nodiscard]] QString name() const override;
    // `emptyName` when nothing is left after trimming white space and line breaks.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
