/*
 * Checks how a Theme is written to and read from JSON, which rules its validation reports and in
 * what order, how defaults per slide kind are looked up and replaced, how duplicates are made, and
 * that equality and hashing notice a change in each field. The tests start from sampleTheme(), a
 * valid theme with a constant identifier, and alter a copy of it or of its JSON form from
 * sampleJson(). Validation results pass through issueTexts(), which turns them into short strings
 * that the tables can list. No mutable state is shared, so the tests do not depend on their order.
 */
#include "model/theme/Theme.h"

#include "model/tests/theme/ThemeTestSupport.h"

#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using Issue = Theme::ValidationIssue;
using themetest::path;
using themetest::roundTrip;

// NaN compares false with every number, so a range test written as "below the minimum or above the
// maximum" would let it pass. The cases that use it demand that it is reported.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const RGBAColor kBlack = RGBAColor::black();

// Builds an identifier from literal text, so that separate calls of sampleTheme() compare equal.
// QUuid::fromString returns a null UUID for text it cannot parse, so a mistyped literal would not
// fail here.
ModelID<Theme> fixedID(const char16_t* text)
{
    return ModelID<Theme>(QUuid::fromString(QStringView(text)));
}

// Builds the valid theme that the other tests vary. basedOn stays unset, which the JSON tests rely
// on: its key must be missing from the encoded object. Every other field is set, and a value that
// broke a rule here would add an issue to each validation case.
Theme sampleTheme()
{
    Theme t;
    t.id = fixedID(u"6F1C2B3A-0D4E-4F50-8A6B-7C8D9E0F1A2B");
    t.name = u"Harbour"_s;
    t.summary = u"Calm blues for evening services"_s;
    t.headingFont = FontChoice{u"Playfair Display"_s, FontWeight::bold()};
    t.headingCase = TextStyle::LetterCase::Uppercase;
    t.bodyFont = FontChoice{u"Inter"_s, FontWeight::regular()};
    t.textColor = RGBAColor::white();
    t.accentColor = RGBAColor{1, 0.8, 0, 1};
    t.palette = {RGBAColor{1, 0, 0, 1}, RGBAColor{0, 0, 1, 0.5}};
    t.background = Background{
            Background::Fill{ColorGradient{{{RGBAColor::black(), 0}, {RGBAColor{0, 0.2, 0.4, 1}, 1}}, 45}},
            Dim{RGBAColor::black(), 0.3}};
    t.textEffect = TextEffect::softShadow();
    t.legibility = LegibilityTreatment::Vignette;
    // No body font of its own, so text slides fall back to the theme's body font. Scripture below
    // carries one, which gives the lookup tests both situations.
    t.text = KindDefaults{LayoutID::titleCentered(), std::nullopt};
    t.scripture =
            KindDefaults{LayoutID::referenceAbove(), FontChoice{u"Source Serif 4"_s, FontWeight::medium()}};
    t.song = KindDefaults{LayoutID::lyricsWithSectionLabel(), std::nullopt};
    t.linesPerLyricSlide = LyricLineCount::Two;
    t.transition = TransitionSettings::crossfade(0.5);
    return t;
}

// Turns an issue into its name followed by its details, for instance "colorOutOfRange palette[1]"
// or "layoutNotForKind media.framed text". The expected lists are written in this form, and a
// failed comparison prints readable text.
std::string issueText(const Issue& issue)
{
    const QString text = std::visit(
            [](const auto& i) -> QString {
                using T = std::decay_t<decltype(i)>;
                if constexpr (std::is_same_v<T, Issue::EmptyName>) {
                    return u"emptyName"_s;
                } else if constexpr (std::is_same_v<T, Issue::EmptyFontFamily>) {
                    return u"emptyFontFamily "_s + i.field;
                } else if constexpr (std::is_same_v<T, Issue::FontWeightOutOfRange>) {
                    return u"fontWeightOutOfRange "_s + i.field;
                } else if constexpr (std::is_same_v<T, Issue::ColorOutOfRange>) {
                    return u"colorOutOfRange "_s + i.field;
                } else if constexpr (std::is_same_v<T, Issue::ValueOutOfRange>) {
                    return u"valueOutOfRange "_s + i.field;
                } else if constexpr (std::is_same_v<T, Issue::LayoutNotForKind>) {
                    return u"layoutNotForKind "_s + i.layout.rawValue + u' ' + rawText(i.kind);
                } else {
                    // The last branch takes whichever alternative was not named above, which is
                    // the palette size. A new alternative without a count member would stop
                    // compiling here and needs its own branch.
                    return u"paletteTooLarge "_s + QString::number(i.count);
                }
            },
            issue.value);
    return text.toStdString();
}

