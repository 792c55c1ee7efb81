/*
 * Checks that a slide taken from one presentation to another goes on looking as it did.
 * keepingLook receives the slide and, for source and destination, the presentation and an optional
 * group theme. It returns a slide on which the values that would change are now set directly:
 * fonts, colours, effect and legibility in the overrides, background, transition and layout on the
 * slide, and the heading case on its text layers. The tests run from slides that need no change,
 * through one where every theme value changes, to the exceptions for layout and heading case.
 */
#include "model/slideadding/LookKeeping.h"

#include "model/styling/StyleResolution.h"
#include "model/tests/slideadding/SlideAddingTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace addingtest;

// Without a letterCase the layer leaves the case to the theme. Each call generates a new id, so
// two layers built alike are unequal until their ids are matched.
Layer textLayer(const ContentSlot& slot, std::optional<TextStyle::LetterCase> letterCase = std::nullopt)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    TextStyle style;
    style.letterCase = letterCase;
    layer.kind = Layer::Kind::text(TextLayer{u"Words"_s, style});
    layer.slot = slot;
    return layer;
}

Slide headedSlide()
{
    Slide slide = textSlide(u"Welcome"_s);
    // Heading at index 0 and body at index 1: the tests below address the layers by these
    // positions.
    slide.layers = {textLayer(ContentSlot::heading()), textLayer(ContentSlot::body())};
    return slide;
}

Presentation themedBy(const Theme& theme)
{
    Presentation presentation = presentationOf({});
    // themeID refers to an entry in themes, so both are set from the same theme.
    presentation.themes = {theme};
    presentation.themeID = theme.id;
    return presentation;
}

// nullopt stands for two things: a text layer that sets no case, and a layer that is not text at
// all.
std::optional<TextStyle::LetterCase> letterCaseOf(const Layer& layer)
{
    const TextLayer* text = layer.kind.as<TextLayer>();
    return text ? text->style.letterCase : std::nullopt;
}

// Everything that draws the slide, its heading case left out: that one the layers carry.
void expectSameLook(const ResolvedSlideStyle& actual, const ResolvedSlideStyle& expected)
{
    // Just the value of each entry is compared, since a value set on the slide and one supplied by
    // a theme have to draw alike, wherever they come from.
    EXPECT_EQ(actual.headingFont.value, expected.headingFont.value);
    EXPECT_EQ(actual.bodyFont.value, expected.bodyFont.value);
    EXPECT_EQ(actual.textColor.value, expected.textColor.value);
    EXPECT_EQ(actual.accentColor.value, expected.accentColor.value);
    EXPECT_EQ(actual.textEffect.value, expected.textEffect.value);
    EXPECT_EQ(actual.legibility.value, expected.legibility.value);
    EXPECT_EQ(actual.background.value, expected.background.value);
    EXPECT_EQ(actual.transition.value, expected.transition.value);
    EXPECT_EQ(actual.layout.value, expected.layout.value);
}

// What counts is the resulting look, not where it comes from. A theme that reached the slide
// through its group and one that covers the whole destination need nothing written if their values
// agree.
TEST(LookKeepingTest, SlideThatWouldLookTheSameIsReturnedUnchanged)
{
    const Theme contrast = contrastingTheme();
    Presentation withGroupTheme = presentationOf({});
    withGroupTheme.themes = {contrast};
    const Presentation themedAlike = themedBy(contrast);
    Theme renamed = contrast;
    // Id and name differ while the style values are equal, so comparing themes by identity would
    // report a change that nobody can see.
    renamed.id = ModelID<Theme>::generate();
    renamed.name = u"Same look, other name"_s;
    const Presentation themedByCopy = themedBy(renamed);
    const Presentation clean = presentationOf({});

    const struct
    {
        const char* name;
        // The table holds references, so the presentations have to be declared before it and
        // outlive the loop.
        const Presentation& source;
        // An id that the presentation does not list acts like no group theme, as the last case
        // shows.
        std::optional<ModelID<Theme>> sourceGroupTheme;
        const Presentation& destination;
        std::optional<ModelID<Theme>> destinationGroupTheme;
    } cases[] = {
            {"same presentation and group theme", withGroupTheme, contrast.id, withGroupTheme, contrast.id},
            {"group theme to presentation theme", withGroupTheme, contrast.id, themedAlike, std::nullopt},
            {"to an equal theme under another identifier",
             themedAlike,
             std::nullopt,
             themedByCopy,
             std::nullopt},
            {"clean to clean", clean, std::nullopt, clean, std::nullopt},
            {"missing group theme falls back alike", clean, ModelID<Theme>::generate(), clean, std::nullopt},
    };
    const Slide slide = headedSlide();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
                LookKeeping::keepingLook(
                        slide,
                        c.source,
                        c.sourceGroupTheme,
                        c.destination,
                        c.destinationGroupTheme),
                slide);
    }
}

