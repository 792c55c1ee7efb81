/*
 * Declares a value type that pairs a media reference with a fit, comparable, hashable and
 * convertible to and from JSON.
 */
#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/MediaFit.h"
#include "model/content/MediaRef.h"

#include <QHashFunctions>

namespace qm {

// A picture and how it fits its frame.
struct ImageFill
{
    MediaRef media;
    // Applies to a fill built without naming a fit; `fromJson` sets the one it read.
    MediaFit fit = MediaFit::Cover;

    friend bool operator==(const ImageFill&, const ImageFill&) = default;

    [[nodiscard]] static Decoded<ImageFill> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const ImageFill& value, size_t seed = 0);

} // namespace qm
