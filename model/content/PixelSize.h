#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

namespace qm {

// A media item's size in pixels, as recorded when it was imported.
struct PixelSize
{
    qint64 width = 0;
    qint64 height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
    friend size_t qHash(const PixelSize& s, size_t seed = 0) { return qHashMulti(seed, s.width, s.height); }

    [[nodiscard]] static Decoded<PixelSize> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
