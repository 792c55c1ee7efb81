/*
 * Carries a layer's style between the model and its JSON form for the pasteboard. `of` takes the
 * style from a layer, `toJson` writes it and `fromJson` reads it back, checking each value before
 * a style is returned. Errors are handed back as values, with the coding path of the failing
 * place.
 */
#include "model/slidecommands/LayerStyle.h"

#include "model/content/OptionalHash.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qm {

QString LayerStyle::pasteboardType()
{
    return u"com.marrowvale.quillmere.layer-style"_s;
}

LayerStyle LayerStyle::of(const Layer& layer)
{
    std::optional<TextStyle> textStyle;
    if (const auto* text = layer.kind.as<TextLayer>()) {
        textStyle = text->style;
    }
    return {std::move(textStyle), layer.opacity};
}

Decoded<LayerStyle> LayerStyle::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto textStyle = object->readOptional<TextStyle>(u"textStyle");
    if (!textStyle) {
        return std::unexpected(std::move(textStyle.error()));
    }
    const JsonReader opacityIn = object->member(u"opacity");
    // Tested before reading, so that an absent key is reported as not found.
    if (opacityIn.isMissing()) {
        return std::unexpected(object->keyNotFound(u"opacity"));
    }
    auto opacity = opacityIn.readDouble();
    if (!opacity) {
        return std::unexpected(std::move(opacity.error()));
    }
    // This must come before the clamp, which would turn an infinite opacity into 0 or 1 and hide
    // it. A finite 1.5 passes and becomes 1.
    if (!std::isfinite(*opacity)) {
        return std::unexpected(opacityIn.dataCorrupted(u"The opacity is not a finite number."_s));
    }
    LayerStyle style{std::move(*textStyle), std::clamp(*opacity, 0.0, 1.0)};

    // A pasted style ends up in the document, which could then not be saved.
    JsonWriter check;
    (void)check.write(style);
    if (check.failed()) {
        // The trial writer starts a path of its own, so the reader's path is put in front to
        // locate the value within the whole input.
        return std::unexpected(DecodingError{
                DecodingError::Kind::DataCorrupted,
                in.codingPath() + check.error()->codingPath,
                u"The layer style holds a number that is not finite."_s});
    }
    return style;
}

QJsonValue LayerStyle::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.writeOptional(u"textStyle", textStyle).write(u"opacity", opacity);
    return object.take();
}

// Mixes in the same two fields that equality compares; a field added to the struct belongs here
// too.
size_t qHash(const LayerStyle& style, size_t seed)
{
    seed = detail::qHashOptional(style.textStyle, seed);
    return qHashMulti(seed, style.opacity);
}

} // namespace qm
