#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/MediaFit.h"
#include "model/content/MediaRef.h"
#include "model/content/VideoPlayback.h"

#include <QHashFunctions>

namespace qm {

// A video, how it fits its frame and how it plays.
struct VideoFill
{
    MediaRef media;
    MediaFit fit = MediaFit::Cover;
    VideoPlayback playback;

    friend bool operator==(const VideoFill&, const VideoFill&) = default;

    [[nodiscard]] static Decoded<VideoFill> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const VideoFill& value, size_t seed = 0);

} // namespace qm
