#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

#include <array>
#include <type_traits>

namespace qm {

// A hold the operator can put up or take down, without the frozen picture a freeze
// keeps. Coded as its raw text alone.
enum class HoldKind {
    Blank,
    Logo,
    Freeze,
    ClearText,
};

constexpr auto rawTexts(std::type_identity<HoldKind>)
{
    return std::to_array<RawText<HoldKind>>({
            {HoldKind::Blank, u"blank"},
            {HoldKind::Logo, u"logo"},
            {HoldKind::Freeze, u"freeze"},
            {HoldKind::ClearText, u"clearText"},
    });
}

// In declaration order.
constexpr std::array<HoldKind, 4> allHoldKinds()
{
    return {HoldKind::Blank, HoldKind::Logo, HoldKind::Freeze, HoldKind::ClearText};
}

inline size_t qHash(HoldKind kind, size_t seed = 0)
{
    return ::qHash(int(kind), seed);
}

} // namespace qm
