#pragma once

#include "model/settings/SettingsChoice.h"

#include <array>
#include <optional>
#include <type_traits>

namespace qm {

// How long a cue sent to the stage display stays up.
enum class CueDuration {
    FiveSeconds,
    FifteenSeconds,
    UntilCleared,
};

constexpr auto rawTexts(std::type_identity<CueDuration>)
{
    return std::to_array<RawText<CueDuration>>({
            {CueDuration::FiveSeconds, u"5s"},
            {CueDuration::FifteenSeconds, u"15s"},
            {CueDuration::UntilCleared, u"until-cleared"},
    });
}

constexpr SettingsFallback<CueDuration> settingsFallback(std::type_identity<CueDuration>)
{
    return {CueDuration::FifteenSeconds};
}

// The time a sent cue is given; none for a cue that stays until cleared.
[[nodiscard]] constexpr std::optional<double> seconds(CueDuration duration)
{
    switch (duration) {
    case CueDuration::FiveSeconds:
        return 5.0;
    case CueDuration::FifteenSeconds:
        return 15.0;
    case CueDuration::UntilCleared:
        break;
    }
    return std::nullopt;
}

} // namespace qm
