#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/RGBAColor.h"

#include <QHashFunctions>

namespace qm {

// A stroke around text; the width is in design-canvas points, kept as given.
struct TextOutline
{
    RGBAColor color{};
    double width = 0;

    friend bool operator==(const TextOutline&, const TextOutline&) = default;
    friend size_t qHash(const TextOutline& o, size_t seed = 0) { return qHashMulti(seed, o.color, o.width); }

    [[nodiscard]] static Decoded<TextOutline> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
