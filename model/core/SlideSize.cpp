/*
 * Converts a size to and from a JSON object with width and height. Both must read successfully,
 * and width is tried first, so its error is the one reported when both are bad.
 */
#include "model/core/SlideSize.h"

namespace qm {

Decoded<SlideSize> SlideSize::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto width = object->read<double>(u"width");
    if (!width) {
        return std::unexpected(std::move(width.error()));
    }
    auto height = object->read<double>(u"height");
    if (!height) {
        return std::unexpected(std::move(height.error()));
    }
    return SlideSize{*width, *height};
}

QJsonValue SlideSize::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"width", width).write(u"height", height);
    return object.take();
}

} // namespace qm
