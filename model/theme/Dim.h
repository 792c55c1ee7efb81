#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/RGBAColor.h"

#include <QHashFunctions>

namespace qm {

// A colour laid over a background to darken it; `strength` is its opacity, 0 to 1,
// kept as given.
struct Dim
{
    RGBAColor color{};
    double strength = 0;

    friend bool operator==(const Dim&, const Dim&) = default;
    friend size_t qHash(const Dim& d, size_t seed = 0) { return qHashMulti(seed, d.color, d.strength); }

    [[nodiscard]] static Decoded<Dim> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
