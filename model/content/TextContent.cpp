/*
 * Hashes, reads and writes a free-text slide. The three texts are read as required members, even
 * though each may be empty, while the picture goes through the optional calls in both directions.
 */
#include "model/content/TextContent.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const TextContent& content, size_t seed)
{
    seed = qHashMulti(seed, content.heading, content.body, content.footer);
    // The hash of the texts seeds that of the picture, so all four members count.
    return detail::qHashOptional(content.image, seed);
}

Decoded<TextContent> TextContent::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    TextContent result;
    // Pairs each key with the member it fills. They are read in this order, and the first failure
    // ends the loop with its error.
    for (auto [key, field] :
         {std::pair{u"heading", &result.heading}, {u"body", &result.body}, {u"footer", &result.footer}}) {
        auto text = object->read<QString>(key);
        if (!text) {
            return std::unexpected(std::move(text.error()));
        }
        *field = std::move(*text);
    }
    auto image = object->readOptional<ImageFill>(u"image");
    if (!image) {
        return std::unexpected(std::move(image.error()));
    }
    result.image = std::move(*image);
    return result;
}

QJsonValue TextContent::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"heading", heading)
            .write(u"body", body)
            .write(u"footer", footer)
            .writeOptional(u"image", image);
    return object.take();
}

} // namespace qm
