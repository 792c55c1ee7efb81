/*
 * Reads and writes a media placement as a JSON object with one mandatory number, handing a read
 * error on to the caller and accepting a radius of any size.
 */
#include "model/layout/MediaPlacement.h"

namespace qm {

Decoded<MediaPlacement> MediaPlacement::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto cornerRadius = object->read<double>(u"cornerRadius");
    if (!cornerRadius) {
        return std::unexpected(std::move(cornerRadius.error()));
    }
    return MediaPlacement{*cornerRadius};
}

QJsonValue MediaPlacement::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"cornerRadius", cornerRadius);
    return object.take();
}

} // namespace qm
