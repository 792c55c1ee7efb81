#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QString>

namespace qm {

// Marks a scripture group as the presentation's anchor passage, the one supporting
// passages return to, or removes the mark. At most one group keeps it.
struct SetAnchorPassage final : PresentationCommand
{
    ModelID<SlideGroup> groupID;
    bool isAnchor = true;

    SetAnchorPassage(const ModelID<SlideGroup>& group, bool anchor)
        : groupID(group)
        , isAnchor(anchor)
    {}

    // "Set Anchor Passage" or "Remove Anchor Passage".
    [[nodiscard]] QString name() const override;
    // `groupNotFound`, `nothingToChange` (the flag is already so), then, when setting,
    // `breaksInvariants` for a group that is not scripture.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
