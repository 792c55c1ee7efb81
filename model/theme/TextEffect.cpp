/*
 * Hashes and codes a three-way text effect. In JSON a single key names the case, and a shadow or
 * outline sits under "_0" inside it. Reading, writing and hashing each branch on the case, so a
 * new one has to be added to all three.
 */
#include "model/theme/TextEffect.h"

namespace qm {

size_t qHash(const TextEffect& effect, size_t seed)
{
    // The alternative's index goes in first so that the case itself counts; a plain effect has
    // nothing else to hash.
    seed = ::qHash(effect.value.index(), seed);
    if (const auto* shadow = effect.dropShadow()) {
        return qHash(*shadow, seed);
    }
    if (const auto* outline = effect.textOutline()) {
        return qHash(*outline, seed);
    }
    return seed;
}

Decoded<TextEffect> TextEffect::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    // The index is the name's place in this list: 0 plain, 1 shadow, 2 outline. Reordering the
    // names means renumbering the cases below.
    auto chosen = object->readCase({u"plain", u"shadow", u"outline"});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    switch (chosen->index) {
    case 1: {
        auto shadow = chosen->payload.read<DropShadow>(u"_0");
        if (!shadow) {
            return std::unexpected(std::move(shadow.error()));
        }
        return TextEffect{*shadow};
    }
    case 2: {
        auto outline = chosen->payload.read<TextOutline>(u"_0");
        if (!outline) {
            return std::unexpected(std::move(outline.error()));
        }
        return TextEffect{*outline};
    }
    // Index 0, the plain case; its payload is not looked at.
    default:
        return plain();
    }
}

QJsonValue TextEffect::toJson(JsonWriter& out) const
{
    if (const auto* shadow = dropShadow()) {
        JsonWriter::Scope scope(out, u"shadow");
        JsonObjectWriter payload(out);
        payload.write(u"_0", *shadow);
        return jsonCase(u"shadow", payload.take());
    }
    if (const auto* outline = textOutline()) {
        JsonWriter::Scope scope(out, u"outline");
        JsonObjectWriter payload(out);
        payload.write(u"_0", *outline);
        return jsonCase(u"outline", payload.take());
    }
    return jsonCase(u"plain");
}

} // namespace qm
