#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/ImageFill.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// A free-text slide: heading, body and footer, any of them empty, and an optional
// picture.
struct TextContent
{
    QString heading;
    QString body;
    QString footer;
    std::optional<ImageFill> image;

    friend bool operator==(const TextContent&, const TextContent&) = default;

    [[nodiscard]] static Decoded<TextContent> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const TextContent& content, size_t seed = 0);

} // namespace qm
