/*
 * Converts a text layer to and from JSON; both the text and the style object must decode, or the
 * first error is returned.
 */
#include "model/layers/TextLayer.h"

namespace qm {

Decoded<TextLayer> TextLayer::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto text = object->read<QString>(u"text");
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    auto style = object->read<TextStyle>(u"style");
    if (!style) {
        return std::unexpected(std::move(style.error()));
    }
    // Both results were checked above, so they can be dereferenced, and moving them out avoids
    // copying.
    return TextLayer{std::move(*text), std::move(*style)};
}

QJsonValue TextLayer::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"text", text).write(u"style", style);
    return object.take();
}

} // namespace qm
