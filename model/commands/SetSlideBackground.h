#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/theme/Background.h"

#include <optional>

namespace qm {

// Gives a slide its own background, or with none returns it to the theme's.
struct SetSlideBackground final : PresentationCommand
{
    SetSlideBackground(std::optional<Background> value, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    std::optional<Background> background; // absent: the theme's applies

    // "Change Background", or "Reset Background to Theme" without one.
    [[nodiscard]] QString name() const override;
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
