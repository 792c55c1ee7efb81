/*
 * Reads and writes a dim as a JSON object with a colour and a strength; both keys are required,
 * and the first read that fails ends the decoding with its error.
 */
#include "model/theme/Dim.h"

namespace qm {

Decoded<Dim> Dim::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto color = object->read<RGBAColor>(u"color");
    if (!color) {
        return std::unexpected(std::move(color.error()));
    }
    auto strength = object->read<double>(u"strength");
    if (!strength) {
        return std::unexpected(std::move(strength.error()));
    }
    return Dim{*color, *strength};
}

QJsonValue Dim::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"color", color).write(u"strength", strength);
    return object.take();
}

} // namespace qm
