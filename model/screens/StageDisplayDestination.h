#pragma once

#include "model/screens/DisplayDescriptor.h"

#include <QHashFunctions>

#include <optional>
#include <variant>

namespace qm {

// Where the stage display goes: full screen on a connected display, nowhere, or in a
// window on the operator's screen.
struct StageDisplayDestination
{
    struct Display
    {
        DisplayDescriptor display;
        friend bool operator==(const Display&, const Display&) = default;
    };
    struct None
    {
        friend bool operator==(const None&, const None&) = default;
    };
    struct Windowed
    {
        friend bool operator==(const Windowed&, const Windowed&) = default;
    };

    std::variant<Display, None, Windowed> value = None{};

    [[nodiscard]] static StageDisplayDestination onDisplay(const DisplayDescriptor& display)
    {
        return {Display{display}};
    }
    [[nodiscard]] static StageDisplayDestination none() { return {None{}}; }
    [[nodiscard]] static StageDisplayDestination windowed() { return {Windowed{}}; }

    // The descriptor of the display case.
    [[nodiscard]] std::optional<DisplayDescriptor> display() const;
    [[nodiscard]] bool isNone() const { return std::holds_alternative<None>(value); }
    [[nodiscard]] bool isWindowed() const { return std::holds_alternative<Windowed>(value); }

    friend bool operator==(const StageDisplayDestination&, const StageDisplayDestination&) = default;
};

[[nodiscard]] size_t qHash(const StageDisplayDestination& destination, size_t seed = 0);

} // namespace qm
