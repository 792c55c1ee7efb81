#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/RGBAColor.h"
#include "model/theme/FontWeight.h"
#include "model/theme/TextEffect.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <type_traits>

namespace qm {

// The style stored on a text layer. Every attribute is optional: an absent one is
// taken from the slide's theme, and a present one wins even when it equals the
// theme's. Nothing here clamps or validates.
struct TextStyle
{
    enum class Alignment {
        Left,
        Center,
        Right,
        Justified,
    };

    // Applied when the text is shown; the stored text keeps the case it was typed in.
    enum class LetterCase {
        AsTyped,
        Uppercase,
        Lowercase,
        TitleCase,
    };

    std::optional<QString> fontFamily = std::nullopt;
    std::optional<FontWeight> fontWeight = std::nullopt;
    std::optional<double> fontSize = std::nullopt; // design-canvas points
    std::optional<bool> isItalic = std::nullopt;
    std::optional<bool> isUnderlined = std::nullopt;
    std::optional<RGBAColor> color = std::nullopt;
    std::optional<Alignment> alignment = std::nullopt;
    std::optional<double> lineHeight = std::nullopt;    // multiple of the font's natural line height
    std::optional<double> letterSpacing = std::nullopt; // extra points between characters
    std::optional<LetterCase> letterCase = std::nullopt;
    std::optional<TextEffect> effect = std::nullopt;
    std::optional<bool> shrinksToFit = std::nullopt;

    [[nodiscard]] static QList<Alignment> allAlignments()
    {
        return {Alignment::Left, Alignment::Center, Alignment::Right, Alignment::Justified};
    }
    [[nodiscard]] static QList<LetterCase> allLetterCases()
    {
        return {LetterCase::AsTyped, LetterCase::Uppercase, LetterCase::Lowercase, LetterCase::TitleCase};
    }

    // True only for the empty style; one present attribute makes it false.
    [[nodiscard]] bool followsTheme() const { return *this == TextStyle{}; }

    friend bool operator==(const TextStyle&, const TextStyle&) = default;

    // Absent attributes are left out; missing and null keys read as absent.
    [[nodiscard]] static Decoded<TextStyle> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const TextStyle& style, size_t seed = 0);

inline size_t qHash(TextStyle::Alignment alignment, size_t seed = 0)
{
    return ::qHash(int(alignment), seed);
}

inline size_t qHash(TextStyle::LetterCase letterCase, size_t seed = 0)
{
    return ::qHash(int(letterCase), seed);
}

// The text as the letter case shows it. Title case upper-cases the first letter or
// digit of each white-space separated word and lower-cases the rest.
[[nodiscard]] QString apply(TextStyle::LetterCase letterCase, const QString& text);

constexpr auto rawTexts(std::type_identity<TextStyle::Alignment>)
{
    using Alignment = TextStyle::Alignment;
    return std::to_array<RawText<Alignment>>({
            {Alignment::Left, u"left"},
            {Alignment::Center, u"center"},
            {Alignment::Right, u"right"},
            {Alignment::Justified, u"justified"},
    });
}

constexpr auto rawTexts(std::type_identity<TextStyle::LetterCase>)
{
    using LetterCase = TextStyle::LetterCase;
    return std::to_array<RawText<LetterCase>>({
            {LetterCase::AsTyped, u"asTyped"},
            {LetterCase::Uppercase, u"uppercase"},
            {LetterCase::Lowercase, u"lowercase"},
            {LetterCase::TitleCase, u"titleCase"},
    });
}

} // namespace qm
