/*
 * Codes an outline as an object with "color" and "width". Reading stops at the first error and
 * leaves the width unchecked, so a negative one decodes and is reported only by theme validation.
 */
#include "model/theme/TextOutline.h"

namespace qm {

Decoded<TextOutline> TextOutline::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto color = object->read<RGBAColor>(u"color");
    if (!color) {
        return std::unexpected(std::move(color.error()));
    }
    auto width = object->read<double>(u"width");
    if (!width) {
        return std::unexpected(std::move(width.error()));
    }
    return TextOutline{*color, *width};
}

QJsonValue TextOutline::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"color", color).write(u"width", width);
    return object.take();
}

} // namespace qm
