/*
 * Pins down text styles, whose attributes are optional overrides of the theme, and the smaller
 * values they are built from: font weights, font choices, letter cases and effects. An unset
 * attribute is left out of the JSON and reads back as unset, while one that is present must be
 * well formed or the whole style is refused. The first half follows the style through encoding and
 * decoding. The second half tests the parts alone, which makes a failure in a part easier to tell
 * from one in the style around it.
 */
#include "model/theme/TextStyle.h"

#include "model/tests/theme/ThemeTestSupport.h"
#include "model/theme/FontChoice.h"
#include "model/theme/TextEffect.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using themetest::compactJson;
using themetest::path;
using themetest::roundTrip;

// Sets underlining to false on purpose: false is an override and has to survive the round trip,
// unlike an unset attribute. An attribute added to the style should be set here too, or the round
// trip will not cover it.
TextStyle everyAttribute()
{
    TextStyle style;
    style.fontFamily = u"Inter"_s;
    style.fontWeight = FontWeight::semibold();
    style.fontSize = 72.5;
    style.isItalic = true;
    style.isUnderlined = false;
    style.color = RGBAColor{1, 0, 0, 1};
    style.alignment = TextStyle::Alignment::Justified;
    style.lineHeight = 1.25;
    style.letterSpacing = -0.5;
    style.letterCase = TextStyle::LetterCase::TitleCase;
    style.effect = TextEffect::standardOutline();
    style.shrinksToFit = true;
    return style;
}

TEST(TextStyle, EmptyStyleIsAnEmptyObjectAndFollowsTheTheme)
{
    EXPECT_TRUE(TextStyle{}.followsTheme());
    EXPECT_EQ(compactJson(TextStyle{}), "{}");
    auto read = decodeJson<TextStyle>("{}");
    ASSERT_TRUE(read.has_value()) << themetest::text(read.error());
    EXPECT_TRUE(read->followsTheme());

    // Null reads as absent, and keys that are not attributes are ignored.
    auto nulls = decodeJson<TextStyle>(R"({"fontFamily":null,"effect":null,"shrinksToFit":null,"note":1})");
    ASSERT_TRUE(nulls.has_value()) << themetest::text(nulls.error());
    EXPECT_TRUE(nulls->followsTheme());

    // One present attribute is an override, whatever the theme would give.
    auto sized = decodeJson<TextStyle>(R"({"fontSize":64})");
    ASSERT_TRUE(sized.has_value());
    EXPECT_EQ(sized->fontSize, 64.0);
    EXPECT_FALSE(sized->followsTheme());
    // Turning italics off is not the same as leaving them unset, so the style no longer follows
    // the theme and differs from an empty one.
    TextStyle notItalic;
    notItalic.isItalic = false;
    EXPECT_FALSE(notItalic.followsTheme());
    EXPECT_NE(notItalic, TextStyle{});
}

TEST(TextStyle, EveryAttributeRoundTripsInItsJsonForm)
{
    const TextStyle style = everyAttribute();
    // Keys come out in alphabetical order, whatever order the attributes were set in. The weight
    // is a bare number, and the effect wraps its payload in the case name and "_0". The comparison
    // is on exact text, so a renamed key fails here even if reading and writing still agree with
    // each other.
    EXPECT_EQ(
            compactJson(style),
            R"({"alignment":"justified","color":"#FF0000","effect":{"outline":{"_0":{"color":"#000000","width":3}}},)"
            R"("fontFamily":"Inter","fontSize":72.5,"fontWeight":600,"isItalic":true,"isUnderlined":false,)"
            R"("letterCase":"titleCase","letterSpacing":-0.5,"lineHeight":1.25,"shrinksToFit":true})");
    auto back = roundTrip(style);
    ASSERT_TRUE(back.has_value()) << themetest::text(back.error());
    EXPECT_EQ(*back, style);
    EXPECT_EQ(qHash(*back), qHash(style));
}

