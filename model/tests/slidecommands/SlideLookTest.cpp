/*
 * Checks how the look of a slide, meaning its background, overrides, layout and transition, is
 * captured, written to JSON, read back and pasted onto other slides. The first tests handle
 * SlideLook as a plain value: capture, which slide kinds its layout fits, and what its decoder
 * accepts. The ApplyLook tests then run the command on a presentation built by LookService and
 * compare each slide with one that LookService::restyled worked out beforehand. Layout passes can
 * make new random layer identifiers, so both sides of such a comparison first go through
 * withoutNewLayerIDs. The expected slide has to be taken before the command runs, because restyled
 * reads the presentation as it stands.
 */
#include "model/slidecommands/SlideLook.h"

#include "model/layout/LayoutEngine.h"
#include "model/slidecommands/ApplyLook.h"
#include "model/tests/slidecommands/SlideCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace slidetest;

// All parts but the layout are fixed, so two looks from here differ just where their layouts do.
// Tests rely on that when they compare a captured look with blueLook of the expected layout.
SlideLook blueLook(SlideLayout layout)
{
    ThemeOverrides overrides;
    overrides.textColor = RGBAColor::white();
    overrides.accentColor = RGBAColor{1, 0.8, 0, 1};
    return {Background::color(RGBAColor{0, 0, 0.5, 1}),
            overrides,
            std::move(layout),
            TransitionSettings::crossfade(0.5)};
}

// Each call generates new song and section identifiers, so the results of two calls are not equal.
SongSlideContent lyrics()
{
    return SongSlideContent::make(
            ModelID<Song>::generate(),
            ModelID<SongSection>::generate(),
            0,
            u"Verse 1"_s,
            {u"Amazing grace"_s, u"how sweet the sound"_s});
}

// The slide with the identifiers of layers made since `before` cleared: a rebuilt
// layout gives a slot it did not have before a fresh identifier.
Slide withoutNewLayerIDs(Slide slide, const Slide& before)
{
    // Identifiers that were there before are kept, so a comparison still notices when an existing
    // layer is lost or gets another identity.
    QSet<ModelID<Layer>> old;
    for (const Layer& layer : before.layers) {
        old.insert(layer.id);
    }
    for (Layer& layer : slide.layers) {
        if (!old.contains(layer.id)) {
            // New layers on both sides end up with the same default identifier. Their order,
            // frames and contents are still compared.
            layer.id = {};
        }
    }
    return slide;
}

// A slide with the given content and layout whose layers the layout engine made, plus
// one free layer of the operator's.
Slide laidOut(
        const QString& label,
        SlideContent content,
        SlideLayout layout,
        const Presentation& presentation)
{
    Slide slide = labelled(label, std::move(content));
    // Content, layout and the free layer are all set before the engine is called, because the
    // engine is handed the slide itself and its result replaces the whole layer list.
    slide.layout = std::move(layout);
    slide.layers = {textLayerOf(u"Caption"_s)};
    slide.layers = LayoutEngine::layers(slide, presentation);
    return slide;
}