// Keeps the order in which validation returned the issues, so comparing the result with a list
// checks order and number as well as content.
std::vector<std::string> issueTexts(const Theme& theme)
{
    std::vector<std::string> texts;
    for (const Issue& issue : theme.validationIssues()) {
        texts.push_back(issueText(issue));
    }
    return texts;
}

// Encodes the sample again on each call, so a test may change the returned object freely. value()
// relies on encoding to succeed, which it does for the finite numbers in the sample.
QJsonObject sampleJson()
{
    return encodeJsonValue(sampleTheme()).value().toObject();
}

TEST(Theme, JsonFormRoundTrips)
{
    const QJsonObject json = sampleJson();
    // QJsonObject::keys() returns sorted keys, so the list is alphabetical and not in field order.
    // basedOn is missing because the sample leaves it unset: an empty optional is left out, not
    // written as null.
    EXPECT_EQ(
            json.keys(),
            (QStringList{
                    u"accentColor"_s,
                    u"background"_s,
                    u"bodyFont"_s,
                    u"headingCase"_s,
                    u"headingFont"_s,
                    u"id"_s,
                    u"legibility"_s,
                    u"linesPerLyricSlide"_s,
                    u"name"_s,
                    u"palette"_s,
                    u"scripture"_s,
                    u"song"_s,
                    u"summary"_s,
                    u"text"_s,
                    u"textColor"_s,
                    u"textEffect"_s,
                    u"transition"_s}));
    // Identifiers are written in upper case without braces, unlike the default output of
    // QUuid::toString, which is lower case with braces.
    EXPECT_EQ(json.value(u"id").toString(), u"6F1C2B3A-0D4E-4F50-8A6B-7C8D9E0F1A2B");
    EXPECT_EQ(json.value(u"headingCase").toString(), u"uppercase");
    EXPECT_EQ(json.value(u"legibility").toString(), u"vignette");
    EXPECT_EQ(json.value(u"linesPerLyricSlide"), QJsonValue(2));
    // The unset body font leaves no key behind, so only the layout remains. The scripture defaults
    // in the next check have both keys, with medium weight stored as 500.
    EXPECT_EQ(themetest::compactJson(sampleTheme().text), R"({"layout":"text.title.centered"})");
    EXPECT_EQ(
            themetest::compactJson(sampleTheme().scripture),
            R"({"bodyFont":{"family":"Source Serif 4","weight":500},"layout":"scripture.referenceAbove"})");

    auto back = decodeJsonValue<Theme>(json);
    ASSERT_TRUE(back.has_value()) << themetest::text(back.error());
    EXPECT_EQ(*back, sampleTheme());
    EXPECT_FALSE(back->basedOn.has_value());

    // With basedOn set, the key does appear, in the same plain UUID form as id.
    Theme derived = sampleTheme();
    derived.basedOn = ModelID<Theme>::clean();
    const QJsonObject derivedJson = encodeJsonValue(derived).value().toObject();
    EXPECT_EQ(derivedJson.value(u"basedOn").toString(), u"00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(roundTrip(derived), derived);

    // A null basedOn reads the same as a missing one, and an unknown key is skipped, so the result
    // still equals the sample.
    QJsonObject nullBase = json;
    nullBase.insert(u"basedOn", QJsonValue::Null);
    nullBase.insert(u"unknown", 3);
    EXPECT_EQ(decodeJsonValue<Theme>(nullBase), sampleTheme());
}

TEST(Theme, EveryKeyButBasedOnIsRequired)
{
    const QJsonObject json = sampleJson();
    // The sample has no basedOn key, so looping over its own keys covers exactly the required
    // ones. A new required field joins the loop once the sample encodes it.
    for (const QString& key : json.keys()) {
        SCOPED_TRACE(key.toStdString());
        QJsonObject missing = json;
        missing.remove(key);
        auto read = decodeJsonValue<Theme>(missing);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, Kind::KeyNotFound) << themetest::text(read.error());
        // The path names the missing key itself, not just the object that lacks it.
        EXPECT_EQ(read.error().codingPath, QStringList{key});

        // A null under a required key is a different error from a missing key: ValueNotFound
        // instead of KeyNotFound.
        QJsonObject null = json;
        null.insert(key, QJsonValue::Null);
        read = decodeJsonValue<Theme>(null);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, Kind::ValueNotFound) << themetest::text(read.error());
    }
}

