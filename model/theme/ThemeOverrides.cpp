/*
 * Hashes a slide's theme overrides and converts them to and from JSON. Reading stops at the first
 * key that fails and passes its error on, so a partly read value never comes out. Hash, keys and
 * result all follow the declaration order of the fields.
 */
#include "model/theme/ThemeOverrides.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const ThemeOverrides& o, size_t seed)
{
    using detail::qHashOptional;
    // Each step seeds the next, so every field that equality compares feeds one value. Whatever
    // equality ignores must stay out of here, or equal overrides could hash differently.
    seed = qHashOptional(o.headingFont, seed);
    seed = qHashOptional(o.bodyFont, seed);
    seed = qHashOptional(o.textColor, seed);
    seed = qHashOptional(o.accentColor, seed);
    seed = qHashOptional(o.textEffect, seed);
    return qHashOptional(o.legibility, seed);
}

Decoded<ThemeOverrides> ThemeOverrides::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto headingFont = object->readOptional<FontChoice>(u"headingFont");
    // Tests whether the read succeeded, not whether a font is there: an absent key gives a
    // successful result holding an empty optional, which passes.
    if (!headingFont) {
        return std::unexpected(std::move(headingFont.error()));
    }
    auto bodyFont = object->readOptional<FontChoice>(u"bodyFont");
    if (!bodyFont) {
        return std::unexpected(std::move(bodyFont.error()));
    }
    auto textColor = object->readOptional<RGBAColor>(u"textColor");
    if (!textColor) {
        return std::unexpected(std::move(textColor.error()));
    }
    auto accentColor = object->readOptional<RGBAColor>(u"accentColor");
    if (!accentColor) {
        return std::unexpected(std::move(accentColor.error()));
    }
    auto textEffect = object->readOptional<TextEffect>(u"textEffect");
    if (!textEffect) {
        return std::unexpected(std::move(textEffect.error()));
    }
    auto legibility = object->readOptional<LegibilityTreatment>(u"legibility");
    if (!legibility) {
        return std::unexpected(std::move(legibility.error()));
    }
    // The values are matched by position. Swapping the two colors would still compile, since they
    // share a type.
    return ThemeOverrides{
            std::move(*headingFont),
            std::move(*bodyFont),
            *textColor,
            *accentColor,
            std::move(*textEffect),
            *legibility};
}

QJsonValue ThemeOverrides::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.writeOptional(u"headingFont", headingFont)
            .writeOptional(u"bodyFont", bodyFont)
            .writeOptional(u"textColor", textColor)
            .writeOptional(u"accentColor", accentColor)
            .writeOptional(u"textEffect", textEffect)
            .writeOptional(u"legibility", legibility);
    return object.take();
}

} // namespace qm
