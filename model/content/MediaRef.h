#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/PixelSize.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <type_traits>

namespace qm {

// A picture or video named by the SHA-256 digest of its file. It never holds a path:
// the engine finds the file. Equality takes every field; code that looks for the same
// file compares `contentHash` alone.
struct MediaRef
{
    enum class MediaType {
        Image,
        Video,
    };

    QString contentHash; // 64 lower-case hex digits; opaque to the model
    QString originalFilename;
    MediaType mediaType = MediaType::Image;
    std::optional<PixelSize> pixelSize;
    std::optional<double> duration; // seconds

    [[nodiscard]] static QList<MediaType> allMediaTypes() { return {MediaType::Image, MediaType::Video}; }
    // "image" or "video".
    [[nodiscard]] static QString noun(MediaType type);

    friend bool operator==(const MediaRef&, const MediaRef&) = default;

    [[nodiscard]] static Decoded<MediaRef> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const MediaRef& value, size_t seed = 0);

constexpr auto rawTexts(std::type_identity<MediaRef::MediaType>)
{
    using Type = MediaRef::MediaType;
    return std::to_array<RawText<Type>>({{Type::Image, u"image"}, {Type::Video, u"video"}});
}

} // namespace qm
