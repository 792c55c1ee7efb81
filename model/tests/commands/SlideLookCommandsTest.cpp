/*
 * Checks the commands that change how a slide looks, which are its background, transition and
 * theme overrides, along with the command that hands a single property back to the theme on
 * several slides. The ThemeProperty tests come first because the reset command builds on them:
 * they fix the order, names and titles of the properties and what counts as a slide's own value.
 * The command tests then edit a copy of a slide into the expected state, apply the command and
 * compare, also looking at slides that must stay as they were. Resetting the layout differs from
 * the other resets, since the command also rebuilds the slide's layers from the theme in effect
 * for that slide.
 */
#include "model/commands/ResetThemeOverride.h"
#include "model/commands/SetSlideBackground.h"
#include "model/commands/SetSlideOverrides.h"
#include "model/commands/SetSlideTransition.h"
#include "model/commands/ThemeProperty.h"
#include "model/layout/LayoutEngine.h"
#include "model/styling/BuiltInThemes.h"
#include "model/tests/commands/CommandsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace test;

Background blueBackground()
{
    Background background = Background::color(RGBAColor{0, 0, 0.5, 1});
    // The dim is filled in so that a nested value takes part in the comparisons, and so that a
    // later test can write a bad strength into it.
    background.dim = Background::defaultDim();
    return background;
}

// Fills three of the six overrides and leaves the body font, accent color and text effect unset.
// The tests rely on both halves: one adds the missing three to reach a full set, another expects
// an earlier body font to vanish when these overrides replace it.
ThemeOverrides someOverrides()
{
    ThemeOverrides overrides;
    overrides.headingFont = FontChoice{u"Source Serif 4"_s, FontWeight::regular()};
    overrides.textColor = RGBAColor::white();
    overrides.legibility = LegibilityTreatment::Scrim;
    return overrides;
}

// Takes the slide by value and blanks the layer identifiers in that copy. Laying out a slide twice
// gives new generated layers different identifiers, so without this two equal results would
// compare as different.
Slide withoutIDs(Slide slide)
{
    for (Layer& layer : slide.layers) {
        layer.id = ModelID<Layer>();
    }
    return slide;
}

TEST(ThemePropertyTest, RawValuesTitlesAndJson)
{
    const struct
    {
        ThemeProperty property;
        const char* raw;
        QString title;
    } cases[] = {
            {ThemeProperty::HeadingFont, "headingFont", u"Heading font"_s},
            {ThemeProperty::BodyFont, "bodyFont", u"Body font"_s},
            {ThemeProperty::TextColor, "textColor", u"Text color"_s},
            {ThemeProperty::AccentColor, "accentColor", u"Accent color"_s},
            {ThemeProperty::TextEffect, "textEffect", u"Text effect"_s},
            {ThemeProperty::Legibility, "legibility", u"Legibility"_s},
            {ThemeProperty::Background, "background", u"Background"_s},
            {ThemeProperty::Layout, "layout", u"Layout"_s},
            {ThemeProperty::Transition, "transition", u"Transition"_s},
    };
    // Must be an ASSERT, because the loop indexes allThemeProperties() with positions from this
    // table. The rows also have to stand in the same order as that list, so a new property needs a
    // row at its own place.
    ASSERT_EQ(std::size(cases), allThemeProperties().size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(allThemeProperties().at(i), c.property);
        EXPECT_EQ(rawText(c.property), QString::fromUtf8(c.raw));
        EXPECT_EQ(enumFromRawText<ThemeProperty>(QString::fromUtf8(c.raw)), c.property);
        EXPECT_EQ(title(c.property), c.title);
        EXPECT_EQ(encodeJsonValue(c.property).value(), QJsonValue(QString::fromUtf8(c.raw)));
    }
    // Raw values are case-sensitive, and the title is not a raw value: "Layout" is what the user
    // reads, "layout" is what is stored. Decoding from JSON refuses it in the same way.
    EXPECT_EQ(enumFromRawText<ThemeProperty>(u"Layout"), std::nullopt);
    EXPECT_FALSE(decodeJsonValue<ThemeProperty>(QJsonValue(u"Layout"_s)).has_value());
}

