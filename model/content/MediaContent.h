#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/ImageFill.h"
#include "model/content/MediaRef.h"
#include "model/content/VideoFill.h"

#include <QHashFunctions>

#include <variant>

namespace qm {

// A picture or video slide: {"image": {"_0": ImageFill}} or {"video": {"_0": VideoFill}}.
struct MediaContent
{
    std::variant<ImageFill, VideoFill> value;

    [[nodiscard]] static MediaContent image(ImageFill fill) { return {std::move(fill)}; }
    [[nodiscard]] static MediaContent video(VideoFill fill) { return {std::move(fill)}; }

    // The picture or video of either fill.
    [[nodiscard]] const MediaRef& media() const;

    friend bool operator==(const MediaContent&, const MediaContent&) = default;

    [[nodiscard]] static Decoded<MediaContent> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const MediaContent& content, size_t seed = 0);

} // namespace qm
