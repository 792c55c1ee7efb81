/*
 * Converts a shadow to and from a JSON object in which the colour and all three lengths are
 * required.
 */
#include "model/theme/DropShadow.h"

namespace qm {

Decoded<DropShadow> DropShadow::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto color = object->read<RGBAColor>(u"color");
    if (!color) {
        return std::unexpected(std::move(color.error()));
    }
    DropShadow result{*color};
    // The pointers aim into the local result, so each value lands in its field directly. A failed
    // read returns the error, and the half-filled result is dropped.
    for (auto [key, field] :
         {std::pair{u"blur", &result.blur}, {u"offsetX", &result.offsetX}, {u"offsetY", &result.offsetY}}) {
        auto value = object->read<double>(key);
        if (!value) {
            return std::unexpected(std::move(value.error()));
        }
        *field = *value;
    }
    return result;
}

QJsonValue DropShadow::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"color", color).write(u"blur", blur).write(u"offsetX", offsetX).write(u"offsetY", offsetY);
    return object.take();
}

} // namespace qm
