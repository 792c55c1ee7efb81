/*
 * Checks the small value types the model is built on: typed and textual identifiers, colors,
 * rectangles, number texts and the table of built-in layouts. Most tests take a JSON fragment
 * through one helper, decode it as the type in question and compare either the value or the kind
 * of error. Others build values directly and check their texts and geometry. No state is shared
 * between the tests.
 */
#include "model/core/LayoutID.h"
#include "model/core/ModelID.h"
#include "model/core/NumberText.h"
#include "model/core/RGBAColor.h"
#include "model/core/SlideRect.h"
#include "model/core/StringID.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace qm {

// Declarations are enough, because the tests use these types only as arguments of ModelID, to tell
// one sort of ID from another.
struct Theme;
struct Slide;
struct Layer;

namespace {

using Kind = DecodingError::Kind;

// Wraps the fragment in an array and takes the element out again, so that a bare string, number or
// null can be parsed as well as an object. The fragment must be valid JSON, since the parse result
// is used without a check.
QJsonValue firstOf(const char* json)
{
    return parseJson(QByteArray("[") + json + "]").value().toArray().at(0);
}

// Either letter case is read and gives the same ID with the same hash, but the text is always
// upper case. Beyond that, only the plain form with hyphens after 8, 12, 16 and 20 digits is
// accepted.
TEST(ModelID, WritesUpperCaseAndReadsOnlyTheCanonicalForm)
{
    const auto clean = ModelID<Theme>::clean();
    EXPECT_EQ(clean.description(), u"00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(encodeJsonValue(clean).value(), QJsonValue(u"00000000-0000-0000-0000-000000000001"_s));

    const auto lower = decodeJsonValue<ModelID<Slide>>(firstOf("\"a1b2c3d4-e5f6-4789-abcd-ef0123456789\""));
    const auto upper = decodeJsonValue<ModelID<Slide>>(firstOf("\"A1B2C3D4-E5F6-4789-ABCD-EF0123456789\""));
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(*lower, *upper);
    EXPECT_EQ(qHash(*lower), qHash(*upper));
    EXPECT_EQ(lower->description(), u"A1B2C3D4-E5F6-4789-ABCD-EF0123456789");

    // QUuid itself can read a UUID in braces, so the reader has to be stricter than that class.
    // Strings of the wrong shape are DataCorrupted, other JSON types are TypeMismatch, and null is
    // ValueNotFound.
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
    } bad[] = {
            {"not a uuid", "\"hello\"", Kind::DataCorrupted},
            {"without hyphens", "\"A1B2C3D4E5F64789ABCDEF0123456789\"", Kind::DataCorrupted},
            {"with braces", "\"{A1B2C3D4-E5F6-4789-ABCD-EF0123456789}\"", Kind::DataCorrupted},
            {"hyphen misplaced", "\"A1B2C3D-4E5F6-4789-ABCD-EF0123456789\"", Kind::DataCorrupted},
            {"a number", "1", Kind::TypeMismatch},
            {"an object", "{}", Kind::TypeMismatch},
            {"null", "null", Kind::ValueNotFound},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        const auto id = decodeJsonValue<ModelID<Slide>>(firstOf(c.json));
        ASSERT_FALSE(id.has_value());
        EXPECT_EQ(id.error().kind, c.kind);
    }
    // Checked at compile time: an ID of one type can neither be converted to nor compared with an
    // ID of another, so mixing them up does not build.
    static_assert(!std::is_convertible_v<ModelID<Slide>, ModelID<Layer>>);
    static_assert(!std::equality_comparable_with<ModelID<Slide>, ModelID<Layer>>);
    EXPECT_NE(ModelID<Slide>::generate(), ModelID<Slide>::generate());
    EXPECT_EQ(ModelID<Slide>::generate().rawValue().version(), QUuid::Random);
}

// Text identifiers are neither validated nor normalised. An empty one is kept and written as an
// empty string, not as null, and upper and lower case make different IDs.
TEST(StringID, KeepsAnyTextAsItIs)
{
    const auto empty = decodeJsonValue<TranslationID>(firstOf("\"\""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->rawValue, u"");
    EXPECT_EQ(encodeJsonValue(*empty).value(), QJsonValue(QString()));
    EXPECT_NE(BibleBook(u"PSA"), BibleBook(u"psa"));
    EXPECT_EQ(decodeJsonValue<SceneID>(firstOf("3")).error().kind, Kind::TypeMismatch);
}

// Accepts 3, 6 or 8 hex digits with at most one leading hash. Spaces, tabs and no-break spaces
// around the text are ignored, but a line break is not. Signs and a 0x prefix are refused,
// although common number parsers would let them through.
TEST(RGBAColor, ReadsHexTexts)
{
    // One step of an 8-bit channel on the scale from 0 to 1, so 0x80 * b is 128/255, about 0.502.
    const double b = 1.0 / 255;
    const struct
    {
        const char* name;
        QString text;
        // Used only when the text has no alpha digits: "#1A2B3C" takes the 0.5 given here, while
        // "#1A2B3C80" keeps its own 0x80.
        double alphaIfOmitted;
        std::optional<RGBAColor> color;
    } cases[] = {
            {"short", u"#FFF"_s, 1, RGBAColor::white()},
            {"short without hash", u"fff"_s, 1, RGBAColor::white()},
            {"spaces and tab around", u" \t#ffffff\u00A0 "_s, 1, RGBAColor::white()},
            {"trailing line break", u"#FFF\n"_s, 1, std::nullopt},
            {"two hashes", u"##FFF"_s, 1, std::nullopt},
            {"five digits", u"#1A2B3"_s, 1, std::nullopt},
            {"seven digits", u"#1A2B3C4"_s, 1, std::nullopt},
            {"not a digit", u"#1A2B3G"_s, 1, std::nullopt},
            {"sign", u"+1A2B3"_s, 1, std::nullopt},
            {"0x prefix", u"0x1A2B3C"_s, 1, std::nullopt},
            {"space inside", u"#1A 2B3C"_s, 1, std::nullopt},
            {"empty", u""_s, 1, std::nullopt},
            {"eight digits", u"#1A2B3C80"_s, 1, RGBAColor{0x1A * b, 0x2B * b, 0x3C * b, 0x80 * b}},
            {"alpha if omitted", u"#1A2B3C"_s, 0.5, RGBAColor{0x1A * b, 0x2B * b, 0x3C * b, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RGBAColor::parseHex(c.text, c.alphaIfOmitted), c.color);
    }
}

TEST(RGBAColor, HexTextsAndExactness)
{
    const double nan = std::nan("");
    const struct
    {
        const char* name;
        RGBAColor color;
        QString hexWithAlpha;
        QString display;
        // Present only if the hex text stands for precisely this color. Grey at 0.5 has none,
        // because 80 means 128/255, and neither does a color with a channel out of range.
        std::optional<QString> exact;
        bool inRange;
    } cases[] = {
            {"red", {1, 0, 0, 1}, u"#FF0000FF"_s, u"#FF0000"_s, u"#FF0000"_s, true},
            {"clear red", {1, 0, 0, 0}, u"#FF000000"_s, u"#FF000000"_s, u"#FF000000"_s, true},
            {"grey half", {0.5, 0.5, 0.5, 1}, u"#808080FF"_s, u"#808080"_s, std::nullopt, true},
            {"over range", {2, 0, 0, 1}, u"#FF0000FF"_s, u"#FF0000"_s, std::nullopt, false},
            {"nearly opaque", {0, 0, 0, 0.999}, u"#000000FF"_s, u"#000000"_s, std::nullopt, true},
            {"not a number", {nan, 0, 0, 1}, u"#000000FF"_s, u"#000000"_s, std::nullopt, false},
            {"negative", {-1, 0, 0, 1}, u"#000000FF"_s, u"#000000"_s, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.color.hex(true), c.hexWithAlpha);
        EXPECT_EQ(c.color.displayHex(), c.display);
        EXPECT_EQ(c.color.exactHex(), c.exact);
        EXPECT_EQ(c.color.isInRange(), c.inRange);
    }
    EXPECT_EQ(RGBAColor::black().hex(false), u"#000000");
}

// A color is written as hex when that loses nothing and as an object with four numbers otherwise,
// so 0.5 and even the out-of-range 2 survive saving. Short hex doubles each digit, making #abc
// into #AABBCC, and an opaque alpha is dropped.
TEST(RGBAColor, JsonForms)
{
    const struct
    {
        const char* name;
        const char* json;
        const char* written;
    } cases[] = {
            {"short hex", "\"#abc\"", "[\"#AABBCC\"]"},
            {"eight digits ending FF", "\" #1A2B3C4D \"", "[\"#1A2B3C4D\"]"},
            {"opaque eight digits", "\"#102030ff\"", "[\"#102030\"]"},
            {"keyed exact", R"({"red":1,"green":0,"blue":0,"alpha":1})", "[\"#FF0000\"]"},
            {"keyed inexact", R"({"red":0.5,"green":0.5,"blue":0.5,"alpha":1})",
             R"([{"alpha":1,"blue":0.5,"green":0.5,"red":0.5}])"},
            {"keyed out of range kept", R"({"red":2,"green":0,"blue":0,"alpha":1})",
             R"([{"alpha":1,"blue":0,"green":0,"red":2}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto color = decodeJsonValue<RGBAColor>(firstOf(c.json));
        ASSERT_TRUE(color) << describe(color.error()).toStdString();
        EXPECT_EQ(encodeJson(QList<RGBAColor>{*color}, JsonFormat::Compact).value(), QByteArray(c.written));
    }

    const auto bad = decodeJsonValue<RGBAColor>(firstOf("\" #12345\""));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, Kind::DataCorrupted);
    // The message quotes the text as it was given, including the leading space that parsing
    // ignores.
    EXPECT_EQ(bad.error().description, u"\" #12345\" is not a #RGB, #RRGGBB or #RRGGBBAA color");
    EXPECT_EQ(decodeJsonValue<RGBAColor>(firstOf(R"({"red":1,"green":0,"blue":0})")).error().kind,
              Kind::KeyNotFound);
    EXPECT_EQ(decodeJsonValue<RGBAColor>(firstOf("1")).error().kind, Kind::TypeMismatch);
    EXPECT_FALSE(encodeJsonValue(RGBAColor{std::nan(""), 0, 0, 1}).has_value());
}

// A rectangle contains itself, so shared edges count as inside. Overlap needs a common area:
// squares that touch at x = 10 do not overlap, while a start at 9.5 is enough.
TEST(SlideRect, GeometryAndText)
{
    const SlideRect r{96, 54, 1728, 972};
    EXPECT_EQ(r.description(), u"(96, 54) 1728\u00D7972");
    EXPECT_EQ((SlideRect{-3, 0.25, 1.5, 0}).description(), u"(-3, 0.25) 1.5\u00D70");
    EXPECT_EQ(SlideRect::covering({1920, 1080}), (SlideRect{0, 0, 1920, 1080}));
    EXPECT_TRUE(r.contains(r));
    EXPECT_FALSE(r.contains({95, 54, 10, 10}));
    EXPECT_FALSE((SlideRect{0, 0, 10, 10}).overlaps({10, 0, 10, 10}));
    EXPECT_TRUE((SlideRect{0, 0, 10, 10}).overlaps({9.5, 9.5, 10, 10}));
    // Comparisons with NaN are false, so a NaN width must not pass as positive.
    EXPECT_FALSE((SlideRect{0, 0, std::nan(""), 10}).isPositive());
    // Negative zero loses its sign. Other numbers keep as many digits as are needed to read back
    // the same double, hence the long text for 0.1 + 0.2.
    EXPECT_EQ(compactNumberText(-0.0), u"0");
    EXPECT_EQ(compactNumberText(0.1 + 0.2), u"0.30000000000000004");

    const auto missing = decodeJsonValue<SlideRect>(firstOf(R"({"x":1,"y":2,"width":3})"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, Kind::KeyNotFound);
    EXPECT_EQ(missing.error().codingPath, QStringList{u"height"_s});
    EXPECT_EQ(decodeJsonValue<SlideRect>(firstOf(R"({"x":1,"y":"2","width":3,"height":4})")).error().kind,
              Kind::TypeMismatch);
}

// Blank slides have no built-in layouts, so the inner loop below does nothing for them. For the
// other kinds the ID has to begin with the kind's raw text and a dot, as "text.title.centered"
// does.
TEST(LayoutID, BuiltInTable)
{
    EXPECT_TRUE(LayoutID::builtIn(SlideKind::Blank).isEmpty());
    const auto text = LayoutID::builtIn(SlideKind::Text);
    // Ends the test on a wrong size, so front() is not called on an empty list.
    ASSERT_EQ(text.size(), 10);
    EXPECT_EQ(text.front(), LayoutID(u"text.title.centered"));
    for (SlideKind kind : allSlideKinds()) {
        for (const LayoutID& id : LayoutID::builtIn(kind)) {
            EXPECT_TRUE(id.rawValue.startsWith(rawText(kind) + u'.')) << id.rawValue.toStdString();
        }
    }
    EXPECT_EQ(enumFromRawText<SlideKind>(u"Song"), std::nullopt);
}

} // namespace
} // namespace qm
