/*
 * Reads and writes a font choice as a JSON object with the keys "family" and "weight". Both must
 * decode: the first failure ends the read with its own error, so no half-filled value gets out.
 */
#include "model/theme/FontChoice.h"

namespace qm {

Decoded<FontChoice> FontChoice::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto family = object->read<QString>(u"family");
    if (!family) {
        return std::unexpected(std::move(family.error()));
    }
    auto weight = object->read<FontWeight>(u"weight");
    if (!weight) {
        return std::unexpected(std::move(weight.error()));
    }
    return FontChoice{std::move(*family), *weight};
}

QJsonValue FontChoice::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"family", family).write(u"weight", weight);
    return object.take();
}

} // namespace qm
