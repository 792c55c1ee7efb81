#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

#include <array>
#include <type_traits>

namespace qm {

// Where a resolved style value came from. Never written to files.
enum class StyleSource {
    Slide,
    Group,
    Presentation,
};

constexpr auto rawTexts(std::type_identity<StyleSource>)
{
    return std::to_array<RawText<StyleSource>>({
            {StyleSource::Slide, u"slide"},
            {StyleSource::Group, u"group"},
            {StyleSource::Presentation, u"presentation"},
    });
}

constexpr std::array<StyleSource, 3> allStyleSources()
{
    return {StyleSource::Slide, StyleSource::Group, StyleSource::Presentation};
}

inline size_t qHash(StyleSource source, size_t seed = 0)
{
    return ::qHash(int(source), seed);
}

// A value of a slide's resolved style with its source, so the inspector can mark what
// the slide sets itself.
template<class Value>
struct Resolved
{
    Value value{};
    StyleSource source = StyleSource::Presentation;

    Resolved() = default;
    Resolved(Value v, StyleSource from)
        : value(std::move(v))
        , source(from)
    {}

    [[nodiscard]] bool isOverride() const { return source == StyleSource::Slide; }

    friend bool operator==(const Resolved&, const Resolved&) = default;
    friend size_t qHash(const Resolved& r, size_t seed = 0) { return qHashMulti(seed, r.value, r.source); }
};

} // namespace qm
