/*
 * Carries a layout's text settings into a `TextStyle` and to and from JSON. Reading takes three
 * mandatory members and an optional letter spacing, stops at the first error and leaves number
 * ranges unchecked.
 */
#include "model/layout/TextPlacement.h"

#include "model/content/OptionalHash.h"

namespace qm {

TextStyle TextPlacement::textStyle() const
{
    // Fields not assigned below keep the defaults of `TextStyle`, since a layout decides only
    // these four.
    TextStyle style;
    style.fontSize = fontSize;
    style.alignment = alignment;
    style.lineHeight = lineHeight;
    style.letterSpacing = letterSpacing;
    return style;
}

Decoded<TextPlacement> TextPlacement::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto fontSize = object->read<double>(u"fontSize");
    if (!fontSize) {
        return std::unexpected(std::move(fontSize.error()));
    }
    auto alignment = object->read<TextStyle::Alignment>(u"alignment");
    if (!alignment) {
        return std::unexpected(std::move(alignment.error()));
    }
    auto lineHeight = object->read<double>(u"lineHeight");
    if (!lineHeight) {
        return std::unexpected(std::move(lineHeight.error()));
    }
    // Absence is not an error here: it arrives as an empty optional inside a successful result,
    // and only a failed read returns early.
    auto letterSpacing = object->readOptional<double>(u"letterSpacing");
    if (!letterSpacing) {
        return std::unexpected(std::move(letterSpacing.error()));
    }
    return TextPlacement{*fontSize, *alignment, *lineHeight, *letterSpacing};
}

QJsonValue TextPlacement::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"fontSize", fontSize)
            .write(u"alignment", alignment)
            .write(u"lineHeight", lineHeight)
            .writeOptional(u"letterSpacing", letterSpacing);
    return object.take();
}

size_t qHash(const TextPlacement& placement, size_t seed)
{
    // Letter spacing is mixed in last, on top of the seed from the other three fields.
    seed = qHashMulti(seed, placement.fontSize, placement.alignment, placement.lineHeight);
    return detail::qHashOptional(placement.letterSpacing, seed);
}

} // namespace qm
