#pragma once

#include "model/coding/JsonCoding.h"

#include <QList>

#include <array>
#include <type_traits>

namespace qm {

// How a picture or video fills its frame: scaled to cover it, scaled to fit inside
// it, or stretched to it.
enum class MediaFit {
    Cover,
    Contain,
    Fill,
};

[[nodiscard]] inline QList<MediaFit> allMediaFits()
{
    return {MediaFit::Cover, MediaFit::Contain, MediaFit::Fill};
}

constexpr auto rawTexts(std::type_identity<MediaFit>)
{
    return std::to_array<RawText<MediaFit>>(
            {{MediaFit::Cover, u"cover"}, {MediaFit::Contain, u"contain"}, {MediaFit::Fill, u"fill"}});
}

} // namespace qm
