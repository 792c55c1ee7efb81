#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/presentation/Presentation.h"

#include <QString>

namespace qm {

// Puts the whole presentation back to an earlier copy of itself in one undoable step,
// under a title the caller chooses ("Discard Private Edits").
struct RevertPresentation final : PresentationCommand
{
    // Held by value: later edits do not reach it, and applying twice gives the same
    // presentation both times.
    Presentation checkpoint;

    RevertPresentation(Presentation to, const QString& title)
        : checkpoint(std::move(to))
        , m_name(title)
    {}

    // The title given.
    [[nodiscard]] QString name() const override { return m_name; }
    void setName(const QString& title) { m_name = title; }

    // Never fails. Lists the checkpoint's slides that are missing or different now;
    // slides only the current presentation has show as a structure change.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    QString m_name;
};

} // namespace qm
