#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QString>

namespace qm {

// Replaces one slide's speaker notes.
struct SetSlideNotes final : PresentationCommand
{
    ModelID<Slide> slideID;
    QString notes; // stored exactly; empty clears them

    SetSlideNotes(const QString& newNotes, const ModelID<Slide>& slide)
        : slideID(slide)
        , notes(newNotes)
    {}

    // "Edit Notes".
    [[nodiscard]] QString name() const override;
    // `slideNotFound`.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
