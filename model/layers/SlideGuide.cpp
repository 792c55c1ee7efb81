/*
 * Hashes a slide guide and converts it to and from JSON, where all three keys are required and the
 * first one that fails to decode ends the read with its error.
 */
#include "model/layers/SlideGuide.h"

namespace qm {

size_t qHash(const SlideGuide& guide, size_t seed)
{
    return qHashMulti(seed, guide.id, rawText(guide.axis), guide.position);
}

Decoded<SlideGuide> SlideGuide::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto id = object->read<ModelID<SlideGuide>>(u"id");
    if (!id) {
        return std::unexpected(std::move(id.error()));
    }
    auto axis = object->read<Axis>(u"axis");
    if (!axis) {
        return std::unexpected(std::move(axis.error()));
    }
    auto position = object->read<double>(u"position");
    if (!position) {
        return std::unexpected(std::move(position.error()));
    }
    // Aggregate initialisation goes by declaration order: id, axis, position. Reordering the
    // members in the struct would break this line.
    return SlideGuide{*id, *axis, *position};
}

QJsonValue SlideGuide::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"id", id).write(u"axis", axis).write(u"position", position);
    return object.take();
}

} // namespace qm
