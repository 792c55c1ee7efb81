#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

#include <array>
#include <type_traits>

namespace qm {

// How a live message is shown over the audience picture. Read strictly: a text that
// names no style fails (a saved message reads its style leniently itself).
enum class LiveMessageStyle {
    Banner,
    Bar,
    CornerBadge,
};

constexpr auto rawTexts(std::type_identity<LiveMessageStyle>)
{
    return std::to_array<RawText<LiveMessageStyle>>({
            {LiveMessageStyle::Banner, u"banner"},
            {LiveMessageStyle::Bar, u"bar"},
            {LiveMessageStyle::CornerBadge, u"cornerBadge"},
    });
}

// In declaration order.
constexpr std::array<LiveMessageStyle, 3> allLiveMessageStyles()
{
    return {LiveMessageStyle::Banner, LiveMessageStyle::Bar, LiveMessageStyle::CornerBadge};
}

inline size_t qHash(LiveMessageStyle style, size_t seed = 0)
{
    return ::qHash(int(style), seed);
}

} // namespace qm