// Capture turns a custom layout into the one it was based on: custom based on bodyTop becomes the
// named bodyTop, and custom without a base becomes the theme default. Named and default layouts
// come through as they are.
TEST(SlideLookTest, CaptureNeverKeepsACustomLayout)
{
    const struct
    {
        const char* name;
        SlideLayout slide;
        SlideLayout captured;
    } cases[] = {
            {"custom based on a layout",
             SlideLayout::custom(LayoutID::bodyTop()),
             SlideLayout::named(LayoutID::bodyTop())},
            {"custom based on nothing", SlideLayout::custom(), SlideLayout::themeDefault()},
            {"named", SlideLayout::named(LayoutID::lowerThird()), SlideLayout::named(LayoutID::lowerThird())},
            {"theme default", SlideLayout::themeDefault(), SlideLayout::themeDefault()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slide slide = labelled(u"A"_s);
        const SlideLook look = blueLook(c.slide);
        // The four parts are set one by one instead of through ApplyLook, so capture is tested
        // apart from the command, and the slide can carry a custom layout, which the command would
        // not give it.
        slide.background = look.background;
        slide.overrides = look.overrides;
        slide.transition = look.transition;
        slide.layout = c.slide;
        // The expected look differs from the slide's own at most in its layout, so this also shows
        // that background, overrides and transition are captured unchanged.
        EXPECT_EQ(SlideLook::of(slide), blueLook(c.captured));
    }
    // Absent stays absent.
    EXPECT_EQ(
            SlideLook::of(labelled(u"B"_s)),
            (SlideLook{std::nullopt, {}, SlideLayout::themeDefault(), std::nullopt}));
}

// A named layout fits the kind of slide it was made for, while the theme default fits all kinds.
// An unknown identifier fits none, and neither does a custom layout, even when its base would fit
// text slides.
TEST(SlideLookTest, WhichKindsALayoutFits)
{
    const struct
    {
        const char* name;
        SlideLayout layout;
        QList<SlideKind> fits;
    } cases[] = {
            {"theme default fits all",
             SlideLayout::themeDefault(),
             {SlideKind::Text, SlideKind::Scripture, SlideKind::Song, SlideKind::Media, SlideKind::Blank}},
            {"a text layout", SlideLayout::named(LayoutID::titleCentered()), {SlideKind::Text}},
            {"a scripture layout", SlideLayout::named(LayoutID::referenceAbove()), {SlideKind::Scripture}},
            {"a song layout", SlideLayout::named(LayoutID::lyricsWithSectionLabel()), {SlideKind::Song}},
            {"a media layout", SlideLayout::named(LayoutID::framed()), {SlideKind::Media}},
            {"a layout nobody has", SlideLayout::named(LayoutID(u"text.nowhere"_s)), {}},
            {"custom never fits", SlideLayout::custom(LayoutID::titleCentered()), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SlideLook look = blueLook(c.layout);
        // Going through all kinds also checks the negative side: a kind that is not in the list
        // must be refused, and an empty list means refused for every kind.
        for (const SlideKind kind : allSlideKinds()) {
            EXPECT_EQ(look.layoutApplies(kind), c.fits.contains(kind)) << text(rawText(kind));
        }
    }
}

TEST(SlideLookTest, JsonRoundTripAndShape)
{
    const SlideLook look = blueLook(SlideLayout::named(LayoutID::bodyTop()));
    const QJsonValue json = encodeJsonValue(look).value();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and does not show
    // the order in which they were written.
    EXPECT_EQ(
            json.toObject().keys(),
            (QStringList{u"background"_s, u"layout"_s, u"overrides"_s, u"transition"_s}));
    EXPECT_EQ(decodeJsonValue<SlideLook>(json), look);

    const SlideLook bare{std::nullopt, {}, SlideLayout::themeDefault(), std::nullopt};
    // An absent background or transition leaves its key out instead of writing null. Layout and
    // overrides are written even when they hold nothing but defaults, because the decoder requires
    // both keys.
    EXPECT_EQ(encodeJsonValue(bare).value().toObject().keys(), (QStringList{u"layout"_s, u"overrides"_s}));
    EXPECT_EQ(decodeJsonValue<SlideLook>(encodeJsonValue(bare).value()), bare);
    EXPECT_EQ(SlideLook::pasteboardType(), u"com.marrowvale.quillmere.slide-look"_s);
}

// Overrides and layout must be present; background and transition may be missing or null, and
// unknown keys are ignored. A missing key, a null and a value of the wrong form give different
// error kinds. A custom layout is accepted here although capture never produces one; it is
// layoutApplies that later keeps it off slides.
TEST(SlideLookTest, ReadsClipboardJsonStrictly)
{
    using Kind = DecodingError::Kind;
    const SlideLook bare{std::nullopt, {}, SlideLayout::themeDefault(), std::nullopt};
    const struct
    {
        const char* name;
        const char* json;
        // Holds the expected result for input that must decode; without a value the input must
        // fail, and the kind and path below apply.
        std::optional<SlideLook> look;
        Kind kind = Kind::DataCorrupted;
        // Left empty, the path is not checked, as in the case of 1e999, which is beyond the
        // largest double (about 1.8e308) and where only the error kind is compared.
        QStringList path = {};
    } cases[] = {
            {"only the required keys", R"({"overrides": {}, "layout": {"themeDefault": {}}})", bare},
            {"nulls and other keys",
             R"({"overrides": {}, "layout": {"themeDefault": {}}, "background": null,
              "transition": null, "from": "elsewhere"})",
             bare},
            {"a custom layout reads as it is",
             R"({"overrides": {}, "layout": {"custom": {"basedOn": "text.body.top"}}})",
             SlideLook{std::nullopt, {}, SlideLayout::custom(LayoutID::bodyTop()), std::nullopt}},
            {"no layout", R"({"overrides": {}})", std::nullopt, Kind::KeyNotFound},
            {"no overrides", R"({"layout": {"themeDefault": {}}})", std::nullopt, Kind::KeyNotFound},
            {"a null layout",
             R"({"overrides": {}, "layout": null})",
             std::nullopt,
             Kind::ValueNotFound,
             {u"layout"_s}},
            {"overrides of the wrong form",
             R"({"overrides": [], "layout": {"themeDefault": {}}})",
             std::nullopt,
             Kind::TypeMismatch,
             {u"overrides"_s}},
            {"a transition of the wrong form",
             R"({"overrides": {}, "layout": {"themeDefault": {}}, "transition": 1})",
             std::nullopt,
             Kind::TypeMismatch,
             {u"transition"_s}},
            {"not an object", R"([1, 2])", std::nullopt, Kind::TypeMismatch},
            {"an overflowing number",
             R"({"overrides": {}, "layout": {"themeDefault": {}},
              "transition": {"kind": "crossfade", "duration": 1e999}})",
             std::nullopt,
             Kind::DataCorrupted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded<SlideLook> read = decodeJson<SlideLook>(QByteArray(c.json));
        if (c.look) {
            EXPECT_EQ(read, *c.look);
            continue;
        }
        // An assertion rather than an expectation, because error() may only be read when there is
        // no value.
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind);
        if (!c.path.isEmpty()) {
            EXPECT_EQ(read.error().codingPath, c.path);
        }
    }
}

