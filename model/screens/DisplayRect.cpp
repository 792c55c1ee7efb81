/*
 * Hashes a display rectangle and converts it to and from a JSON object with four numbers.
 */
#include "model/screens/DisplayRect.h"

namespace qm {

size_t qHash(const DisplayRect& r, size_t seed)
{
    // Since -0.0 == 0 holds, both zeros are turned into 0.0 before hashing; other values pass
    // unchanged.
    const auto unsignedZero = [](double v) {
        return v == 0 ? 0.0 : v;
    };
    return qHashMulti(
            seed,
            unsignedZero(r.x),
            unsignedZero(r.y),
            unsignedZero(r.width),
            unsignedZero(r.height));
}

Decoded<DisplayRect> DisplayRect::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    DisplayRect rect;
    for (auto [key, field] :
         {std::pair{u"x", &rect.x}, {u"y", &rect.y}, {u"width", &rect.width}, {u"height", &rect.height}}) {
        // Unlike the optional fields of a display identity, each key is required here, and the
        // first failed read ends decoding with its error.
        auto value = object->read<double>(key);
        if (!value) {
            return std::unexpected(std::move(value.error()));
        }
        *field = *value;
    }
    return rect;
}

QJsonValue DisplayRect::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"x", x).write(u"y", y).write(u"width", width).write(u"height", height);
    return object.take();
}

} // namespace qm