TEST(Theme, RefusesWrongValues)
{
    // Each row puts one wrong value under one key of otherwise valid JSON. The basedOn row shows
    // that a UUID in braces is refused, although QUuid itself can parse that form. The lyric line
    // rows separate a number that is not allowed, such as 3 or 2.5, which is DataCorrupted, from a
    // value that is not a number, which is TypeMismatch.
    const struct
    {
        const char* name;
        const char16_t* key;
        QJsonValue value;
        Kind kind;
        // The path leads to the innermost value that failed. List entries appear as "Index n"
        // counted from zero: in the palette row "#FFF" at index 0 decodes and "white" at index 1
        // fails, giving palette, Index 1.
        QStringList codingPath;
    } cases[] = {
            {"identifier not a UUID", u"id", u"theme-1"_s, Kind::DataCorrupted, path({u"id"})},
            {"based on not a UUID",
             u"basedOn",
             u"{00000000-0000-0000-0000-000000000001}"_s,
             Kind::DataCorrupted,
             path({u"basedOn"})},
            {"name as number", u"name", 3, Kind::TypeMismatch, path({u"name"})},
            {"heading case capitalised",
             u"headingCase",
             u"Uppercase"_s,
             Kind::DataCorrupted,
             path({u"headingCase"})},
            {"three lyric lines",
             u"linesPerLyricSlide",
             3,
             Kind::DataCorrupted,
             path({u"linesPerLyricSlide"})},
            {"fractional lyric lines",
             u"linesPerLyricSlide",
             2.5,
             Kind::DataCorrupted,
             path({u"linesPerLyricSlide"})},
            {"lyric lines as text",
             u"linesPerLyricSlide",
             u"4"_s,
             Kind::TypeMismatch,
             path({u"linesPerLyricSlide"})},
            {"palette not a list", u"palette", u"#FFFFFF"_s, Kind::TypeMismatch, path({u"palette"})},
            {"palette entry not a colour",
             u"palette",
             QJsonArray{u"#FFF"_s, u"white"_s},
             Kind::DataCorrupted,
             path({u"palette", u"Index 1"})},
            {"legibility unknown", u"legibility", u"Plain"_s, Kind::DataCorrupted, path({u"legibility"})},
            {"kind defaults without layout",
             u"text",
             QJsonObject{},
             Kind::KeyNotFound,
             path({u"text", u"layout"})},
            {"kind body font not an object",
             u"song",
             QJsonObject{{u"layout"_s, u"song.lyricsOnly"_s}, {u"bodyFont"_s, 1}},
             Kind::TypeMismatch,
             path({u"song", u"bodyFont"})},
            {"transition without duration",
             u"transition",
             QJsonObject{{u"kind"_s, u"cut"_s}},
             Kind::KeyNotFound,
             path({u"transition", u"duration"})},
            {"background fill with two cases",
             u"background",
             QJsonObject{
                     {u"fill"_s,
                      QJsonObject{
                              {u"color"_s, QJsonObject{{u"_0"_s, u"#000"_s}}},
                              {u"scene"_s, QJsonObject{{u"_0"_s, u"x"_s}}}}}},
             Kind::TypeMismatch,
             path({u"background", u"fill"})},
            {"effect with no case", u"textEffect", QJsonObject{}, Kind::TypeMismatch, path({u"textEffect"})},
            {"heading weight fractional",
             u"headingFont",
             QJsonObject{{u"family"_s, u"Inter"_s}, {u"weight"_s, 700.5}},
             Kind::DataCorrupted,
             path({u"headingFont", u"weight"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject json = sampleJson();
        // insert() replaces the value of an existing key. For basedOn, which the sample lacks, it
        // adds the key.
        json.insert(QStringView(c.key), c.value);
        auto read = decodeJsonValue<Theme>(json);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << themetest::text(read.error());
        EXPECT_EQ(read.error().codingPath, c.codingPath) << themetest::text(read.error());
    }

    // Four lines and any layout text decode; decoding does not validate.
    QJsonObject odd = sampleJson();
    // Four differs from the sample's two, so the check below proves that the number was really
    // read.
    odd.insert(u"linesPerLyricSlide", 4);
    odd.insert(u"name", u""_s);
    odd.insert(u"text", QJsonObject{{u"layout"_s, u"no.such.layout"_s}, {u"bodyFont"_s, QJsonValue::Null}});
    auto read = decodeJsonValue<Theme>(odd);
    ASSERT_TRUE(read.has_value()) << themetest::text(read.error());
    EXPECT_EQ(read->linesPerLyricSlide, LyricLineCount::Four);
    // The extra parentheses keep the preprocessor from splitting the braced initialiser at its
    // comma into two macro arguments.
    EXPECT_EQ(read->text, (KindDefaults{LayoutID(u"no.such.layout"_s), std::nullopt}));
    // The empty name and the unknown layout both got through decoding; validation is the step that
    // rejects them. Code that loads a theme has to call it separately.
    EXPECT_FALSE(read->isValid());
}

// JSON has no form for infinity, so encoding returns an error with the path to the number instead
// of writing a substitute. The theme is not validated first; the failure comes from the encoder.
TEST(Theme, NonFiniteNumbersFailToEncode)
{
    Theme theme = sampleTheme();
    theme.transition.duration = kInfinity;
    auto written = encodeJsonValue(theme);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().codingPath, path({u"transition", u"duration"}));
}

TEST(Theme, ValidationFindsEachBrokenRule)
{
    // Makes a gradient background without a dim, so the issues in a case come from the stops and
    // the angle alone. The angle defaults to 0, which is valid.
    const auto gradientOf = [](QList<GradientStop> stops, double angle = 0) {
        return Background{Background::Fill{ColorGradient{std::move(stops), angle}}, std::nullopt};
    };
    // Each row changes the valid sample and lists the complete result, so an extra issue fails the
    // case just as a missing one does. The first rows pin down what blank means, and it differs by
    // field: a name of spaces and a line break is empty, while a font family of a single line
    // break is accepted. Spaces, a tab or a no-break space do make a family empty.
    const struct
    {
        const char* name;
        std::function<void(Theme&)> change;
        std::vector<std::string> issues;
    } cases[] = {
            {"valid sample", [](Theme&) {}, {}},
            {"blank name", [](Theme& t) { t.name = u"   \n"_s; }, {"emptyName"}},
            {"name with text", [](Theme& t) { t.name = u" a "_s; }, {}},
            {"family of a line break", [](Theme& t) { t.bodyFont.family = u"\n"_s; }, {}},
            {"family of spaces", [](Theme& t) { t.bodyFont.family = u"  "_s; }, {"emptyFontFamily bodyFont"}},
            {"family of a tab and a no-break space",
             [](Theme& t) { t.headingFont.family = u"\t\u00A0"_s; },
             {"emptyFontFamily headingFont"}},
            {"weights at the limits",
             [](Theme& t) {
                 // Both limits belong to the allowed range of 100 to 900. The next case steps one
                 // past each end, to 99 and 901, and gets one issue per font.
                 t.headingFont.weight = FontWeight{100};
                 t.bodyFont.weight = FontWeight{900};
             },
             {}},
            {"weights just outside",
             [](Theme& t) {
                 t.headingFont.weight = FontWeight{99};
                 t.bodyFont.weight = FontWeight{901};
             },
             {"fontWeightOutOfRange headingFont", "fontWeightOutOfRange bodyFont"}},
            {"one font breaks both rules",
             [](Theme& t) {
                 // An empty family does not stop the weight check. The same font yields two
                 // issues, the family first.
                 t.headingFont = FontChoice{QString(), FontWeight{1000}};
             },
             {"emptyFontFamily headingFont", "fontWeightOutOfRange headingFont"}},
            {"kind body fonts by path",
             [](Theme& t) {
                 // The fonts set per slide kind follow the same rules and are reported with a path
                 // such as text.bodyFont. Weights 50 and 950 fall outside 100 to 900; the
                 // scripture font has a valid weight and fails by its blank family alone.
                 t.text.bodyFont = FontChoice{u"Inter"_s, FontWeight{50}};
                 t.scripture.bodyFont = FontChoice{u" "_s, FontWeight::bold()};
                 t.song.bodyFont = FontChoice{u"Caveat"_s, FontWeight{950}};
             },
             {"fontWeightOutOfRange text.bodyFont",
              "emptyFontFamily scripture.bodyFont",
              "fontWeightOutOfRange song.bodyFont"}},
            {"text layout of another kind",
             [](Theme& t) { t.text.layout = LayoutID::lyricsOnly(); },
             {"layoutNotForKind song.lyricsOnly text"}},
            {"layout text compared exactly",
             [](Theme& t) { t.scripture.layout = LayoutID(u"Scripture.referenceBelow"_s); },
             {"layoutNotForKind Scripture.referenceBelow scripture"}},
            {"media layout for songs",
             [](Theme& t) { t.song.layout = LayoutID::fullScreen(); },
             {"layoutNotForKind media.fullScreen song"}},
            {"colour components",
             [](Theme& t) {
                 // Components must lie between 0 and 1, so 1.01 and -0.01 are both just outside.
                 // In the palette, white at index 0 passes, and the NaN at index 1 and the
                 // infinite alpha at index 2 are reported one by one with their positions.
                 t.textColor = RGBAColor{1.01, 0, 0, 1};
                 t.accentColor = RGBAColor{0, -0.01, 0, 1};
                 t.palette = {RGBAColor::white(), RGBAColor{0, 0, kNaN, 1}, RGBAColor{0, 0, 0, kInfinity}};
             },
             {"colorOutOfRange textColor",
              "colorOutOfRange accentColor",
              "colorOutOfRange palette[1]",
              "colorOutOfRange palette[2]"}},
            {"nine good palette colours",
             [](Theme& t) { t.palette = QList<RGBAColor>(9, RGBAColor::white()); },
             {"paletteTooLarge 9"}},
            {"eight palette colours",
             [](Theme& t) { t.palette = QList<RGBAColor>(8, RGBAColor::white()); },
             {}},
            {"ninth palette colour out of range",
             [](Theme& t) {
                 // Colours beyond the limit of eight are still checked: index 8 is the ninth
                 // entry, and its alpha of 1.5 is reported before the size of the palette. The
                 // zero duration is valid and adds nothing.
                 t.palette = QList<RGBAColor>(9, RGBAColor::white());
                 t.palette[8].alpha = 1.5;
                 t.transition.duration = 0;
             },
             {"colorOutOfRange palette[8]", "paletteTooLarge 9"}},
            {"colour background",
             [](Theme& t) {
                 t.background = Background::color({2, 0, 0, 1});
             },
             {"colorOutOfRange background.color"}},
            {"one gradient stop",
             [&](Theme& t) {
                 // The location 0.5 is in range, so the stops issue comes from having a single
                 // stop. The alpha of -1 is reported separately, with the index of the stop.
                 t.background = gradientOf({{RGBAColor{0, 0, 0, -1}, 0.5}});
             },
             {"colorOutOfRange background.gradient.stops[0]", "valueOutOfRange background.gradient.stops"}},
            {"two stops at the ends",
             [&](Theme& t) {
                 t.background = gradientOf({{kBlack, 0}, {kBlack, 1}});
             },
             {}},
            {"stop locations reported once",
             [&](Theme& t) {
                 // Three bad locations give one issue for the whole list of stops, unlike bad stop
                 // colours, whose paths carry an index.
                 t.background = gradientOf({{kBlack, -0.1}, {kBlack, 1.1}, {kBlack, kNaN}});
             },
             {"valueOutOfRange background.gradient.stops"}},
            {"gradient angle not finite",
             [&](Theme& t) {
                 t.background = gradientOf({{kBlack, 0}, {kBlack, 1}}, kNaN);
             },
             {"valueOutOfRange background.gradient.angle"}},
            {"any finite angle",
             [&](Theme& t) {
                 // An angle need not lie within one turn: -720 passes, and the NaN in the case
                 // before shows that it has to be finite.
                 t.background = gradientOf({{kBlack, 0}, {kBlack, 1}}, -720);
             },
             {}},
            {"dim out of range",
             [](Theme& t) {
                 // The dim is checked apart from the fill, here with an alpha of 7 and a strength
                 // of 1.2. The sample's valid gradient stays in place and adds no issue.
                 t.background.dim = Dim{RGBAColor{0, 0, 0, 7}, 1.2};
             },
             {"colorOutOfRange background.dim.color", "valueOutOfRange background.dim.strength"}},
            {"dim strength not a number",
             [](Theme& t) {
                 t.background.dim = Dim{kBlack, kNaN};
             },
             {"valueOutOfRange background.dim.strength"}},
            {"picture background has no colour",
             [](Theme& t) {
                 // An image fill has neither a colour nor stops to check, and the dim is left out,
                 // so the background contributes nothing. The first argument is a string of 64
                 // repeated characters.
                 t.background = Background{
                         Background::Fill{ImageFill{
                                 MediaRef{
                                         QString(64, u'c'),
                                         u"a.png"_s,
                                         MediaRef::MediaType::Image,
                                         std::nullopt,
                                         std::nullopt},
                                 MediaFit::Cover}},
                         std::nullopt};
             },
             {}},
            {"shadow rules",
             [](Theme& t) {
                 // The blur may not be negative, but the offsets may: -30 and -40 pass and only -1
                 // is reported, next to the colour with an alpha of 2.
                 t.textEffect = TextEffect::shadow({RGBAColor{0, 0, 0, 2}, -1, -30, -40});
             },
             {"colorOutOfRange textEffect.shadow.color", "valueOutOfRange textEffect.shadow.blur"}},
            {"shadow numbers not finite",
             [](Theme& t) {
                 // Offsets have no range but must be finite, so here all three numbers are
                 // reported, each under its own path.
                 t.textEffect = TextEffect::shadow({kBlack, kInfinity, kNaN, -kInfinity});
             },
             {"valueOutOfRange textEffect.shadow.blur",
              "valueOutOfRange textEffect.shadow.offsetX",
              "valueOutOfRange textEffect.shadow.offsetY"}},
            {"outline rules",
             [](Theme& t) {
                 t.textEffect = TextEffect::outline({RGBAColor{-1, 0, 0, 1}, -0.5});
             },
             {"colorOutOfRange textEffect.outline.color", "valueOutOfRange textEffect.outline.width"}},
            {"outline width not a number",
             [](Theme& t) {
                 t.textEffect = TextEffect::outline({kBlack, kNaN});
             },
             {"valueOutOfRange textEffect.outline.width"}},
            {"zero blur and width pass",
             [](Theme& t) {
                 // Zero is the lowest blur allowed, and it draws no issue.
                 t.textEffect = TextEffect::shadow({kBlack, 0, 0, 0});
             },
             {}},
            {"negative transition",
             [](Theme& t) { t.transition.duration = -0.5; },
             {"valueOutOfRange transition.duration"}},
            {"zero transition", [](Theme& t) { t.transition = TransitionSettings::cut(); }, {}},
            {"transition not finite",
             [](Theme& t) { t.transition.duration = kInfinity; },
             {"valueOutOfRange transition.duration"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Theme theme = sampleTheme();
        c.change(theme);
        EXPECT_EQ(issueTexts(theme), c.issues);
        // isValid() has to agree with the list: true exactly when no issue is found.
        EXPECT_EQ(theme.isValid(), c.issues.empty());
    }
}

// Breaks many rules at once to pin the order of the report. Issues are grouped by rule more than
// by field: name, layouts, fonts, colours, then number ranges, the palette size and the
// transition. That is why the background appears once among the colours and again among the
// ranges.
TEST(Theme, IssuesComeInTheirFixedOrder)
{
    Theme theme = sampleTheme();
    theme.name = u"\n"_s;
    theme.text.layout = LayoutID::framed();
    theme.scripture.layout = LayoutID::titleCentered();
    theme.song.layout = LayoutID::referenceBelow();
    // A blank family with a weight of 0 breaks both font rules, as does the body font below. The
    // song font breaks the family rule alone, since bold is a valid weight.
    theme.headingFont = FontChoice{u" "_s, FontWeight{0}};
    theme.bodyFont = FontChoice{u"\t"_s, FontWeight{1200}};
    theme.song.bodyFont = FontChoice{QString(), FontWeight::bold()};
    theme.textColor = RGBAColor{2, 0, 0, 1};
    theme.accentColor = RGBAColor{0, 2, 0, 1};
    theme.palette = QList<RGBAColor>(10, RGBAColor::white());
    // The last of ten entries, so the palette gives a colour issue for index 9 and, later in the
    // list, a size issue with the count 10.
    theme.palette[9] = RGBAColor{0, 0, -1, 1};
    // The single stop lies at location 4, which breaks the stop rules twice but still gives one
    // stops issue. Its alpha of 3 is a separate colour issue, and the dim adds one for its colour
    // and one for its strength.
    theme.background = Background{
            Background::Fill{ColorGradient{{{RGBAColor{0, 0, 0, 3}, 4}}, 0}},
            Dim{RGBAColor{kNaN, 0, 0, 1}, -1}};
    theme.textEffect = TextEffect::shadow({RGBAColor{0, 0, 0, -1}, -2, 0, 0});
    theme.transition.duration = -1;

    // The position in this list matters beyond the comparison: the checks below pick entries 1, 11
    // and 18 by index, so an entry inserted earlier shifts them.
    const std::vector<std::string> expected = {
            "emptyName",
            "layoutNotForKind media.framed text",
            "layoutNotForKind text.title.centered scripture",
            "layoutNotForKind scripture.referenceBelow song",
            "emptyFontFamily headingFont",
            "fontWeightOutOfRange headingFont",
            "emptyFontFamily bodyFont",
            "fontWeightOutOfRange bodyFont",
            "emptyFontFamily song.bodyFont",
            "colorOutOfRange textColor",
            "colorOutOfRange accentColor",
            "colorOutOfRange palette[9]",
            "colorOutOfRange background.gradient.stops[0]",
            "colorOutOfRange background.dim.color",
            "colorOutOfRange textEffect.shadow.color",
            "valueOutOfRange background.gradient.stops",
            "valueOutOfRange background.dim.strength",
            "valueOutOfRange textEffect.shadow.blur",
            "paletteTooLarge 10",
            "valueOutOfRange transition.duration",
    };
    EXPECT_EQ(issueTexts(theme), expected);

    // The values themselves, not only their texts.
    const QList<Issue> issues = theme.validationIssues();
    // Ends the test if the size differs, because the indexing below would otherwise run past the
    // end of a shorter list.
    ASSERT_EQ(issues.size(), qsizetype(expected.size()));
    EXPECT_EQ(issues[0], Issue::emptyName());
    EXPECT_EQ(issues[1], Issue::layoutNotForKind(LayoutID::framed(), SlideKind::Text));
    EXPECT_EQ(issues[11], Issue::colorOutOfRange(u"palette[9]"_s));
    EXPECT_EQ(issues[18], Issue::paletteTooLarge(10));
    // The same field text under two different rules must compare unequal, so equality has to look
    // at the rule as well as the text.
    EXPECT_NE(Issue::colorOutOfRange(u"textColor"_s), Issue::valueOutOfRange(u"textColor"_s));
    EXPECT_NE(Issue::emptyFontFamily(u"bodyFont"_s), Issue::emptyFontFamily(u"headingFont"_s));
    // The twenty issues differ from one another, so the set reaches the full size only if their
    // hashes differ too. A hash that ignored the field path would make the colour issues collapse
    // into one entry.
    QSet<size_t> hashes;
    for (const Issue& issue : issues) {
        hashes.insert(qHash(issue));
    }
    EXPECT_EQ(hashes.size(), issues.size());
    EXPECT_EQ(qHash(Issue::paletteTooLarge(10)), qHash(issues[18]));
}

TEST(Theme, KindDefaultsAndBodyFonts)
{
    Theme theme = sampleTheme();
    EXPECT_EQ(theme.defaultLayout(SlideKind::Text), LayoutID::titleCentered());
    EXPECT_EQ(theme.defaultLayout(SlideKind::Scripture), LayoutID::referenceAbove());
    EXPECT_EQ(theme.defaultLayout(SlideKind::Song), LayoutID::lyricsWithSectionLabel());
    // Media has no entry in the theme, yet it does have a layout, while blank slides have none. A
    // caller must therefore handle nullopt from defaultLayout().
    EXPECT_EQ(theme.defaultLayout(SlideKind::Media), LayoutID::fullScreen());
    EXPECT_EQ(theme.defaultLayout(SlideKind::Blank), std::nullopt);

    const FontChoice serif{u"Source Serif 4"_s, FontWeight::medium()};
    EXPECT_EQ(theme.bodyFontFor(SlideKind::Scripture), serif);
    // These kinds get the theme's body font for two reasons: text and song have defaults without a
    // font, media and blank have no defaults at all.
    for (SlideKind kind : {SlideKind::Text, SlideKind::Song, SlideKind::Media, SlideKind::Blank}) {
        SCOPED_TRACE(rawText(kind).toStdString());
        EXPECT_EQ(theme.bodyFontFor(kind), theme.bodyFont);
    }

    EXPECT_EQ(theme.defaults(SlideKind::Text), theme.text);
    EXPECT_EQ(theme.defaults(SlideKind::Scripture), theme.scripture);
    EXPECT_EQ(theme.defaults(SlideKind::Song), theme.song);
    EXPECT_EQ(theme.defaults(SlideKind::Media), std::nullopt);
    EXPECT_EQ(theme.defaults(SlideKind::Blank), std::nullopt);

    const KindDefaults quote{LayoutID::quoteLeft(), FontChoice{u"Caveat"_s, FontWeight::semibold()}};
    for (SlideKind kind : allSlideKinds()) {
        SCOPED_TRACE(rawText(kind).toStdString());
        Theme changed = sampleTheme();
        changed.setDefaults(quote, kind);
        // For these two kinds setDefaults() changes nothing and reports nothing, so the theme must
        // still equal the sample.
        if (kind == SlideKind::Media || kind == SlideKind::Blank) {
            EXPECT_EQ(changed, sampleTheme());
            continue;
        }
        EXPECT_EQ(changed.defaults(kind), quote);
        EXPECT_EQ(changed.defaultLayout(kind), LayoutID::quoteLeft());
        EXPECT_EQ(changed.bodyFontFor(kind), *quote.bodyFont);
        Theme restored = changed;
        // Putting the old defaults back must restore the whole theme, which shows that
        // setDefaults() touched nothing but this kind. The optional may be dereferenced because
        // media and blank have already been skipped.
        restored.setDefaults(*sampleTheme().defaults(kind), kind);
        EXPECT_EQ(restored, sampleTheme());
    }
}

TEST(Theme, DuplicatesAreNewThemesBasedOnTheSource)
{
    Theme source = sampleTheme();
    // The source is itself based on another theme, so the checks can tell whether a copy points to
    // its source or inherits the source's own base. It has to be the source.
    source.basedOn = ModelID<Theme>::clean();
    const Theme first = source.duplicated(u"  Harbour copy "_s);
    const Theme second = source.duplicated(u"Harbour copy"_s);

    EXPECT_NE(first.id, source.id);
    EXPECT_NE(second.id, source.id);
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.basedOn, source.id);
    EXPECT_EQ(second.basedOn, source.id);
    // The name is taken as given, with its outer spaces. duplicated() does not trim it.
    EXPECT_EQ(first.name, u"  Harbour copy ");

    // Puts back the three fields that a duplicate may change. If the rest then equals the source,
    // nothing else was altered or lost.
    Theme rest = first;
    rest.id = source.id;
    rest.name = source.name;
    rest.basedOn = source.basedOn;
    EXPECT_EQ(rest, source);
}

TEST(Theme, EqualityAndHashingCoverEveryField)
{
    const Theme base = sampleTheme();
    // One change for each field of the theme, and a new field needs its own entry. Setting the
    // text body font to the theme's own font must count as a difference too, although the font
    // used for text slides stays the same.
    const std::function<void(Theme&)> changes[] = {
            [](Theme& t) { t.id = ModelID<Theme>::clean(); },
            [](Theme& t) { t.name += u'!'; },
            [](Theme& t) { t.summary.clear(); },
            [](Theme& t) { t.basedOn = ModelID<Theme>::clean(); },
            [](Theme& t) { t.headingFont.weight = FontWeight::black(); },
            [](Theme& t) { t.headingCase = TextStyle::LetterCase::AsTyped; },
            [](Theme& t) { t.bodyFont.family = u"Roboto Slab"_s; },
            [](Theme& t) { t.textColor.alpha = 0.5; },
            [](Theme& t) { t.accentColor = RGBAColor::white(); },
            [](Theme& t) { t.palette.removeLast(); },
            [](Theme& t) { t.background.dim.reset(); },
            [](Theme& t) { t.textEffect = TextEffect::plain(); },
            [](Theme& t) { t.legibility = LegibilityTreatment::Grain; },
            [](Theme& t) { t.text.bodyFont = t.bodyFont; },
            [](Theme& t) { t.scripture.layout = LayoutID::referenceHidden(); },
            [](Theme& t) { t.song.layout = LayoutID::lyricsOnly(); },
            [](Theme& t) { t.linesPerLyricSlide = LyricLineCount::Four; },
            [](Theme& t) { t.transition.duration = 1; },
    };
    QSet<size_t> hashes{qHash(base)};
    for (qsizetype i = 0; i < qsizetype(std::size(changes)); ++i) {
        SCOPED_TRACE(i);
        // Starts again from the base, so changes do not add up and a field that is left out of the
        // comparison cannot hide behind an earlier one.
        Theme changed = base;
        changes[i](changed);
        EXPECT_NE(changed, base);
        hashes.insert(qHash(changed));
    }
    // The 18 changes and the base make 19 different hashes. A field missing from the hash would
    // give the hash of the base again and leave the set one short.
    EXPECT_EQ(hashes.size(), qsizetype(std::size(changes)) + 1);
    // Equal themes must have equal hashes, also when they were built separately and not copied.
    EXPECT_EQ(qHash(sampleTheme()), qHash(base));
}

TEST(LyricLineCount, OnlyTwoAndFour)
{
    EXPECT_EQ(allLyricLineCounts(), (QList<LyricLineCount>{LyricLineCount::Two, LyricLineCount::Four}));
    // The enumerators carry their line counts as values. The JSON form depends on it, since the
    // number written is int(count).
    EXPECT_EQ(int(LyricLineCount::Two), 2);
    EXPECT_EQ(int(LyricLineCount::Four), 4);
    EXPECT_EQ(lyricLineCount(2), LyricLineCount::Two);
    EXPECT_EQ(lyricLineCount(4), LyricLineCount::Four);
    // The conversion does not round to a neighbour or drop a sign: 3 and -2 both give nullopt.
    for (qint64 raw : {0LL, 1LL, 3LL, 8LL, -2LL}) {
        EXPECT_EQ(lyricLineCount(raw), std::nullopt) << raw;
    }
    for (LyricLineCount count : allLyricLineCounts()) {
        const QJsonValue json = encodeJsonValue(count).value();
        EXPECT_EQ(json, QJsonValue(int(count)));
        EXPECT_EQ(decodeJsonValue<LyricLineCount>(json), count);
    }
}

} // namespace
} // namespace qm