// Numbers JSON text cannot hold may still arrive in a JSON value built in memory.
TEST(SlideLookTest, RefusesNumbersThatAreNotFinite)
{
    const QJsonObject json{
            {u"overrides"_s, QJsonObject{}},
            {u"layout"_s, QJsonObject{{u"themeDefault"_s, QJsonObject{}}}},
            {u"transition"_s, QJsonObject{{u"kind"_s, u"crossfade"_s}, {u"duration"_s, kNaN}}}};
    const Decoded<SlideLook> read = decodeJsonValue<SlideLook>(json);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().kind, DecodingError::Kind::DataCorrupted);
    // The path runs from the outer key to the inner one, so the error names the number itself and
    // not just the transition around it.
    EXPECT_EQ(read.error().codingPath, (QStringList{u"transition"_s, u"duration"_s}));
}

// A presentation with one slide for each way a look's layout can meet a slide: wrong kind, other
// layout, same layout, custom layout and blank. Slides are remembered by identifier because the
// presentation holds its own copies, which the command edits.
struct LookService
{
    Presentation presentation = presentationOf({});
    ModelID<Slide> song;
    ModelID<Slide> bodyTop;
    ModelID<Slide> titled; // text, named "text.title.centered"
    ModelID<Slide> custom; // text, custom based on "text.title.centered"
    ModelID<Slide> blank;

