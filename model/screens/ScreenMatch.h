#pragma once

#include "model/screens/DisplayDescriptor.h"
#include "model/screens/RememberedScreen.h"

#include <QHashFunctions>

#include <optional>

namespace qm {

namespace ScreenMatcher {

// How a remembered screen was recognised, weakest first; compares by raw value.
enum class Strength {
    // Only the cleaned display names agree.
    Name = 1,
    // Vendor and model numbers agree and the cleaned names agree.
    ModelAndName = 2,
    // Vendor, model and serial numbers agree.
    Serial = 3,
    // The display UUIDs agree.
    Uuid = 4,
};

[[nodiscard]] constexpr int rawValue(Strength strength)
{
    return int(strength);
}

[[nodiscard]] constexpr std::optional<Strength> strengthFromRawValue(int raw)
{
    if (raw < 1 || raw > 4) {
        return std::nullopt;
    }
    return Strength(raw);
}

inline size_t qHash(Strength strength, size_t seed = 0)
{
    return ::qHash(int(strength), seed);
}

} // namespace ScreenMatcher

// The outcome of pairing one remembered screen with the connected displays.
struct ScreenMatch
{
    RememberedScreen screen;
    std::optional<DisplayDescriptor> display;
    // Absent exactly when `display` is, as the matcher builds it.
    std::optional<ScreenMatcher::Strength> strength;

    [[nodiscard]] bool isConnected() const { return display.has_value(); }

    friend bool operator==(const ScreenMatch&, const ScreenMatch&) = default;
};

[[nodiscard]] size_t qHash(const ScreenMatch& match, size_t seed = 0);

} // namespace qm
