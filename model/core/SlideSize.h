#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

namespace qm {

// A size on the slide's design canvas, stored as given.
struct SlideSize
{
    double width = 0;
    double height = 0;

    friend bool operator==(const SlideSize&, const SlideSize&) = default;
    friend size_t qHash(const SlideSize& s, size_t seed = 0) { return qHashMulti(seed, s.width, s.height); }

    [[nodiscard]] static Decoded<SlideSize> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