    LookService()
    {
        const Slide songSlide =
                laidOut(u"S"_s,
                        SlideContent::song(lyrics()),
                        SlideLayout::named(LayoutID::lyricsOnly()),
                        presentation);
        const SlideContent words = SlideContent::text({u"Welcome"_s, u"Body"_s, u"Footer"_s, std::nullopt});
        Slide bodyTopSlide = laidOut(u"T"_s, words, SlideLayout::named(LayoutID::bodyTop()), presentation);
        // This slide gets its own background, transition and legibility, so a test can tell
        // whether a look replaces or clears them instead of merging with them.
        bodyTopSlide.background = Background::color(RGBAColor::black());
        bodyTopSlide.transition = TransitionSettings::cut();
        bodyTopSlide.overrides.legibility = LegibilityTreatment::Scrim;
        const Slide titledSlide =
                laidOut(u"U"_s, words, SlideLayout::named(LayoutID::titleCentered()), presentation);
        Slide customSlide =
                laidOut(u"V"_s, words, SlideLayout::named(LayoutID::titleCentered()), presentation);
        // Set after the layers were made: the slide has the layers of titleCentered but calls its
        // layout custom, so a look naming titleCentered still counts as a change.
        customSlide.layout = SlideLayout::custom(LayoutID::titleCentered());
        // Moving one layer by 40 makes the stored layers differ from those laidOut produced, as on
        // a slide arranged by hand.
        customSlide.layers[0].frame.x += 40;
        Slide blankSlide = labelled(u"B"_s, SlideContent::blank());
        // A custom layout without a base and a single shape, so that even the theme default is a
        // change for this slide.
        blankSlide.layout = SlideLayout::custom();
        blankSlide.layers = {shapeLayerOf()};
        // The slides are copied in here, so all changes to them have to come before. Two sit
        // inside a group and three at the top level, which makes the command find slides in both
        // places.
        presentation.nodes = {
                SlideNode{group(u"G"_s, {songSlide, bodyTopSlide})},
                SlideNode{titledSlide},
                SlideNode{customSlide},
                SlideNode{blankSlide}};
        song = songSlide.id;
        bodyTop = bodyTopSlide.id;
        titled = titledSlide.id;
        custom = customSlide.id;
        blank = blankSlide.id;
    }

    // What the slide should be after the look: the look's background, overrides and
    // transition, the given layout and layers, everything else as before.
    [[nodiscard]] Slide restyled(const ModelID<Slide>& id, const SlideLook& look, bool relaid) const
    {
        Slide slide = slideWithID(presentation, id);
        if (relaid) {
            // The layout is set before the engine is called, since the engine receives the slide
            // and has to see the new layout. With relaid false, layout and layers both stay as
            // they were.
            slide.layout = look.layout;
            slide.layers = LayoutEngine::layers(slide, presentation);
        }
        slide.background = look.background;
        slide.overrides = look.overrides;
        slide.transition = look.transition;
        return slide;
    }
};

// Background, overrides and transition go onto every slide, but the layout only where it fits the
// kind and differs from the present one. The titled slide already has titleCentered, so its layers
// are not remade, while the slide that is custom based on titleCentered is laid out again.
TEST(ApplyLookTest, GivesTheLayoutOnlyWhereItFits)
{
    const SlideLook named = blueLook(SlideLayout::named(LayoutID::titleCentered()));
    const SlideLook themeDefault = blueLook(SlideLayout::themeDefault());
    const SlideLook custom = blueLook(SlideLayout::custom(LayoutID::bodyCentered()));
    // Has no background or transition and names the layout bodyTop already has, so the case using
    // it shows the slide's own values being removed with the layers left alone.
    const SlideLook bare{std::nullopt, {}, SlideLayout::named(LayoutID::bodyTop()), std::nullopt};
    const struct
    {
        const char* name;
        SlideLook look;
        // A pointer to a member, because the identifiers exist only once the loop has built a
        // service for the case.
        ModelID<Slide> LookService::*slide;
        bool relaid;
    } cases[] = {
            {"a song slide keeps its layout and layers", named, &LookService::song, false},
            {"a text slide takes a text layout", named, &LookService::bodyTop, true},
            {"the same layout leaves the layers exactly", named, &LookService::titled, false},
            {"custom based on the look's layout still changes", named, &LookService::custom, true},
            {"theme default onto a blank slide", themeDefault, &LookService::blank, true},
            {"a named layout leaves a blank slide's alone", named, &LookService::blank, false},
            {"a custom layout from JSON never applies", custom, &LookService::bodyTop, false},
            {"without background and transition the slide's own go", bare, &LookService::bodyTop, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case, since the command changes the presentation.
        LookService service;
        const ModelID<Slide> id = service.*c.slide;
        // Copied before the command runs; it tells which layer identifiers are old and is compared
        // with the layers afterwards.
        const Slide before = slideWithID(service.presentation, id);
        const Slide expected = withoutNewLayerIDs(service.restyled(id, c.look, c.relaid), before);
        const ApplyLook command(c.look, QList{id});
        EXPECT_EQ(command.name(), u"Paste Style"_s);

        const PresentationEditResult result = applied(command, service.presentation);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, changeOf(id));
        const Slide after = slideWithID(service.presentation, id);
        EXPECT_EQ(withoutNewLayerIDs(after, before), expected);
        if (!c.relaid) {
            // Compared without clearing identifiers: where the layout is not applied, the layers
            // must be the very same ones.
            EXPECT_EQ(after.layers, before.layers);
        }
    }
}

