#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

namespace qm {

// How a layout frames the media of one slot.
struct MediaPlacement
{
    double cornerRadius = 0; // points

    friend bool operator==(const MediaPlacement&, const MediaPlacement&) = default;
    friend size_t qHash(const MediaPlacement& placement, size_t seed = 0)
    {
        return qHashMulti(seed, placement.cornerRadius);
    }

    [[nodiscard]] static Decoded<MediaPlacement> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
