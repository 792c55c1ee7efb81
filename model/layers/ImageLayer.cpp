/*
 * Hashes a picture layer and converts it to and from JSON. Reading goes field by field and stops
 * at the first error, so the order of the reads decides which error the caller sees. The layer is
 * built in a local value, and a failure never hands out a half-filled one.
 */
#include "model/layers/ImageLayer.h"

namespace qm {

size_t qHash(const ImageLayer& layer, size_t seed)
{
    // Covers the same fields as operator==, so equal layers get equal hashes; the blend mode is
    // hashed by its text.
    return qHashMulti(
            seed,
            layer.image,
            layer.isFlippedHorizontally,
            layer.isFlippedVertically,
            layer.cornerRadius,
            rawText(layer.blendMode));
}

Decoded<ImageLayer> ImageLayer::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    ImageLayer result;
    auto image = object->read<ImageFill>(u"image");
    if (!image) {
        return std::unexpected(std::move(image.error()));
    }
    result.image = std::move(*image);
    // Each key is paired with a pointer to its field, so both flags share one read and one error
    // path.
    for (auto [key, field] :
         {std::pair{u"isFlippedHorizontally", &result.isFlippedHorizontally},
          {u"isFlippedVertically", &result.isFlippedVertically}}) {
        auto flag = object->read<bool>(key);
        if (!flag) {
            return std::unexpected(std::move(flag.error()));
        }
        *field = *flag;
    }
    auto cornerRadius = object->read<double>(u"cornerRadius");
    if (!cornerRadius) {
        return std::unexpected(std::move(cornerRadius.error()));
    }
    // Taken as read, with no range check here.
    result.cornerRadius = *cornerRadius;
    auto blendMode = object->read<LayerBlendMode>(u"blendMode");
    if (!blendMode) {
        return std::unexpected(std::move(blendMode.error()));
    }
    result.blendMode = *blendMode;
    return result;
}

QJsonValue ImageLayer::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    // The keys must match those in fromJson, or a saved layer cannot be read back.
    object.write(u"image", image)
            .write(u"isFlippedHorizontally", isFlippedHorizontally)
            .write(u"isFlippedVertically", isFlippedVertically)
            .write(u"cornerRadius", cornerRadius)
            .write(u"blendMode", blendMode);
    return object.take();
}

} // namespace qm
