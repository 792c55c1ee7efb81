/*
 * Converts a pixel size to and from a JSON object with a width and a height, both read as 64-bit
 * integers.
 */
#include "model/content/PixelSize.h"

namespace qm {

Decoded<PixelSize> PixelSize::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    // The width is read first, so if both fields are bad, its error is the one returned.
    auto width = object->read<qint64>(u"width");
    if (!width) {
        return std::unexpected(std::move(width.error()));
    }
    auto height = object->read<qint64>(u"height");
    if (!height) {
        return std::unexpected(std::move(height.error()));
    }
    return PixelSize{*width, *height};
}

QJsonValue PixelSize::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"width", width).write(u"height", height);
    return object.take();
}

} // namespace qm
