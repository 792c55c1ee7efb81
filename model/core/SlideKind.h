/*
 * Defines the slide kinds with their stored texts, their listing order and their hash.
 */
#pragma once

#include "model/coding/JsonCoding.h"

#include <array>

namespace qm {

// The kind of a slide's content.
enum class SlideKind {
    Text,
    Scripture,
    Song,
    Media,
    Blank,
};

// The argument carries just a type, which lets overloads for different enums share this name.
constexpr auto rawTexts(std::type_identity<SlideKind>)
{
    return std::to_array<RawText<SlideKind>>({
            {SlideKind::Text, u"text"},
            {SlideKind::Scripture, u"scripture"},
            {SlideKind::Song, u"song"},
            {SlideKind::Media, u"media"},
            {SlideKind::Blank, u"blank"},
    });
}

// In declaration order.
constexpr std::array<SlideKind, 5> allSlideKinds()
{
    return {SlideKind::Text, SlideKind::Scripture, SlideKind::Song, SlideKind::Media, SlideKind::Blank};
}

inline size_t qHash(SlideKind kind, size_t seed = 0)
{
    // The qualified name reaches Qt's integer hash, which this function would otherwise hide.
    return ::qHash(int(kind), seed);
}

} // namespace qm