// One command covers three outcomes: the song slide refuses the text layout, bodyTop is laid out
// again, and titled already has the layout. All three are reported, and the song slide, listed
// twice, is reported once.
TEST(ApplyLookTest, RestylesEveryListedSlideAndReportsThemAll)
{
    LookService service;
    const SlideLook look = blueLook(SlideLayout::named(LayoutID::titleCentered()));
    const Slide song = service.restyled(service.song, look, false);
    const Slide textBefore = slideWithID(service.presentation, service.bodyTop);
    // Only this slide is laid out again, so only here are new layer identifiers cleared; the other
    // two are compared exactly.
    const Slide text = withoutNewLayerIDs(service.restyled(service.bodyTop, look, true), textBefore);
    const Slide titled = service.restyled(service.titled, look, false);

    const PresentationEditResult result =
            applied(ApplyLook(look, QList{service.song, service.bodyTop, service.titled, service.song}),
                    service.presentation);
    ASSERT_TRUE(result.has_value());
    PresentationChange expected;
    expected.slideIDs = {service.song, service.bodyTop, service.titled};
    EXPECT_EQ(*result, expected);
    EXPECT_EQ(slideWithID(service.presentation, service.song), song);
    EXPECT_EQ(withoutNewLayerIDs(slideWithID(service.presentation, service.bodyTop), textBefore), text);
    EXPECT_EQ(slideWithID(service.presentation, service.titled), titled);
}

// An empty list, a number that cannot be saved and a missing slide are each refused as a whole,
// before any slide is touched.
TEST(ApplyLookTest, RefusesBeforeRestylingAnySlide)
{
    const LookService service;
    SlideLook unsavable = blueLook(SlideLayout::themeDefault());
    // The look is valid in its layout, so the NaN duration alone causes the refusal, and the error
    // names the field as transition.duration.
    unsavable.transition = TransitionSettings::crossfade(kNaN);
    const struct
    {
        const char* name;
        SlideLook look;
        QList<ModelID<Slide>> slides;
        PresentationEditError error;
    } cases[] = {
            {"no slides",
             blueLook(SlideLayout::themeDefault()),
             {},
             PresentationEditError::nothingToChange()},
            {"a number that could not be saved",
             unsavable,
             {service.song},
             PresentationEditError::valueOutOfRange(u"transition.duration"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(ApplyLook(c.look, c.slides), service.presentation, c.error);
    }

    // The set's order follows the random identifiers: over several rounds the deleted
    // slide comes after slides that would be restyled first.
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        const LookService fresh;
        // Generated but never put into the presentation. If all orders of the five identifiers are
        // equally likely, it comes first with chance 1/5, so 16 rounds in which it always comes
        // first are next to impossible.
        const ModelID<Slide> gone = ModelID<Slide>::generate();
        expectRefused(
                ApplyLook(
                        blueLook(SlideLayout::named(LayoutID::titleCentered())),
                        QList{fresh.song, fresh.bodyTop, gone, fresh.titled, fresh.blank}),
                fresh.presentation,
                PresentationEditError::slideNotFound(gone));
    }
}

} // namespace
} // namespace qm