TEST(LookKeepingTest, EveryThemeValueThatWouldChangeBecomesTheSlidesOwn)
{
    const Theme contrast = contrastingTheme();
    const Presentation source = themedBy(contrast);
    const Presentation destination = presentationOf({});
    const Slide slide = headedSlide();

    const Slide kept = LookKeeping::keepingLook(slide, source, std::nullopt, destination, std::nullopt);

    EXPECT_EQ(kept.overrides.headingFont, contrast.headingFont);
    EXPECT_EQ(kept.overrides.bodyFont, contrast.text.bodyFont) << "the text kind's own body font";
    EXPECT_EQ(kept.overrides.textColor, contrast.textColor);
    EXPECT_EQ(kept.overrides.accentColor, contrast.accentColor);
    EXPECT_EQ(kept.overrides.textEffect, contrast.textEffect);
    EXPECT_EQ(kept.overrides.legibility, contrast.legibility);
    EXPECT_EQ(kept.background, contrast.background);
    EXPECT_EQ(kept.transition, contrast.transition);
    // The slide followed the default layout of its theme, which would mean another layout at the
    // destination. Naming the layout pins the one the source theme had picked.
    EXPECT_EQ(kept.layout, SlideLayout::named(contrast.text.layout));
    // The heading case is written to the layer itself, because the other overrides do not carry
    // it. The body layer stays unset.
    EXPECT_EQ(letterCaseOf(kept.layers.at(0)), TextStyle::LetterCase::Uppercase);
    EXPECT_EQ(letterCaseOf(kept.layers.at(1)), std::nullopt) << "body text keeps following";

    // The result is still the same slide: its id, the number and order of its layers and their ids
    // stay.
    EXPECT_EQ(kept.id, slide.id);
    ASSERT_EQ(kept.layers.size(), slide.layers.size());
    for (qsizetype i = 0; i < kept.layers.size(); ++i) {
        EXPECT_EQ(kept.layers.at(i).id, slide.layers.at(i).id);
    }
    // Closes the circle: the kept slide resolved at the destination has to match the original
    // resolved at its source. This would also catch a value that was copied correctly but not used
    // in resolving.
    expectSameLook(
            StyleResolution::resolveWithGroupTheme(kept, std::nullopt, destination),
            StyleResolution::resolveWithGroupTheme(slide, std::nullopt, source));
}

TEST(LookKeepingTest, OnlyValuesThatDifferAreWritten)
{
    Theme translucent = BuiltInThemes::clean();
    translucent.id = ModelID<Theme>::generate();
    // Nothing but the alpha changes, so a comparison of red, green and blue alone would miss it.
    translucent.textColor.alpha = 0.5;
    Presentation withDefault = presentationOf({});
    // This transition comes from the presentation and not from a theme, and has to be kept as
    // well.
    withDefault.defaultTransition = TransitionSettings::cut();

    const Slide slide = headedSlide();
    const Presentation clean = presentationOf({});

    // Each expected slide differs from the original in a single field, so comparing whole slides
    // also shows that nothing else was written.
    Slide alphaOnly = slide;
    alphaOnly.overrides.textColor = translucent.textColor;
    Slide transitionOnly = slide;
    transitionOnly.transition = TransitionSettings::cut();

    const struct
    {
        const char* name;
        Presentation source;
        Slide expected;
    } cases[] = {
            {"colours differing only in alpha", themedBy(translucent), alphaOnly},
            {"the presentation's default transition", withDefault, transitionOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LookKeeping::keepingLook(slide, c.source, std::nullopt, clean, std::nullopt), c.expected);
    }
}

TEST(LookKeepingTest, ValuesTheSlideSetsItselfStay)
{
    Slide slide = headedSlide();
    // The overrides are filled by position, so their order has to follow the members of the
    // struct.
    slide.overrides = {
            FontChoice{u"Inter"_s, FontWeight::thin()},
            FontChoice{u"Inter"_s, FontWeight::bold()},
            RGBAColor{0.5, 0.5, 0.5, 1},
            RGBAColor{0.2, 0.4, 0.6, 1},
            TextEffect::softShadow(),
            LegibilityTreatment::Plain,
    };
    slide.background = Background::color({0, 0.5, 0, 1});
    slide.transition = TransitionSettings::crossfade(2);
    slide.layout = SlideLayout::named(LayoutID::bodyTop());

    const Slide kept = LookKeeping::keepingLook(
            slide,
            themedBy(contrastingTheme()),
            std::nullopt,
            presentationOf({}),
            std::nullopt);

    // The heading case is the one value this slide leaves open, so it is still taken from the
    // source theme. The id is copied because textLayer generates a new one.
    Slide expected = slide;
    expected.layers[0] = textLayer(ContentSlot::heading(), TextStyle::LetterCase::Uppercase);
    expected.layers[0].id = slide.layers.at(0).id;
    EXPECT_EQ(kept, expected);
}

