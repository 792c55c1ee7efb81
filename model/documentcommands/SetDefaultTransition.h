#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/content/TransitionSettings.h"

#include <QString>

#include <optional>

namespace qm {

// Sets or clears the presentation's default transition, which replaces the theme's
// for the slides that follow the presentation theme.
struct SetDefaultTransition final : PresentationCommand
{
    std::optional<TransitionSettings> transition; // absent: the theme's transition applies

    explicit SetDefaultTransition(std::optional<TransitionSettings> newTransition)
        : transition(newTransition)
    {}

    // "Set Default Transition", for setting and clearing alike.
    [[nodiscard]] QString name() const override;
    // Reports the slides whose transition changes. The one failure is a duration that
    // is not finite ("transition.duration"): it could not be saved.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
