/*
 * Holds the message value that LiveReducer shows, replaces and hides, with the styles it can take
 * and their texts and hash.
 */
#pragma once

#include "model/coding/JsonCoding.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>
#include <type_traits>

namespace qm {

// The message the operator puts over the audience picture.
struct LiveMessage
{
    enum class Style {
        Banner,
        Bar,
        CornerBadge,
    };

    QString text;
    Style style = Style::Banner;
    // Hiding clears this flag and `autoHideAt` but keeps the text, so neither field alone says
    // whether a message shows.
    bool isVisible = false;
    std::optional<QDateTime> autoHideAt; // absent: shown until hidden

    // In declaration order.
    [[nodiscard]] static constexpr std::array<Style, 3> allStyles()
    {
        // The list and its size are kept by hand, so a new style needs an entry here and in
        // `rawTexts`.
        return {Style::Banner, Style::Bar, Style::CornerBadge};
    }

    friend bool operator==(const LiveMessage&, const LiveMessage&) = default;
};

constexpr auto rawTexts(std::type_identity<LiveMessage::Style>)
{
    using Style = LiveMessage::Style;
    return std::to_array<RawText<Style>>({
            {Style::Banner, u"banner"},
            {Style::Bar, u"bar"},
            {Style::CornerBadge, u"cornerBadge"},
    });
}

inline size_t qHash(LiveMessage::Style style, size_t seed = 0)
{
    return ::qHash(int(style), seed);
}

[[nodiscard]] size_t qHash(const LiveMessage& message, size_t seed = 0);

} // namespace qm
