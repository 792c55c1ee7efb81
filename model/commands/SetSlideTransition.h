#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/content/TransitionSettings.h"
#include "model/core/ModelID.h"

#include <optional>

namespace qm {

// Gives a slide its own transition, or with none returns it to the theme's.
struct SetSlideTransition final : PresentationCommand
{
    SetSlideTransition(std::optional<TransitionSettings> value, ModelID<Slide> slide);

    ModelID<Slide> slideID;
    std::optional<TransitionSettings> transition; // absent: the theme's applies

    // "Change Transition", or "Reset Transition to Theme" without one.
    [[nodiscard]] QString name() const override;
    // A duration below zero or not finite is `valueOutOfRange` "transition.duration",
    // before the slide is looked up.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
