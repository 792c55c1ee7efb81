/*
 * An effect holds one alternative of a variant, so a shadow and an outline can never be set
 * together. Factories build the cases, and callers find out which one is held by testing the
 * pointer accessors for null.
 */
#pragma once

#include "model/coding/JsonCoding.h"
#include "model/theme/DropShadow.h"
#include "model/theme/TextOutline.h"

#include <QHashFunctions>

#include <variant>

namespace qm {

// What is drawn around text: nothing, a shadow or an outline.
struct TextEffect
{
    struct Plain
    {
        friend bool operator==(const Plain&, const Plain&) = default;
    };

    // Plain stands first, so a default-constructed effect is plain. The order also sets index(),
    // which feeds the hash.
    std::variant<Plain, DropShadow, TextOutline> value{};

    [[nodiscard]] static TextEffect plain() { return {Plain{}}; }
    [[nodiscard]] static TextEffect shadow(const DropShadow& shadow) { return {shadow}; }
    [[nodiscard]] static TextEffect outline(const TextOutline& outline) { return {outline}; }

    [[nodiscard]] static TextEffect softShadow() { return shadow({{0, 0, 0, 0.5}, 12, 0, 2}); }
    [[nodiscard]] static TextEffect strongShadow() { return shadow({{0, 0, 0, 0.85}, 6, 0, 4}); }
    [[nodiscard]] static TextEffect standardOutline() { return outline({{0, 0, 0, 1}, 3}); }

    [[nodiscard]] bool isPlain() const { return std::holds_alternative<Plain>(value); }
    // Null unless a shadow is held. The pointer leads into this object, so it must not outlive the
    // effect or a change of its case.
    [[nodiscard]] const DropShadow* dropShadow() const { return std::get_if<DropShadow>(&value); }
    [[nodiscard]] const TextOutline* textOutline() const { return std::get_if<TextOutline>(&value); }

    friend bool operator==(const TextEffect&, const TextEffect&) = default;

    // {"plain": {}}, {"shadow": {"_0": shadow}} or {"outline": {"_0": outline}}.
    [[nodiscard]] static Decoded<TextEffect> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const TextEffect& effect, size_t seed = 0);

} // namespace qm