TEST(ThemePropertyTest, WhatASlideSetsForItself)
{
    Slide slide = textSlide(SlideLayout::themeDefault(), {});
    EXPECT_TRUE(overriddenProperties(slide).isEmpty());

    slide.background = blueBackground();
    slide.overrides.bodyFont = FontChoice{u"Inter"_s, FontWeight::regular()};
    // The result follows the order of allThemeProperties(), not the order of assignment: the
    // background was set first, yet the body font is listed before it.
    EXPECT_EQ(overriddenProperties(slide), (QList{ThemeProperty::BodyFont, ThemeProperty::Background}));

    // Named and custom layouts alike are the slide's own.
    slide.layout = SlideLayout::named(LayoutID::bodyTop());
    EXPECT_TRUE(overrides(slide, ThemeProperty::Layout));
    slide.layout = SlideLayout::custom();
    EXPECT_TRUE(overrides(slide, ThemeProperty::Layout));

    // This replaces all the overrides, including the body font set above, which is why that font
    // is assigned again below. With the background and the custom layout still in place, the slide
    // then has all nine properties of its own.
    slide.overrides = someOverrides();
    slide.overrides.accentColor = RGBAColor::black();
    slide.overrides.textEffect = TextEffect::plain();
    slide.overrides.bodyFont = FontChoice{u"Inter"_s, FontWeight::regular()};
    slide.transition = TransitionSettings::cut();
    const auto all = allThemeProperties();
    EXPECT_EQ(overriddenProperties(slide), QList<ThemeProperty>(all.begin(), all.end()));

    // Each reset clears exactly its own property and keeps the layers.
    for (ThemeProperty property : all) {
        SCOPED_TRACE(text(rawText(property)));
        Slide reset = slide;
        // Gives the slide a layer that a reset could lose. Even for Layout, resetOverride() leaves
        // the layers alone; rebuilding them is the work of the ResetThemeOverride command.
        reset.layers = {textLayer()};
        const Slide before = reset;
        resetOverride(reset, property);
        EXPECT_FALSE(overrides(reset, property));
        EXPECT_EQ(reset.layers, before.layers);
        QList<ThemeProperty> expected = overriddenProperties(before);
        expected.removeOne(property);
        EXPECT_EQ(overriddenProperties(reset), expected);
    }
}