TEST(TextStyle, AnyFontWeightIsKept)
{
    // Weights between the named ones, such as 250, and far outside them, such as -100, must be
    // neither rounded nor clamped.
    for (const qint64 raw : {250LL, 950LL, 0LL, -100LL, 100000LL}) {
        SCOPED_TRACE(raw);
        const QByteArray json = "{\"fontWeight\":" + QByteArray::number(raw) + "}";
        auto read = decodeJson<TextStyle>(json);
        ASSERT_TRUE(read.has_value()) << themetest::text(read.error());
        EXPECT_EQ(read->fontWeight, FontWeight{raw});
        // Writing gives back the same text that was read, so loading and saving a style does not
        // alter an unusual weight.
        EXPECT_EQ(compactJson(*read), json.toStdString());
    }
}

TEST(TextStyle, RefusesPresentButWrongAttributes)
{
    // The error kind tells two failures apart. A value of the wrong JSON type, such as "64" for a
    // size, is a type mismatch. A value of the right type with unusable content is corrupted data:
    // 400.5 is a number but not a whole one, and "justify" is a text but not one of the raw texts,
    // which are matched exactly, letter case included. An effect must name exactly one case, so
    // none, two and three all fail at the effect itself, before any payload is looked at.
    themetest::expectDecodeFailures<TextStyle>({
            {"not an object", "[]", Kind::TypeMismatch, {}},
            {"weight as text", R"({"fontWeight":"bold"})", Kind::TypeMismatch, path({u"fontWeight"})},
            {"fractional weight", R"({"fontWeight":400.5})", Kind::DataCorrupted, path({u"fontWeight"})},
            {"size as text", R"({"fontSize":"64"})", Kind::TypeMismatch, path({u"fontSize"})},
            {"number for a Boolean", R"({"isItalic":1})", Kind::TypeMismatch, path({u"isItalic"})},
            {"family as number", R"({"fontFamily":3})", Kind::TypeMismatch, path({u"fontFamily"})},
            {"colour text not hex", R"({"color":"red"})", Kind::DataCorrupted, path({u"color"})},
            {"alignment near miss", R"({"alignment":"justify"})", Kind::DataCorrupted, path({u"alignment"})},
            {"alignment letter case", R"({"alignment":"Center"})", Kind::DataCorrupted, path({u"alignment"})},
            {"letter case near miss",
             R"({"letterCase":"upperCase"})",
             Kind::DataCorrupted,
             path({u"letterCase"})},
            {"effect without a case",
             R"({"effect":{}})",
             Kind::TypeMismatch,
             path({u"effect"}),
             "Invalid number of keys found, expected one."},
            {"effect with two cases",
             R"({"effect":{"plain":{},"outline":{"_0":{"color":"#000","width":1}}}})",
             Kind::TypeMismatch,
             path({u"effect"}),
             "Invalid number of keys found, expected one."},
            {"effect with three cases",
             R"({"effect":{"plain":{},"shadow":{},"outline":{}}})",
             Kind::TypeMismatch,
             path({u"effect"}),
             "Invalid number of keys found, expected one."},
            {"shadow without payload",
             R"({"effect":{"shadow":{}}})",
             Kind::KeyNotFound,
             path({u"effect", u"shadow", u"_0"})},
            {"outline payload not an object",
             R"({"effect":{"outline":{"_0":3}}})",
             Kind::TypeMismatch,
             path({u"effect", u"outline", u"_0"})},
            {"case value not an object",
             R"({"effect":{"plain":true}})",
             Kind::TypeMismatch,
             path({u"effect", u"plain"})},
            {"shadow missing its blur",
             R"({"effect":{"shadow":{"_0":{"color":"#000","offsetX":0,"offsetY":0}}}})",
             Kind::KeyNotFound,
             path({u"effect", u"shadow", u"_0", u"blur"})},
    });
    // An alignment that reads is one of the four raw texts, exactly.
    auto justified = decodeJson<TextStyle>(R"({"alignment":"justified"})");
    // Guards the read of the alignment in the next line.
    ASSERT_TRUE(justified.has_value());
    EXPECT_EQ(justified->alignment, TextStyle::Alignment::Justified);
}

