/*
 * Hashes a shape layer and converts it to and from JSON. Decoding reads one key after another and
 * returns the first error it meets, so a caller gets either a complete layer or a single error.
 * Encoding writes the same keys that decoding reads, so a key changed on one side must change on
 * the other.
 */
#include "model/layers/ShapeLayer.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const ShapeLayer& layer, size_t seed)
{
    // The shape enters by its raw text, so the hash does not depend on the enumerator's number.
    // Each further step takes the previous result as its seed, which makes the order of the fields
    // part of the hash.
    seed = qHashMulti(seed, rawText(layer.shape));
    seed = detail::qHashOptional(layer.fill, seed);
    seed = detail::qHashOptional(layer.stroke, seed);
    seed = qHashMulti(seed, layer.cornerRadius);
    return detail::qHashOptional(layer.shadow, seed);
}

Decoded<ShapeLayer::Stroke> ShapeLayer::Stroke::fromJson(const JsonReader& in)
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
    return Stroke{*color, *width};
}

QJsonValue ShapeLayer::Stroke::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"color", color).write(u"width", width);
    return object.take();
}

Decoded<ShapeLayer> ShapeLayer::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    ShapeLayer result;
    auto shape = object->read<Shape>(u"shape");
    if (!shape) {
        return std::unexpected(std::move(shape.error()));
    }
    result.shape = *shape;
    // Two levels are at work here: the outer result fails only when decoding fails, while the
    // inner optional is empty for an absent value. The test below therefore lets a layer without a
    // fill through.
    auto fill = object->readOptional<RGBAColor>(u"fill");
    if (!fill) {
        return std::unexpected(std::move(fill.error()));
    }
    result.fill = *fill;
    auto stroke = object->readOptional<Stroke>(u"stroke");
    if (!stroke) {
        return std::unexpected(std::move(stroke.error()));
    }
    result.stroke = *stroke;
    auto cornerRadius = object->read<double>(u"cornerRadius");
    if (!cornerRadius) {
        return std::unexpected(std::move(cornerRadius.error()));
    }
    result.cornerRadius = *cornerRadius;
    auto shadow = object->readOptional<DropShadow>(u"shadow");
    if (!shadow) {
        return std::unexpected(std::move(shadow.error()));
    }
    result.shadow = *shadow;
    return result;
}

QJsonValue ShapeLayer::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    // The optional members go through writeOptional to match the readOptional calls in fromJson.
    object.write(u"shape", shape)
            .writeOptional(u"fill", fill)
            .writeOptional(u"stroke", stroke)
            .write(u"cornerRadius", cornerRadius)
            .writeOptional(u"shadow", shadow);
    return object.take();
}

} // namespace qm
