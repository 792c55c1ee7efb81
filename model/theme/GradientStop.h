#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/RGBAColor.h"

#include <QHashFunctions>

namespace qm {

// A colour at a place on a gradient's axis: 0 is its start, 1 its end. Kept as given.
struct GradientStop
{
    RGBAColor color{};
    double location = 0;

    friend bool operator==(const GradientStop&, const GradientStop&) = default;
    friend size_t qHash(const GradientStop& s, size_t seed = 0)
    {
        return qHashMulti(seed, s.color, s.location);
    }

    [[nodiscard]] static Decoded<GradientStop> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
