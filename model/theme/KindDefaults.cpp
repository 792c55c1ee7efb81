/*
 * Hashes and codes one slide kind's defaults, where the layout must decode and the body font may
 * be absent.
 */
#include "model/theme/KindDefaults.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const KindDefaults& defaults, size_t seed)
{
    // The layout's hash seeds the font's, so both fields count.
    return detail::qHashOptional(defaults.bodyFont, qHash(defaults.layout, seed));
}

Decoded<KindDefaults> KindDefaults::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto layout = object->read<LayoutID>(u"layout");
    if (!layout) {
        return std::unexpected(std::move(layout.error()));
    }
    // Success can still mean an empty optional. The *bodyFont moved below is that optional itself,
    // not the font in it.
    auto bodyFont = object->readOptional<FontChoice>(u"bodyFont");
    if (!bodyFont) {
        return std::unexpected(std::move(bodyFont.error()));
    }
    return KindDefaults{std::move(*layout), std::move(*bodyFont)};
}

QJsonValue KindDefaults::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"layout", layout).writeOptional(u"bodyFont", bodyFont);
    return object.take();
}

} // namespace qm
