#include "model/presentation/Slide.h"

#include "model/tests/presentation/PresentationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using test::jsonObject;

constexpr const char* kMinimalSlide = R"({
    "id": "6F1C2E3A-0000-4000-8000-000000000101",
    "content": {"text": {"_0": {"heading": "Welcome", "body": "", "footer": ""}}},
    "layout": {"named": {"_0": "text.title.centered"}},
    "layers": [{"id": "6F1C2E3A-0000-4000-8000-000000000201", "name": "Heading",
                "kind": {"text": {"_0": {"text": "Welcome", "style": {}}}},
                "frame": {"x": 96, "y": 54, "width": 1728, "height": 300},
                "rotation": 0, "opacity": 1, "isHidden": false, "isLocked": false, "slot": {"heading": {}}}],
    "overrides": {},
    "notes": "",
    "isSkippedInPresent": false,
    "guides": []})";

MediaRef picture()
{
    return MediaRef{
            u"3f5a"_s.repeated(16),
            u"sunrise.jpg"_s,
            MediaRef::MediaType::Image,
            PixelSize{3840, 2160},
            std::nullopt};
}

// A slide with every field set to something other than its default.
Slide fullSlide()
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::text(TextContent{
            u"Welcome"_s,
            u"Glad you came"_s,
            u"9:30"_s,
            ImageFill{picture(), MediaFit::Contain}});
    slide.layout = SlideLayout::custom(LayoutID::titleLeft());
    slide.background = Background{Background::Fill{RGBAColor{0.1, 0.2, 0.3, 1}}, Background::defaultDim()};

    Layer heading;
    heading.id = ModelID<Layer>::generate();
    heading.name = u"Heading"_s;
    TextStyle style;
    style.fontSize = 72;
    heading.kind = Layer::Kind::text(TextLayer{u"Welcome"_s, style});
    heading.frame = SlideRect{96, 54, 1728, 300};
    heading.rotation = 4.5;
    heading.opacity = 0.8;
    heading.slot = ContentSlot::heading();

    Layer box;
    box.id = ModelID<Layer>::generate();
    box.name = u"Box"_s;
    ShapeLayer shape;
    shape.shape = ShapeLayer::Shape::Ellipse;
    shape.fill = RGBAColor::white();
    box.kind = Layer::Kind::shape(shape);
    box.frame = SlideRect{0, 0, 100, 100};
    box.isHidden = true;
    box.isLocked = true;
    slide.layers = {heading, box};

    slide.overrides.textColor = RGBAColor{1, 0, 0, 1};
    slide.overrides.legibility = LegibilityTreatment::Scrim;
    slide.transition = TransitionSettings::crossfade(0.75);
    slide.notes = u"Pause here."_s;
    slide.isSkippedInPresent = true;
    slide.guides = {SlideGuide{ModelID<SlideGuide>::generate(), SlideGuide::Axis::Vertical, 960}};
    return slide;
}

TEST(Slide, RoundTripsEveryField)
{
    const Slide slide = fullSlide();
    const QJsonObject written = test::roundTrip(slide);
    const QStringList keys = {
            u"background"_s,
            u"content"_s,
            u"guides"_s,
            u"id"_s,
            u"isSkippedInPresent"_s,
            u"layers"_s,
            u"layout"_s,
            u"notes"_s,
            u"overrides"_s,
            u"transition"_s};
    EXPECT_EQ(written.keys(), keys);
    EXPECT_EQ(written.value(u"layout"), jsonObject(R"({"custom":{"basedOn":"text.title.left"}})"));
    EXPECT_EQ(written.value(u"transition"), jsonObject(R"({"kind":"crossfade","duration":0.75})"));
}

