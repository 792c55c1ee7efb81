#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/theme/ThemeOverrides.h"

namespace qm {

// Replaces a slide's overrides as a whole: each of the six fields takes the command's
// value, absent ones included. Nothing is merged.
struct SetSlideOverrides final : PresentationCommand
{
    SetSlideOverrides(ThemeOverrides value, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    ThemeOverrides overrides;

    // "Change Slide Style".
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