TEST(LookKeepingTest, LayoutFollowsTheSourceOnlyWhereTheThemePickedIt)
{
    const Theme contrast = contrastingTheme();
    Theme sameLayout = BuiltInThemes::clean();
    sameLayout.id = ModelID<Theme>::generate();
    // The clean theme with the layout of the contrasting one: other values still differ, but the
    // default layout means the same on both sides and can stay a default.
    sameLayout.text.layout = contrast.text.layout;

    // A layout is written just where it depended on the source theme. That holds for the theme
    // default, which becomes named, and for a custom layout without a base, which stays custom and
    // gains the base. A layout that already names its own, or a blank slide, is left alone.
    const struct
    {
        const char* name;
        SlideContent content;
        SlideLayout layout;
        const Theme& destinationTheme;
        SlideLayout expected;
    } cases[] = {
            {"theme default becomes named",
             SlideContent::text({}),
             SlideLayout::themeDefault(),
             BuiltInThemes::clean(),
             SlideLayout::named(contrast.text.layout)},
            {"custom from the default records its base",
             SlideContent::text({}),
             SlideLayout::custom(),
             BuiltInThemes::clean(),
             SlideLayout::custom(contrast.text.layout)},
            {"custom with a base stays",
             SlideContent::text({}),
             SlideLayout::custom(LayoutID::lowerThird()),
             BuiltInThemes::clean(),
             SlideLayout::custom(LayoutID::lowerThird())},
            {"named stays",
             SlideContent::text({}),
             SlideLayout::named(LayoutID::bodyBottom()),
             BuiltInThemes::clean(),
             SlideLayout::named(LayoutID::bodyBottom())},
            {"both themes pick the same layout",
             SlideContent::text({}),
             SlideLayout::themeDefault(),
             sameLayout,
             SlideLayout::themeDefault()},
            {"a blank slide has no layout to keep",
             SlideContent::blank(),
             SlideLayout::themeDefault(),
             BuiltInThemes::clean(),
             SlideLayout::themeDefault()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slide slide = textSlide({});
        slide.content = c.content;
        slide.layout = c.layout;
        // The source theme is the same in each case, so the outcome depends on the slide's content
        // and layout and on the destination theme.
        const Slide kept = LookKeeping::keepingLook(
                slide,
                themedBy(contrast),
                std::nullopt,
                themedBy(c.destinationTheme),
                std::nullopt);
        EXPECT_EQ(kept.layout, c.expected);
    }
}

TEST(LookKeepingTest, HeadingCaseGoesOnlyToHeadingTextThatSetsNone)
{
    // Sits in a heading slot but has no text style that could hold a letter case, so it has to
    // come back unchanged.
    Layer headingImage;
    headingImage.id = ModelID<Layer>::generate();
    headingImage.kind = Layer::Kind::image(ImageLayer{});
    headingImage.slot = ContentSlot::heading();
    Layer userText = textLayer(ContentSlot::heading());
    // Built as a heading and then taken out of its slot, which shows that the slot decides and not
    // the text.
    userText.slot = std::nullopt;

    const struct
    {
        const char* name;
        Layer layer;
        std::optional<TextStyle::LetterCase> expected;
    } cases[] = {
            {"heading text", textLayer(ContentSlot::heading()), TextStyle::LetterCase::Uppercase},
            {"section label text", textLayer(ContentSlot::sectionLabel()), TextStyle::LetterCase::Uppercase},
            {"heading text with its own case",
             textLayer(ContentSlot::heading(), TextStyle::LetterCase::Lowercase),
             TextStyle::LetterCase::Lowercase},
            {"body text", textLayer(ContentSlot::body()), std::nullopt},
            {"lyrics text", textLayer(ContentSlot::lyrics()), std::nullopt},
            {"user text without slot", userText, std::nullopt},
    };
    Slide slide = textSlide(u"Welcome"_s);
    // The image goes in first, so the layer of case i is found at i + 1. This relies on textSlide
    // giving a slide without layers.
    slide.layers.append(headingImage);
    for (const auto& c : cases) {
        slide.layers.append(c.layer);
    }

    const Slide kept = LookKeeping::keepingLook(
            slide,
            themedBy(contrastingTheme()),
            std::nullopt,
            presentationOf({}),
            std::nullopt);

    // A different number of layers has to stop the test here, before the loop reads them by index.
    ASSERT_EQ(kept.layers.size(), slide.layers.size());
    EXPECT_EQ(kept.layers.at(0), headingImage);
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Layer& layer = kept.layers.at(i + 1);
        EXPECT_EQ(letterCaseOf(layer), cases[i].expected);
        Layer withoutCase = layer;
        // Puts the case back to what it was before, so that the comparison of whole layers covers
        // everything else, id and slot included. The pointer is used unchecked, so each case in
        // the table has to be a text layer.
        withoutCase.kind.as<TextLayer>()->style.letterCase = letterCaseOf(cases[i].layer);
        EXPECT_EQ(withoutCase, cases[i].layer) << "nothing else changes";
    }
}

} // namespace
} // namespace qm
