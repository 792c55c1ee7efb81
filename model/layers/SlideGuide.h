#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QList>

#include <array>
#include <type_traits>

namespace qm {

// A ruler guide across the whole slide, in design points.
struct SlideGuide
{
    enum class Axis {
        Horizontal, // a line at y = position
        Vertical,   // a line at x = position
    };

    ModelID<SlideGuide> id;
    Axis axis = Axis::Horizontal;
    double position = 0;

    [[nodiscard]] static QList<Axis> allAxes() { return {Axis::Horizontal, Axis::Vertical}; }
    [[nodiscard]] static Axis other(Axis axis)
    {
        return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    }

    friend bool operator==(const SlideGuide&, const SlideGuide&) = default;

    [[nodiscard]] static Decoded<SlideGuide> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SlideGuide& guide, size_t seed = 0);

constexpr auto rawTexts(std::type_identity<SlideGuide::Axis>)
{
    using Axis = SlideGuide::Axis;
    return std::to_array<RawText<Axis>>({{Axis::Horizontal, u"horizontal"}, {Axis::Vertical, u"vertical"}});
}

} // namespace qm
