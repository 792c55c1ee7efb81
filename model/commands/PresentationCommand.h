#pragma once

#include "model/presentation/Presentation.h"
#include "model/presentation/PresentationChange.h"
#include "model/presentation/PresentationEditError.h"

#include <QString>

#include <expected>

namespace qm {

// What applying a command gives: what it touched, or why it refused.
using PresentationEditResult = std::expected<PresentationChange, PresentationEditError>;

// One undoable edit of a presentation. A command holds the identifiers of what it
// acts on and the new values, never the presentation itself; the editor applies it to
// its working copy and registers the undo step under `name()`.
//
// `apply` checks in one order: empty input (`nothingToChange`), the command's own
// values, the slide or group, the layers named; only then does it change anything.
// A command that fails leaves the presentation exactly as it was.
class PresentationCommand
{
public:
    virtual ~PresentationCommand() = default;

    // The undo title: fixed English text in title case.
    [[nodiscard]] virtual QString name() const = 0;
    [[nodiscard]] virtual PresentationEditResult apply(Presentation& presentation) const = 0;

protected:
    // Commands are copied as their own type only, never through this base.
    PresentationCommand() = default;
    PresentationCommand(const PresentationCommand&) = default;
    PresentationCommand(PresentationCommand&&) = default;
    PresentationCommand& operator=(const PresentationCommand&) = default;
    PresentationCommand& operator=(PresentationCommand&&) = default;
};

} // namespace qm