TEST(SlideLookCommandsTest, SingleSlideCommands)
{
    Service service;
    const auto missing = ModelID<Slide>::generate();
    const auto crossfade = TransitionSettings::crossfade(0.75);

    const struct
    {
        const char* name;
        // A factory instead of a finished command, so that each row can be built twice: once for
        // the slide that is changed and once for the missing one.
        std::function<std::unique_ptr<PresentationCommand>(const ModelID<Slide>&)> make;
        QString title;
        // Makes the same change by hand on a copy of the slide. Whatever it leaves alone must also
        // survive the command, so a transition command that touched the background would fail.
        std::function<void(Slide&)> expectedEdit;
    } cases[] = {
            {"background",
             [](const ModelID<Slide>& id) {
                 return std::make_unique<SetSlideBackground>(blueBackground(), id);
             },
             u"Change Background"_s,
             [](Slide& slide) {
                 slide.background = blueBackground();
             }},
            {"background reset",
             [](const ModelID<Slide>& id) { return std::make_unique<SetSlideBackground>(std::nullopt, id); },
             u"Reset Background to Theme"_s,
             [](Slide& slide) {
                 slide.background.reset();
             }},
            {"transition",
             [&](const ModelID<Slide>& id) { return std::make_unique<SetSlideTransition>(crossfade, id); },
             u"Change Transition"_s,
             [&](Slide& slide) {
                 slide.transition = crossfade;
             }},
            {"transition of zero seconds",
             [](const ModelID<Slide>& id) {
                 // Zero is the lowest duration accepted; -0.1 is refused in the next test.
                 return std::make_unique<SetSlideTransition>(TransitionSettings::crossfade(0), id);
             },
             u"Change Transition"_s,
             [](Slide& slide) {
                 slide.transition = TransitionSettings::crossfade(0);
             }},
            {"transition reset",
             [](const ModelID<Slide>& id) { return std::make_unique<SetSlideTransition>(std::nullopt, id); },
             u"Reset Transition to Theme"_s,
             [](Slide& slide) {
                 slide.transition.reset();
             }},
            {"overrides",
             [](const ModelID<Slide>& id) {
                 return std::make_unique<SetSlideOverrides>(someOverrides(), id);
             },
             u"Change Slide Style"_s,
             [](Slide& slide) {
                 slide.overrides = someOverrides();
             }},
            {"overrides cleared",
             [](const ModelID<Slide>& id) {
                 return std::make_unique<SetSlideOverrides>(ThemeOverrides{}, id);
             },
             u"Change Slide Style"_s,
             [](Slide& slide) {
                 slide.overrides = ThemeOverrides{};
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from a slide with a look of its own, so that clearing shows.
        ASSERT_TRUE(
                service.presentation
                        .updateSlide(
                                service.otherSlide,
                                [&](Slide& slide) -> std::expected<void, PresentationEditError> {
                                    // The rows share one Service, so the slide still carries what
                                    // the row before left on it. Setting these three values again
                                    // gives the reset rows something to clear, and the body font
                                    // shows that new overrides replace the old ones instead of
                                    // being merged with them.
                                    slide.background = Background::color(RGBAColor::white());
                                    slide.transition = TransitionSettings::cut();
                                    slide.overrides.bodyFont = FontChoice{u"Inter"_s, FontWeight::regular()};
                                    return {};
                                })
                        .has_value());
        // Read after the update above and before the command, so that leftovers from earlier rows,
        // such as a heading font, are in the expected slide too.
        Slide expected = service.slide(service.otherSlide);
        c.expectedEdit(expected);
        const Presentation before = service.presentation;

        const auto command = c.make(service.otherSlide);
        EXPECT_EQ(command->name(), c.title);
        expectApplied(*command, service.presentation, changeOf(service.otherSlide));
        EXPECT_EQ(service.slide(service.otherSlide), expected);
        // The first slide of the first node is the named slide. It is compared with the copy taken
        // before the command, as a change to one slide must not reach another.
        EXPECT_EQ(service.slide(service.namedSlide), before.nodes.at(0).slides().at(0));

        // A reset is refused for a missing slide just as a new value is; having nothing to set
        // doesn't turn it into a success.
        expectRefused(*c.make(missing), service.presentation, PresentationEditError::slideNotFound(missing));
    }
}

TEST(SlideLookCommandsTest, TransitionDurationIsCheckedFirst)
{
    const Service service;
    const auto missing = ModelID<Slide>::generate();
    const auto outOfRange = PresentationEditError::valueOutOfRange(u"transition.duration"_s);
    const struct
    {
        const char* name;
        double duration;
    } cases[] = {
            {"negative", -0.1},
            {"not a number", kNaN},
            {"infinite", kInfinity},
            {"negative infinity", -kInfinity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto transition = TransitionSettings::crossfade(c.duration);
        // The slide is missing as well, but the duration error must win. The next line repeats the
        // command on a slide that exists, so the refusal doesn't depend on the slide.
        expectRefused(SetSlideTransition(transition, missing), service.presentation, outOfRange);
        expectRefused(SetSlideTransition(transition, service.namedSlide), service.presentation, outOfRange);
    }
}

TEST(SlideLookCommandsTest, UnsavableLooksAreRefused)
{
    const Service service;
    Background background = blueBackground();
    // The write needs the dim that blueBackground() fills in. The error then names the full path
    // to the nested value, and it comes before the unknown slide is noticed.
    background.dim->strength = kNaN;
    expectRefused(
            SetSlideBackground(background, ModelID<Slide>::generate()),
            service.presentation,
            PresentationEditError::valueOutOfRange(u"background.dim.strength"_s));

    ThemeOverrides overrides;
    // The second component is green, which is why the expected path ends in that name. One
    // component that is not finite is enough to refuse the whole set of overrides.
    overrides.accentColor = RGBAColor{0, kInfinity, 0, 1};
    expectRefused(
            SetSlideOverrides(overrides, service.namedSlide),
            service.presentation,
            PresentationEditError::valueOutOfRange(u"overrides.accentColor.green"_s));
}

TEST(ResetThemeOverrideTest, TitlesFollowThePropertyTitle)
{
    // No presentation is involved: the title depends on the property alone, so an identifier that
    // belongs to no slide will do.
    const auto id = ModelID<Slide>::generate();
    EXPECT_EQ(
            ResetThemeOverride(ThemeProperty::HeadingFont, QList{id}).name(),
            u"Reset Heading font to Theme"_s);
    EXPECT_EQ(
            ResetThemeOverride(ThemeProperty::Background, QList{id}).name(),
            u"Reset Background to Theme"_s);
    // Two commands can reset a background, this one and SetSlideBackground without a value, and
    // both must show the same title.
    EXPECT_EQ(
            ResetThemeOverride(ThemeProperty::Background, QList{id}).name(),
            SetSlideBackground(std::nullopt, id).name());
    // Repeated identifiers collapse.
    EXPECT_EQ(ResetThemeOverride(ThemeProperty::Layout, QList{id, id}).slideIDs, QSet{id});
}

TEST(ResetThemeOverrideTest, ResetsOnlySlidesWithTheirOwnValue)
{
    Service service;
    ASSERT_TRUE(service.presentation
                        .updateSlide(
                                service.groupedSlide,
                                [](Slide& slide) -> std::expected<void, PresentationEditError> {
                                    // The slide gets three values of its own, so that resetting
                                    // one of them shows whether the other two are kept.
                                    slide.overrides.textColor = RGBAColor::white();
                                    slide.overrides.bodyFont = FontChoice{u"Inter"_s, FontWeight::regular()};
                                    slide.background = blueBackground();
                                    return {};
                                })
                        .has_value());
    Slide expected = service.slide(service.groupedSlide);
    expected.overrides.textColor.reset();
    const Slide untouched = service.slide(service.namedSlide);

    const ResetThemeOverride command(
            ThemeProperty::TextColor,
            QList{service.namedSlide, service.groupedSlide});
    // The named slide is among the targets but has no text color of its own, so it is neither
    // changed nor reported. For the slides given, the change lists just those where something was
    // reset.
    expectApplied(command, service.presentation, changeOf(service.groupedSlide));
    EXPECT_EQ(service.slide(service.groupedSlide), expected);
    EXPECT_EQ(service.slide(service.namedSlide), untouched);

    // Nobody has it any more: success, and an empty change.
    expectApplied(command, service.presentation, PresentationChange::none());

    // Builds on the state left by the first reset: the text color is already gone from the
    // expected slide, and the body font has to last to the end.
    expected.background.reset();
    expectApplied(
            ResetThemeOverride(ThemeProperty::Background, QList{service.groupedSlide}),
            service.presentation,
            changeOf(service.groupedSlide));
    EXPECT_EQ(service.slide(service.groupedSlide), expected);
}

TEST(ResetThemeOverrideTest, LayoutResetRebuildsTheLayersUnderTheThemeInEffect)
{
    Service service;
    // The presentation's theme starts text slides with the body at the top; the group's
    // theme with the title on the left.
    Theme presentationTheme = BuiltInThemes::clean().duplicated(u"Morning"_s);
    presentationTheme.text.layout = LayoutID::bodyTop();
    Theme groupTheme = BuiltInThemes::clean().duplicated(u"Evening"_s);
    groupTheme.text.layout = LayoutID::titleLeft();
    service.presentation.themes = {presentationTheme, groupTheme};
    service.presentation.themeID = presentationTheme.id;
    // The second node has to be a group, otherwise std::get throws. With its own theme set, slides
    // in the group should be laid out by titleLeft and those outside by bodyTop, which tells the
    // two sources apart.
    std::get<SlideGroup>(service.presentation.nodes[1].value).themeID = groupTheme.id;
    ASSERT_TRUE(service.presentation
                        .updateSlide(
                                service.groupedSlide,
                                [](Slide& slide) -> std::expected<void, PresentationEditError> {
                                    // Gives the grouped slide a layout of its own, with a base
                                    // that neither theme uses. If the reset went by that base
                                    // instead of the group's theme, the layers would come out as
                                    // bodyCentered and not as titleLeft.
                                    slide.layout = SlideLayout::custom(LayoutID::bodyCentered());
                                    return {};
                                })
                        .has_value());

    Slide top = service.slide(service.namedSlide);
    // The layout is cleared before the engine runs, and the engine is told which layout to use.
    // Both expected slides are worked out before the command, while the stored layers are still
    // the old ones.
    top.layout = SlideLayout::themeDefault();
    top.layers = LayoutEngine::layers(top, LayoutID::bodyTop());
    Slide grouped = service.slide(service.groupedSlide);
    grouped.layout = SlideLayout::themeDefault();
    grouped.layers = LayoutEngine::layers(grouped, LayoutID::titleLeft());
    const Slide followsAlready = service.slide(service.otherSlide);
    ASSERT_NE(top.layers, service.slide(service.namedSlide).layers);

    const ResetThemeOverride command(
            ThemeProperty::Layout,
            QList{service.namedSlide, service.groupedSlide, service.otherSlide});
    PresentationChange change;
    // Two of the three slides are expected. The third already follows the theme, so it isn't
    // reported, and its layers aren't rebuilt either, although the presentation's themes have just
    // been replaced.
    change.slideIDs = {service.namedSlide, service.groupedSlide};
    expectApplied(command, service.presentation, change);
    // New generated layers get fresh identifiers; a slot that stays keeps its layer's.
    EXPECT_EQ(withoutIDs(service.slide(service.namedSlide)), withoutIDs(top));
    EXPECT_EQ(service.slide(service.namedSlide).layers.at(0).id, service.generatedText);
    EXPECT_EQ(withoutIDs(service.slide(service.groupedSlide)), withoutIDs(grouped));
    EXPECT_EQ(service.slide(service.otherSlide), followsAlready);
}

TEST(ResetThemeOverrideTest, Errors)
{
    Service service;
    ASSERT_TRUE(service.presentation
                        .updateSlide(
                                service.otherSlide,
                                [](Slide& slide) -> std::expected<void, PresentationEditError> {
                                    // Gives this slide something to reset. Without it the command
                                    // would have nothing to write there, and the case with the
                                    // missing slide couldn't show a half-finished reset.
                                    slide.transition = TransitionSettings::cut();
                                    return {};
                                })
                        .has_value());
    const auto missing = ModelID<Slide>::generate();
    // An empty list of slides is an error, unlike a list of existing slides that have no value of
    // their own, which succeeds with an empty change.
    expectRefused(
            ResetThemeOverride(ThemeProperty::Transition, QList<ModelID<Slide>>{}),
            service.presentation,
            PresentationEditError::nothingToChange());
    // However the set is ordered, the slide that has its own transition is not reset.
    expectRefused(
            ResetThemeOverride(ThemeProperty::Transition, QList{service.otherSlide, missing}),
            service.presentation,
            PresentationEditError::slideNotFound(missing));
}

} // namespace
} // namespace qm