TEST(TextStyle, NonFiniteNumbersFailToEncodeAtTheirPath)
{
    // JSON has no way to write NaN or infinity, so encoding must report an error instead of
    // producing text that cannot be read back.
    TextStyle sized;
    sized.fontSize = std::nan("");
    auto written = encodeJsonValue(sized);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().codingPath, path({u"fontSize"}));

    TextStyle shadowed;
    // The infinite number is the second member, the blur. The expected path leads through the
    // effect, its case and "_0" to that key, so the error names the exact number even when it is
    // nested.
    shadowed.effect = TextEffect::shadow({RGBAColor::black(), std::numeric_limits<double>::infinity(), 0, 0});
    written = encodeJsonValue(shadowed);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().codingPath, path({u"effect", u"shadow", u"_0", u"blur"}));
}

TEST(TextStyle, CasesAndRawTextsAreInDeclarationOrder)
{
    using A = TextStyle::Alignment;
    using L = TextStyle::LetterCase;
    // The lists are compared in order, so moving a case counts as a change.
    EXPECT_EQ(TextStyle::allAlignments(), (QList<A>{A::Left, A::Center, A::Right, A::Justified}));
    EXPECT_EQ(TextStyle::allLetterCases(), (QList<L>{L::AsTyped, L::Uppercase, L::Lowercase, L::TitleCase}));
    QStringList alignments;
    for (A a : TextStyle::allAlignments()) {
        alignments.append(rawText(a));
    }
    // These texts are what the JSON stores. Changing one would make styles written earlier
    // unreadable, even though the round trips below would still pass.
    EXPECT_EQ(alignments, (QStringList{u"left"_s, u"center"_s, u"right"_s, u"justified"_s}));
    QStringList cases;
    for (L l : TextStyle::allLetterCases()) {
        cases.append(rawText(l));
    }
    EXPECT_EQ(cases, (QStringList{u"asTyped"_s, u"uppercase"_s, u"lowercase"_s, u"titleCase"_s}));

    for (A a : TextStyle::allAlignments()) {
        // Goes through the JSON value and back, which shows that reading accepts each text that
        // writing produces.
        EXPECT_EQ(decodeJsonValue<A>(encodeJsonValue(a).value()), a);
    }
    for (L l : TextStyle::allLetterCases()) {
        EXPECT_EQ(decodeJsonValue<L>(encodeJsonValue(l).value()), l);
    }
}