TEST(Slide, OptionalMembersAndTheGuidesDefault)
{
    const QJsonObject minimal = jsonObject(kMinimalSlide);
    const struct
    {
        const char* name;
        QJsonObject json;
    } cases[] = {
            {"all members", minimal},
            {"no guides", test::withoutKey(minimal, {u"guides"_s})},
            {"null guides", test::withValue(minimal, {u"guides"_s}, QJsonValue::Null)},
            {"null background and transition",
             test::withValue(
                     test::withValue(minimal, {u"background"_s}, QJsonValue::Null),
                     {u"transition"_s},
                     QJsonValue::Null)},
            {"unknown member", test::withValue(minimal, {u"colour"_s}, u"red"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto slide = decodeJsonValue<Slide>(c.json);
        ASSERT_TRUE(slide.has_value()) << describe(slide.error()).toStdString();
        EXPECT_FALSE(slide->background.has_value());
        EXPECT_FALSE(slide->transition.has_value());
        EXPECT_TRUE(slide->guides.isEmpty());
        // Absent optionals are left out, and the guides are always written.
        EXPECT_EQ(test::roundTrip(*slide), minimal);
    }
}

TEST(Slide, RefusesMalformedSlides)
{
    const QJsonObject minimal = jsonObject(kMinimalSlide);
    const QStringList layer0{u"layers"_s, u"Index 0"_s};
    test::expectDecodeFailures<Slide>({
            {"no id", test::withoutKey(minimal, {u"id"_s}), Kind::KeyNotFound, {u"id"_s}},
            {"no content", test::withoutKey(minimal, {u"content"_s}), Kind::KeyNotFound, {u"content"_s}},
            {"no layout", test::withoutKey(minimal, {u"layout"_s}), Kind::KeyNotFound, {u"layout"_s}},
            {"no layers", test::withoutKey(minimal, {u"layers"_s}), Kind::KeyNotFound, {u"layers"_s}},
            {"no overrides",
             test::withoutKey(minimal, {u"overrides"_s}),
             Kind::KeyNotFound,
             {u"overrides"_s}},
            {"no notes",
             test::withoutKey(minimal, {u"notes"_s}),
             Kind::KeyNotFound,
             {u"notes"_s},
             "No value associated with key \"notes\"."},
            {"no skip flag",
             test::withoutKey(minimal, {u"isSkippedInPresent"_s}),
             Kind::KeyNotFound,
             {u"isSkippedInPresent"_s}},
            {"null notes",
             test::withValue(minimal, {u"notes"_s}, QJsonValue::Null),
             Kind::ValueNotFound,
             {u"notes"_s}},
            {"notes as a number",
             test::withValue(minimal, {u"notes"_s}, 1),
             Kind::TypeMismatch,
             {u"notes"_s}},
            {"skip flag as text",
             test::withValue(minimal, {u"isSkippedInPresent"_s}, u"no"_s),
             Kind::TypeMismatch,
             {u"isSkippedInPresent"_s}},
            {"layers as an object",
             test::withValue(minimal, {u"layers"_s}, QJsonObject()),
             Kind::TypeMismatch,
             {u"layers"_s}},
            {"guides as an object",
             test::withValue(minimal, {u"guides"_s}, QJsonObject()),
             Kind::TypeMismatch,
             {u"guides"_s}},
            {"two layouts",
             test::withValue(minimal, {u"layout"_s}, jsonObject(R"({"named":{"_0":"a"},"themeDefault":{}})")),
             Kind::TypeMismatch,
             {u"layout"_s},
             "Invalid number of keys found, expected one."},
            {"content of no kind",
             test::withValue(minimal, {u"content"_s}, jsonObject(R"({"poem":{}})")),
             Kind::TypeMismatch,
             {u"content"_s},
             "Invalid number of keys found, expected one."},
            {"layer without rotation",
             test::withoutKey(minimal, {u"layers"_s, u"0"_s, u"rotation"_s}),
             Kind::KeyNotFound,
             layer0 + QStringList{u"rotation"_s}},
            {"layer with two kinds",
             test::withValue(minimal, {u"layers"_s, u"0"_s, u"kind"_s, u"image"_s}, QJsonObject()),
             Kind::TypeMismatch,
             layer0 + QStringList{u"kind"_s},
             "Invalid number of keys found, expected one."},
            {"bad override",
             test::withValue(minimal, {u"overrides"_s, u"legibility"_s}, u"Grain"_s),
             Kind::DataCorrupted,
             {u"overrides"_s, u"legibility"_s}},
            {"background without fill",
             test::withValue(minimal, {u"background"_s}, QJsonObject()),
             Kind::KeyNotFound,
             {u"background"_s, u"fill"_s}},
            {"transition without duration",
             test::withValue(minimal, {u"transition"_s}, jsonObject(R"({"kind":"cut"})")),
             Kind::KeyNotFound,
             {u"transition"_s, u"duration"_s}},
            {"guide with a capital axis",
             test::withValue(
                     minimal,
                     {u"guides"_s},
                     QJsonArray{jsonObject(R"({"id":"6F1C2E3A-0000-4000-8000-000000000301",
                                                         "axis":"Horizontal","position":1})")}),
             Kind::DataCorrupted,
             {u"guides"_s, u"Index 0"_s, u"axis"_s}},
            {"empty object", QJsonObject(), Kind::KeyNotFound, {u"id"_s}},
    });
}

TEST(Slide, KindAndEditedFollowTheContent)
{
    const VerseReference john316{BibleBook(u"JHN"_s), 3, 16};
    const auto scripture = [&](const QString& text, const QString& source) {
        return SlideContent::scripture(
                ScriptureContent::make(john316, std::nullopt, TranslationID(u"kjv"_s), text, source));
    };
    const auto song = [](const QStringList& lines, const QStringList& source) {
        return SlideContent::song(SongSlideContent::make(
                ModelID<Song>::generate(),
                ModelID<SongSection>::generate(),
                0,
                u"Verse 1"_s,
                lines,
                source));
    };
    const struct
    {
        const char* name;
        SlideContent content;
        SlideKind kind;
        bool isEdited;
    } cases[] = {
            {"text",
             SlideContent::text(TextContent{u"Retyped"_s, {}, {}, std::nullopt}),
             SlideKind::Text,
             false},
            {"scripture as in the Bible", scripture(u"For God"_s, u"For God"_s), SlideKind::Scripture, false},
            {"scripture retyped", scripture(u"For God so"_s, u"For God"_s), SlideKind::Scripture, true},
            {"song as written", song({u"a"_s}, {u"a"_s}), SlideKind::Song, false},
            {"song with a line dropped",
             song({u"a"_s, u"b"_s}, {u"a"_s, u"b"_s, u""_s}),
             SlideKind::Song,
             true},
            {"media",
             SlideContent::media(MediaContent::image(ImageFill{picture(), MediaFit::Cover})),
             SlideKind::Media,
             false},
            {"blank", SlideContent::blank(), SlideKind::Blank, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slide slide;
        slide.content = c.content;
        EXPECT_EQ(slide.kind(), c.kind);
        EXPECT_EQ(slide.isEdited(), c.isEdited);
    }
}

TEST(Slide, EqualityAndHashTakeEveryField)
{
    const Slide base = fullSlide();
    const struct
    {
        const char* name;
        std::function<void(Slide&)> change;
    } cases[] = {
            {"id",
             [](Slide& s) {
                 s.id = ModelID<Slide>::generate();
             }},
            {"content",
             [](Slide& s) {
                 s.content = SlideContent::blank();
             }},
            {"layout",
             [](Slide& s) {
                 s.layout = SlideLayout::named(LayoutID::titleLeft());
             }},
            {"background",
             [](Slide& s) {
                 s.background.reset();
             }},
            {"layer order",
             [](Slide& s) {
                 s.layers.swapItemsAt(0, 1);
             }},
            {"overrides",
             [](Slide& s) {
                 s.overrides = ThemeOverrides{};
             }},
            {"transition",
             [](Slide& s) {
                 s.transition = TransitionSettings::cut();
             }},
            {"notes",
             [](Slide& s) {
                 s.notes.clear();
             }},
            {"skip flag",
             [](Slide& s) {
                 s.isSkippedInPresent = false;
             }},
            {"guides",
             [](Slide& s) {
                 s.guides.clear();
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slide changed = base;
        c.change(changed);
        EXPECT_NE(changed, base);
        EXPECT_NE(qHash(changed), qHash(base));
    }
}

TEST(Slide, NonFiniteNumbersFailTheWriteAtTheirPath)
{
    const struct
    {
        const char* name;
        std::function<void(Slide&, double)> spoil;
        QStringList path;
    } cases[] = {
            {"layer rotation",
             [](Slide& s, double bad) { s.layers[1].rotation = bad; },
             {u"layers"_s, u"Index 1"_s, u"rotation"_s}},
            {"layer frame",
             [](Slide& s, double bad) { s.layers[0].frame.width = bad; },
             {u"layers"_s, u"Index 0"_s, u"frame"_s, u"width"_s}},
            {"transition",
             [](Slide& s, double bad) { s.transition->duration = bad; },
             {u"transition"_s, u"duration"_s}},
            {"guide",
             [](Slide& s, double bad) { s.guides[0].position = bad; },
             {u"guides"_s, u"Index 0"_s, u"position"_s}},
            {"dim",
             [](Slide& s, double bad) { s.background->dim->strength = bad; },
             {u"background"_s, u"dim"_s, u"strength"_s}},
    };
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Slide slide = fullSlide();
            c.spoil(slide, bad);
            auto written = encodeJson(slide);
            ASSERT_FALSE(written.has_value());
            EXPECT_EQ(written.error().codingPath, c.path)
                    << written.error().codingPath.join(u'/').toStdString();
        }
    }
}

} // namespace
} // namespace qm
