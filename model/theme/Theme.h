#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/TransitionSettings.h"
#include "model/core/LayoutID.h"
#include "model/core/ModelID.h"
#include "model/core/RGBAColor.h"
#include "model/core/SlideKind.h"
#include "model/theme/Background.h"
#include "model/theme/FontChoice.h"
#include "model/theme/KindDefaults.h"
#include "model/theme/LegibilityTreatment.h"
#include "model/theme/LyricLineCount.h"
#include "model/theme/TextEffect.h"
#include "model/theme/TextStyle.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

// The complete look of a presentation or a slide group. Decoding does not validate:
// readers ask `validationIssues()` and decide what an issue means to them.
struct Theme
{
    // One broken rule. `field` is a dotted path such as "palette[2]" or
    // "background.dim.strength".
    struct ValidationIssue
    {
        struct EmptyName
        {
            friend bool operator==(const EmptyName&, const EmptyName&) = default;
        };
        struct EmptyFontFamily
        {
            QString field{};
            friend bool operator==(const EmptyFontFamily&, const EmptyFontFamily&) = default;
        };
        struct FontWeightOutOfRange
        {
            QString field{};
            friend bool operator==(const FontWeightOutOfRange&, const FontWeightOutOfRange&) = default;
        };
        struct ColorOutOfRange
        {
            QString field{};
            friend bool operator==(const ColorOutOfRange&, const ColorOutOfRange&) = default;
        };
        struct ValueOutOfRange
        {
            QString field{};
            friend bool operator==(const ValueOutOfRange&, const ValueOutOfRange&) = default;
        };
        struct LayoutNotForKind
        {
            LayoutID layout{};
            SlideKind kind = SlideKind::Text;
            friend bool operator==(const LayoutNotForKind&, const LayoutNotForKind&) = default;
        };
        struct PaletteTooLarge
        {
            qsizetype count = 0;
            friend bool operator==(const PaletteTooLarge&, const PaletteTooLarge&) = default;
        };

        std::variant<
                EmptyName,
                EmptyFontFamily,
                FontWeightOutOfRange,
                ColorOutOfRange,
                ValueOutOfRange,
                LayoutNotForKind,
                PaletteTooLarge>
                value{};

        [[nodiscard]] static ValidationIssue emptyName() { return {EmptyName{}}; }
        [[nodiscard]] static ValidationIssue emptyFontFamily(const QString& field)
        {
            return {EmptyFontFamily{field}};
        }
        [[nodiscard]] static ValidationIssue fontWeightOutOfRange(const QString& field)
        {
            return {FontWeightOutOfRange{field}};
        }
        [[nodiscard]] static ValidationIssue colorOutOfRange(const QString& field)
        {
            return {ColorOutOfRange{field}};
        }
        [[nodiscard]] static ValidationIssue valueOutOfRange(const QString& field)
        {
            return {ValueOutOfRange{field}};
        }
        [[nodiscard]] static ValidationIssue layoutNotForKind(const LayoutID& layout, SlideKind kind)
        {
            return {LayoutNotForKind{layout, kind}};
        }
        [[nodiscard]] static ValidationIssue paletteTooLarge(qsizetype count)
        {
            return {PaletteTooLarge{count}};
        }

        friend bool operator==(const ValidationIssue&, const ValidationIssue&) = default;
    };

    static constexpr qsizetype maxPaletteCount = 8;

    ModelID<Theme> id{};
    QString name{};
    QString summary{};
    std::optional<ModelID<Theme>> basedOn = std::nullopt;
    FontChoice headingFont{};
    // For heading text whose style sets no letter case.
    TextStyle::LetterCase headingCase = TextStyle::LetterCase::AsTyped;
    FontChoice bodyFont{};
    RGBAColor textColor = RGBAColor::white();
    RGBAColor accentColor = RGBAColor::white();
    QList<RGBAColor> palette{}; // at most maxPaletteCount entries in a valid theme
    Background background{};
    TextEffect textEffect{};
    LegibilityTreatment legibility = LegibilityTreatment::Plain;
    KindDefaults text{LayoutID::titleCentered(), std::nullopt};
    KindDefaults scripture{LayoutID::referenceBelow(), std::nullopt};
    KindDefaults song{LayoutID::lyricsOnly(), std::nullopt};
    LyricLineCount linesPerLyricSlide = LyricLineCount::Four;
    TransitionSettings transition{};

    // Every broken rule, in a fixed order; empty for a valid theme.
    [[nodiscard]] QList<ValidationIssue> validationIssues() const;
    [[nodiscard]] bool isValid() const { return validationIssues().isEmpty(); }

    // The kind's layout for text, scripture and song; the full-screen layout for media;
    // none for blank.
    [[nodiscard]] std::optional<LayoutID> defaultLayout(SlideKind kind) const;
    // The kind's own body font when it names one, else the theme's.
    [[nodiscard]] FontChoice bodyFontFor(SlideKind kind) const;
    // Text, scripture and song have defaults; media and blank have none.
    [[nodiscard]] std::optional<KindDefaults> defaults(SlideKind kind) const;
    // Does nothing for media and blank.
    void setDefaults(const KindDefaults& kindDefaults, SlideKind kind);

    // A copy with a new random identifier and the given name (used as it is), based on
    // this theme.
    [[nodiscard]] Theme duplicated(const QString& newName) const;

    friend bool operator==(const Theme&, const Theme&) = default;

    // "basedOn" is written only when present and may be missing or null; every other
    // key is required.
    [[nodiscard]] static Decoded<Theme> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const Theme::ValidationIssue& issue, size_t seed = 0);
[[nodiscard]] size_t qHash(const Theme& theme, size_t seed = 0);

} // namespace qm