TEST(LetterCase, TransformsTheShownText)
{
    using L = TextStyle::LetterCase;
    // Title case raises the first letter of a word and lowers the rest. Opening quotes and
    // brackets are passed over to reach that letter, but a digit already starts the word, so "3RD"
    // becomes "3rd" and not "3Rd". Spaces, tabs and line breaks stay as they are, including at
    // both ends. In the last row each of the first two letters takes two UTF-16 units in a
    // QString, so code that changed case one unit at a time would leave them as they were.
    const struct
    {
        const char* name;
        L letterCase;
        QString input;
        QString expected;
    } cases[] = {
            {"as typed keeps everything",
             L::AsTyped,
             u"amazing GRACE  how\tsweet"_s,
             u"amazing GRACE  how\tsweet"_s},
            {"upper", L::Uppercase, u"Amazing grace"_s, u"AMAZING GRACE"_s},
            {"lower", L::Lowercase, u"Amazing GRACE"_s, u"amazing grace"_s},
            {"title", L::TitleCase, u"amazing GRACE how sweet"_s, u"Amazing Grace How Sweet"_s},
            {"title keeps white space and lines",
             L::TitleCase,
             u"  holy, HOLY\nlord\tgod "_s,
             u"  Holy, Holy\nLord\tGod "_s},
            {"title after an opening quote",
             L::TitleCase,
             u"\"amazing\" (grace)"_s,
             u"\"Amazing\" (Grace)"_s},
            {"title with a leading digit", L::TitleCase, u"3RD verse"_s, u"3rd Verse"_s},
            {"title with accents", L::TitleCase, u"élan ÉCOLE"_s, u"Élan École"_s},
            {"title of nothing", L::TitleCase, QString(), QString()},
            {"title of a non-BMP letter",
             L::TitleCase,
             u"\U00010428\U00010400 x"_s,
             u"\U00010400\U00010428 X"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(apply(c.letterCase, c.input), c.expected);
    }
}

TEST(FontWeight, NamedWeightsAndComparisons)
{
    // The numbers are written out because they are what the JSON holds. The steps are uneven: 200
    // has no name here, and the next named weight after thin is 300.
    const QList<std::pair<FontWeight, qint64>> named = {
            {FontWeight::thin(), 100},
            {FontWeight::light(), 300},
            {FontWeight::regular(), 400},
            {FontWeight::medium(), 500},
            {FontWeight::semibold(), 600},
            {FontWeight::bold(), 700},
            {FontWeight::heavy(), 800},
            {FontWeight::black(), 900},
    };
    for (const auto& [weight, raw] : named) {
        EXPECT_EQ(weight.rawValue, raw);
    }
    // Comparison goes by the number, so weights without a name take their place among the named
    // ones. The two checks that allow equality use equal values on purpose, since a strict
    // comparison would fail them.
    EXPECT_LT(FontWeight{200}, FontWeight::light());
    EXPECT_LE(FontWeight::bold(), FontWeight{700});
    EXPECT_GT(FontWeight{950}, FontWeight::black());
    EXPECT_GE(FontWeight::thin(), FontWeight{100});
}

TEST(FontChoice, BothKeysAreRequired)
{
    // The weight is stored as a bare number, just as in a text style.
    const FontChoice font{u"Source Serif 4"_s, FontWeight::bold()};
    EXPECT_EQ(compactJson(font), R"({"family":"Source Serif 4","weight":700})");
    EXPECT_EQ(roundTrip(font), font);
    // Unlike the attributes of a text style, both keys must be there, and null does not count as
    // absent: it gives its own error kind, separate from a missing key. The weight 1e30 is a valid
    // JSON number but does not fit the 64-bit integer that holds it, so it is corrupted data and
    // not a wrong type.
    themetest::expectDecodeFailures<FontChoice>({
            {"no family", R"({"weight":700})", Kind::KeyNotFound, path({u"family"})},
            {"no weight", R"({"family":"Inter"})", Kind::KeyNotFound, path({u"weight"})},
            {"null weight", R"({"family":"Inter","weight":null})", Kind::ValueNotFound, path({u"weight"})},
            {"weight too large",
             R"({"family":"Inter","weight":1e30})",
             Kind::DataCorrupted,
             path({u"weight"})},
    });
}

TEST(TextEffect, NamedEffectsAndTheirJson)
{
    // The numbers after the colour are blur, horizontal offset and vertical offset, in that order.
    // The named effects are compared with spelled-out values, so a change to one of them has to be
    // made here as well.
    EXPECT_EQ(TextEffect::softShadow(), TextEffect::shadow(DropShadow{RGBAColor{0, 0, 0, 0.5}, 12, 0, 2}));
    EXPECT_EQ(TextEffect::strongShadow(), TextEffect::shadow(DropShadow{RGBAColor{0, 0, 0, 0.85}, 6, 0, 4}));
    EXPECT_EQ(TextEffect::standardOutline(), TextEffect::outline(TextOutline{RGBAColor::black(), 3}));

    // Black at half alpha is written as an object of channels, since it is not opaque.
    EXPECT_EQ(
            compactJson(TextEffect::softShadow()),
            R"({"shadow":{"_0":{"blur":12,"color":{"alpha":0.5,"blue":0,"green":0,"red":0},"offsetX":0,"offsetY":2}}})");
    // The plain case has no payload, so its object is empty and has no "_0".
    EXPECT_EQ(compactJson(TextEffect::plain()), R"({"plain":{}})");
    for (const TextEffect& effect :
         {TextEffect::plain(),
          TextEffect::softShadow(),
          TextEffect::strongShadow(),
          TextEffect::standardOutline()}) {
        EXPECT_EQ(roundTrip(effect), effect);
    }

    // Keys that name no case are ignored, in the effect and in the plain payload.
    auto plain = decodeJson<TextEffect>(R"({"plain":{"extra":1},"comment":"x"})");
    ASSERT_TRUE(plain.has_value()) << themetest::text(plain.error());
    EXPECT_TRUE(plain->isPlain());
}

TEST(TextEffect, OutOfRangeNumbersAreKeptAsGiven)
{
    // Channels outside 0 to 1, negative blur and negative width all come back unchanged. Neither
    // building an effect nor reading one clamps them, so code that uses these numbers cannot count
    // on their range.
    const TextEffect shadow = TextEffect::shadow({RGBAColor{1.5, -0.25, 0.5, 2}, -4, -10, -2.5});
    const TextEffect outline = TextEffect::outline({RGBAColor{-1, 0, 0, 1}, -3});
    for (const TextEffect& effect : {shadow, outline}) {
        auto back = roundTrip(effect);
        ASSERT_TRUE(back.has_value()) << themetest::text(back.error());
        EXPECT_EQ(*back, effect);
    }
    // The payload types are read directly here, so the paths begin at the missing key, without the
    // effect, case and "_0" steps seen in the style tests.
    themetest::expectDecodeFailures<TextOutline>({
            {"no colour", R"({"width":1})", Kind::KeyNotFound, path({u"color"})},
            {"no width", R"({"color":"#FFF"})", Kind::KeyNotFound, path({u"width"})},
    });
    themetest::expectDecodeFailures<DropShadow>({
            {"no offsetY", R"({"color":"#FFF","blur":1,"offsetX":0})", Kind::KeyNotFound, path({u"offsetY"})},
            {"text blur",
             R"({"color":"#FFF","blur":"1","offsetX":0,"offsetY":0})",
             Kind::TypeMismatch,
             path({u"blur"})},
    });
}

TEST(TextEffect, EqualityAndHashingSeparateCasesAndPayloads)
{
    // The two shadows differ only in payload, and the two outlines only in width, 3 against 4.
    // Comparing the case alone would therefore make unequal entries look equal.
    const QList<TextEffect> distinct = {
            TextEffect::plain(),
            TextEffect::softShadow(),
            TextEffect::strongShadow(),
            TextEffect::standardOutline(),
            TextEffect::outline({RGBAColor::black(), 4}),
    };
    QSet<size_t> hashes;
    for (qsizetype i = 0; i < distinct.size(); ++i) {
        for (qsizetype j = 0; j < distinct.size(); ++j) {
            EXPECT_EQ(distinct[i] == distinct[j], i == j) << i << " " << j;
        }
        hashes.insert(qHash(distinct[i]));
    }
    // A hash may repeat for unequal values, so this asks for more than equality needs. It shows
    // that both the case and its payload feed the hash.
    EXPECT_EQ(hashes.size(), distinct.size());
    // The two values are built in different ways but are equal, so their hashes must agree.
    EXPECT_EQ(qHash(TextEffect::softShadow()), qHash(TextEffect::shadow({{0, 0, 0, 0.5}, 12, 0, 2})));
}

} // namespace
} // namespace qm
