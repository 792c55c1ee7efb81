#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/RGBAColor.h"

#include <QHashFunctions>

namespace qm {

// A shadow behind text or a shape. Lengths are design-canvas points and are kept as
// given; themes check the blur.
struct DropShadow
{
    RGBAColor color{};
    double blur = 0;
    double offsetX = 0;
    double offsetY = 0;

    friend bool operator==(const DropShadow&, const DropShadow&) = default;
    friend size_t qHash(const DropShadow& s, size_t seed = 0)
    {
        return qHashMulti(seed, s.color, s.blur, s.offsetX, s.offsetY);
    }

    [[nodiscard]] static Decoded<DropShadow> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
