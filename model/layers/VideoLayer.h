/*
 * Declares the value type that pairs a video with a corner radius, comparable, hashable and
 * convertible to JSON.
 */
#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/VideoFill.h"

#include <QHashFunctions>

namespace qm {

// A video placed by the user.
struct VideoLayer
{
    VideoFill video;
    double cornerRadius = 0; // points

    friend bool operator==(const VideoLayer&, const VideoLayer&) = default;
    friend size_t qHash(const VideoLayer& layer, size_t seed = 0)
    {
        // Covers the same two members as the equality, so equal layers hash alike.
        return qHashMulti(seed, layer.video, layer.cornerRadius);
    }

    [[nodiscard]] static Decoded<VideoLayer> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
