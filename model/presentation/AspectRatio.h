#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/SlideSize.h"

#include <QHashFunctions>

#include <array>
#include <type_traits>

namespace qm {

// The shape of a presentation's slides.
enum class AspectRatio {
    SixteenByNine,
};

constexpr auto rawTexts(std::type_identity<AspectRatio>)
{
    return std::to_array<RawText<AspectRatio>>({{AspectRatio::SixteenByNine, u"sixteenByNine"}});
}

constexpr std::array<AspectRatio, 1> allAspectRatios()
{
    return {AspectRatio::SixteenByNine};
}

// The design canvas for slides of that shape.
[[nodiscard]] SlideSize canvasSize(AspectRatio ratio);

inline size_t qHash(AspectRatio ratio, size_t seed = 0)
{
    return qHash(rawText(ratio), seed);
}

} // namespace qm
