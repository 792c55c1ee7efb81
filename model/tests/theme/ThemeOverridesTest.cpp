/*
 * Checks how ThemeOverrides, a set of optional replacements for theme fields, behaves when empty,
 * when a single field is set and when full, and what it refuses when read from JSON. Values go
 * through compactJson for the exact text and through roundTrip for encoding followed by decoding.
 * Refusals go through a shared table helper that compares the kind of error and the coding path.
 * The last test covers the LegibilityTreatment enum, whose raw texts are the strings stored in the
 * JSON.
 */
#include "model/theme/ThemeOverrides.h"

#include "model/tests/theme/ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using themetest::compactJson;
using themetest::path;
using themetest::roundTrip;

TEST(ThemeOverrides, EmptyOverridesAreAnEmptyObject)
{
    EXPECT_TRUE(ThemeOverrides{}.isEmpty());
    EXPECT_EQ(compactJson(ThemeOverrides{}), "{}");
    // A null value counts as an absent field and an unknown key is ignored, so these inputs decode
    // to an empty set of overrides instead of failing.
    for (const char* json :
         {"{}", R"({"legibility":null})", R"({"headingFont":null,"textEffect":null,"other":5})"}) {
        SCOPED_TRACE(json);
        auto read = decodeJson<ThemeOverrides>(json);
        ASSERT_TRUE(read.has_value()) << themetest::text(read.error());
        EXPECT_TRUE(read->isEmpty());
    }
}

// Sets one field per row and compares the whole JSON text, so an unset field that leaked into the
// output as null would fail the comparison.
TEST(ThemeOverrides, OneFieldIsEnoughToOverride)
{
    const struct
    {
        const char* name;
        std::function<void(ThemeOverrides&)> set;
        const char* json;
    } cases[] = {
            {"heading font",
             [](ThemeOverrides& o) {
                 o.headingFont = FontChoice{u"Caveat"_s, FontWeight::bold()};
             },
             R"({"headingFont":{"family":"Caveat","weight":700}})"},
            {"body font",
             [](ThemeOverrides& o) {
                 o.bodyFont = FontChoice{u"Inter"_s, FontWeight{350}};
             },
             R"({"bodyFont":{"family":"Inter","weight":350}})"},
            {"text colour",
             [](ThemeOverrides& o) { o.textColor = RGBAColor::white(); },
             R"({"textColor":"#FFFFFF"})"},
            {"accent colour",
             [](ThemeOverrides& o) {
                 // This colour is written as an object of components, while opaque white in the
                 // row above becomes a hex string. The expected keys are in alphabetical order,
                 // alpha first, although the initialiser starts with red.
                 o.accentColor = RGBAColor{1, 0, 0, 0.25};
             },
             R"({"accentColor":{"alpha":0.25,"blue":0,"green":0,"red":1}})"},
            {"plain effect",
             [](ThemeOverrides& o) { o.textEffect = TextEffect::plain(); },
             R"({"textEffect":{"plain":{}}})"},
            {"legibility",
             [](ThemeOverrides& o) { o.legibility = LegibilityTreatment::Vignette; },
             R"({"legibility":"vignette"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThemeOverrides overrides;
        c.set(overrides);
        EXPECT_FALSE(overrides.isEmpty());
        EXPECT_NE(overrides, ThemeOverrides{});
        EXPECT_EQ(compactJson(overrides), c.json);
        EXPECT_EQ(roundTrip(overrides), overrides);
    }
}

TEST(ThemeOverrides, EveryFieldRoundTrips)
{
    // The initialiser is positional: heading font before body font, text colour before accent
    // colour. Swapping two neighbours of the same type would still compile.
    const ThemeOverrides all{
            FontChoice{u"Playfair Display"_s, FontWeight::black()},
            FontChoice{u"Source Serif 4"_s, FontWeight::regular()},
            RGBAColor{0.9, 0.9, 0.85, 1},
            RGBAColor{1, 0.8, 0, 1},
            TextEffect::strongShadow(),
            LegibilityTreatment::Scrim};
    auto back = roundTrip(all);
    ASSERT_TRUE(back.has_value()) << themetest::text(back.error());
    EXPECT_EQ(*back, all);
    EXPECT_EQ(qHash(*back), qHash(all));
    // Unequal values may share a hash in general, so this holds for these two values and is no
    // rule for callers.
    EXPECT_NE(qHash(all), qHash(ThemeOverrides{}));
}

TEST(ThemeOverrides, RefusesPresentButWrongValues)
{
    // A row gives a name, the JSON, the error kind and the path to the failing value. One row also
    // gives the message. A missing key is part of its own path, as in bodyFont, weight, and a
    // wrong top-level value has an empty path.
    themetest::expectDecodeFailures<ThemeOverrides>({
            {"legibility capitalised",
             R"({"legibility":"Grain"})",
             Kind::DataCorrupted,
             path({u"legibility"})},
            {"legibility unknown", R"({"legibility":"blur"})", Kind::DataCorrupted, path({u"legibility"})},
            {"legibility as number", R"({"legibility":1})", Kind::TypeMismatch, path({u"legibility"})},
            {"font without weight",
             R"({"bodyFont":{"family":"Inter"}})",
             Kind::KeyNotFound,
             path({u"bodyFont", u"weight"})},
            {"colour as number", R"({"textColor":5})", Kind::TypeMismatch, path({u"textColor"})},
            {"effect with no case",
             R"({"textEffect":{}})",
             Kind::TypeMismatch,
             path({u"textEffect"}),
             "Invalid number of keys found, expected one."},
            {"not an object", "[]", Kind::TypeMismatch, {}},
    });
}

TEST(LegibilityTreatment, CasesAndRawTexts)
{
    using L = LegibilityTreatment;
    // The order of the list is part of the check, and the raw texts collected below must come out
    // in the same order.
    EXPECT_EQ(allLegibilityTreatments(), (QList<L>{L::Plain, L::Grain, L::Vignette, L::Scrim}));
    QStringList texts;
    for (L treatment : allLegibilityTreatments()) {
        texts.append(rawText(treatment));
        EXPECT_EQ(enumFromRawText<L>(rawText(treatment)), treatment);
    }
    EXPECT_EQ(texts, (QStringList{u"plain"_s, u"grain"_s, u"vignette"_s, u"scrim"_s}));
    // Matching is case-sensitive and has no fallback: unknown or empty text gives nullopt, not
    // Plain.
    EXPECT_EQ(enumFromRawText<L>(u"Plain"), std::nullopt);
    EXPECT_EQ(enumFromRawText<L>(u""), std::nullopt);
}

} // namespace
} // namespace qm
