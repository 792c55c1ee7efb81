#pragma once

#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DroppedScreen.h"
#include "model/screens/ScreenRole.h"

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

// One thing the interface does about a change of displays.
struct DisplayChangeEffect
{
    // An output display disappeared while live.
    struct Dropped
    {
        DroppedScreen screen;
        // The display now first among the audience displays, when the main one was lost.
        std::optional<QString> promoted;
        friend bool operator==(const Dropped&, const Dropped&) = default;
    };
    // A dropped screen is no longer pending: it came back, the chosen setup no longer
    // describes it, or the presentation left live.
    struct Resolved
    {
        DroppedScreen screen;
        friend bool operator==(const Resolved&, const Resolved&) = default;
    };
    // A newly connected display holds an output role.
    struct Returned
    {
        DisplayDescriptor display;
        ScreenRole role = ScreenRole::Audience;
        friend bool operator==(const Returned&, const Returned&) = default;
    };
    // A newly connected display is free and may be offered for use.
    struct Offer
    {
        DisplayDescriptor display;
        friend bool operator==(const Offer&, const Offer&) = default;
    };
    // An output display that stayed connected changed its frame, pixel size or scale.
    struct Refit
    {
        DisplayDescriptor display;
        friend bool operator==(const Refit&, const Refit&) = default;
    };

    std::variant<Dropped, Resolved, Returned, Offer, Refit> value;

    friend bool operator==(const DisplayChangeEffect&, const DisplayChangeEffect&) = default;
};

[[nodiscard]] size_t qHash(const DisplayChangeEffect& effect, size_t seed = 0);

} // namespace qm
