/*
 * Checks the commands that edit notes, the presentation's name, the skip flag and slide layouts.
 * Each test builds a small presentation with top-level and, where it matters, grouped slides,
 * applies a command to a copy and compares the result with an edited copy of the original. The
 * layout tests need more preparation: handArranged imitates a slide whose generated layers were
 * moved by hand, and the expected layers come from LayoutEngine. Layers with a slot are generated
 * and may be rebuilt, while those without one are the user's and must survive.
 */
#include "model/documentcommands/RenamePresentation.h"
#include "model/documentcommands/ResetLayout.h"
#include "model/documentcommands/SetLayout.h"
#include "model/documentcommands/SetSkipInPresent.h"
#include "model/documentcommands/SetSlideNotes.h"
#include "model/tests/documentcommands/DocumentCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace doctest;

Slide scriptureSlide(SlideLayout layout)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    ScriptureContent content;
    content.text = u"In the beginning was the Word"_s;
    content.sourceText = content.text;
    slide.content = SlideContent::scripture(content);
    slide.layout = std::move(layout);
    return slide;
}

// A slide whose generated layers were moved by hand, as the layer commands leave it.
Slide handArranged(Slide slide, const Presentation& in, std::optional<LayoutID> basedOn)
{
    // The layers are generated while the slide still has its original layout, then moved, and the
    // layout becomes custom at the end. With the layout switched first, the engine would be asked
    // about a custom layout instead.
    slide.layers = LayoutEngine::layers(slide, in);
    for (Layer& layer : slide.layers) {
        // A shift of 40 makes the frames differ from the engine's, so a test can tell rebuilt
        // layers from untouched ones.
        layer.frame.x += 40;
    }
    // Stands for a layer the user added. It has no slot and comes last, which the reset test
    // relies on.
    slide.layers.append(shapeLayer());
    // Records where the custom layout came from; std::nullopt stands for the theme's default.
    slide.layout = SlideLayout::custom(std::move(basedOn));
    return slide;
}

TEST(SetSlideNotes, StoresTheNotesExactly)
{
    const Slide grouped = textSlide(u"Grouped"_s);
    Slide withNotes = textSlide(u"Top"_s);
    withNotes.notes = u"Old notes"_s;
    const Presentation before = presentation({node(withNotes), node(group({grouped}))});
    // Notes are free text, so unlike names they are neither trimmed nor refused when empty: the
    // two spaces, the blank and the line break around the word stay.
    const struct
    {
        const char* name;
        ModelID<Slide> slide;
        QString notes;
    } cases[] = {
            {"replaces", withNotes.id, u"Bring the offering bags"_s},
            {"empty clears", withNotes.id, QString()},
            {"blanks are kept", grouped.id, u"  pause \n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SetSlideNotes command(c.notes, c.slide);
        EXPECT_EQ(command.name(), u"Edit Notes"_s);
        const Applied outcome = applied(command, before);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(*outcome.result, change({c.slide}));
        Slide expected = slideIn(before, c.slide);
        expected.notes = c.notes;
        EXPECT_EQ(slideIn(outcome.after, c.slide), expected);
    }
    const ModelID<Slide> missing = ModelID<Slide>::generate();
    expectFailures(
            before,
            {{"missing slide",
              make<SetSlideNotes>(u"x"_s, missing),
              PresentationEditError::slideNotFound(missing)}});
}

TEST(RenamePresentation, StoresTheTrimmedName)
{
    const Presentation before = presentation({node(textSlide(u"One"_s))});
    // Only the ends are trimmed, so the double space inside a name stays. Giving the current name
    // again succeeds and is reported like any other rename.
    const struct
    {
        const char* name;
        QString given;
        QString stored;
    } cases[] = {
            {"blanks around", u"  Easter Sunday \n"_s, u"Easter Sunday"_s},
            {"inner blanks stay", u"Easter  Sunday"_s, u"Easter  Sunday"_s},
            {"the same name again", u"Sunday"_s, u"Sunday"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RenamePresentation command(c.given);
        EXPECT_EQ(command.name(), u"Rename Presentation"_s);
        const Applied outcome = applied(command, before);
        ASSERT_TRUE(outcome.result.has_value());
        // The name belongs to the presentation's own fields, so neither slides nor structure are
        // marked.
        EXPECT_EQ(*outcome.result, change({}, false, true));
        Presentation expected = before;
        expected.name = c.stored;
        EXPECT_EQ(outcome.after, expected);
    }
    // Tabs and the Unicode paragraph separator count as blank too, which leaves nothing after
    // trimming.
    expectFailures(
            before,
            {{"blanks and line breaks only",
              make<RenamePresentation>(u" \n\t \u2029"_s),
              PresentationEditError::emptyName()}});
}

TEST(SetSkipInPresent, TitleCountsDistinctSlides)
{
    const ModelID<Slide> a = ModelID<Slide>::generate();
    const ModelID<Slide> b = ModelID<Slide>::generate();
    const ModelID<Slide> c = ModelID<Slide>::generate();
    const ModelID<Slide> d = ModelID<Slide>::generate();
    // The title counts the identifiers after duplicates are dropped: {a, a} is one slide and gives
    // Unskip Slide, while four distinct ones give Skip 4 Slides. No presentation is needed for
    // this, and an empty list still has a title, in the plural, although applying it is refused.
    const struct
    {
        const char* name;
        QList<ModelID<Slide>> ids;
        bool isSkipped;
        QString title;
    } cases[] = {
            {"one", {a}, true, u"Skip Slide"_s},
            {"one given twice", {a, a}, false, u"Unskip Slide"_s},
            {"four", {a, b, c, d}, true, u"Skip 4 Slides"_s},
            {"none", {}, false, u"Unskip 0 Slides"_s},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(SetSkipInPresent(t.ids, t.isSkipped).name(), t.title);
    }
}

TEST(SetSkipInPresent, SetsTheFlagOnEverySlideOfTheSet)
{
    Slide skipped = textSlide(u"Skipped"_s);
    skipped.isSkippedInPresent = true;
    const Slide grouped = textSlide(u"Grouped"_s);
    const Slide other = textSlide(u"Other"_s);
    // One slide is skipped already, one sits in a group and one is not addressed, so a command
    // that set the flag everywhere would be noticed.
    const Presentation before = presentation({node(skipped), node(group({grouped})), node(other)});

    const SetSkipInPresent command(QList{skipped.id, grouped.id}, true);
    const Applied outcome = applied(command, before);
    ASSERT_TRUE(outcome.result.has_value());
    // A slide that was skipped already is listed too.
    EXPECT_EQ(*outcome.result, change({skipped.id, grouped.id}));
    EXPECT_TRUE(slideIn(outcome.after, skipped.id).isSkippedInPresent);
    EXPECT_TRUE(slideIn(outcome.after, grouped.id).isSkippedInPresent);
    EXPECT_FALSE(slideIn(outcome.after, other.id).isSkippedInPresent);

    // Works on the outcome of the first command, to show that the flag can be taken back.
    const Applied unskipped = applied(SetSkipInPresent(QList{skipped.id}, false), outcome.after);
    ASSERT_TRUE(unskipped.result.has_value());
    EXPECT_FALSE(slideIn(unskipped.after, skipped.id).isSkippedInPresent);

    const ModelID<Slide> missing = ModelID<Slide>::generate();
    // The missing slide stands between two existing ones, so a command that set flags as it went
    // would leave the presentation partly changed and fail the comparison.
    expectFailures(
            before,
            {
                    {"no slides",
                     make<SetSkipInPresent>(QList<ModelID<Slide>>(), true),
                     PresentationEditError::nothingToChange()},
                    {"a missing slide: the others stay as they were",
                     make<SetSkipInPresent>(QList{grouped.id, missing, other.id}, true),
                     PresentationEditError::slideNotFound(missing)},
            });
}

TEST(SetSkipInPresent, TogglingUnskipsOnlyWhenEveryExistingSlideIsSkipped)
{
    Slide skippedA = textSlide(u"A"_s);
    skippedA.isSkippedInPresent = true;
    Slide skippedB = textSlide(u"B"_s);
    skippedB.isSkippedInPresent = true;
    const Slide shown = textSlide(u"C"_s);
    const Presentation document = presentation({node(skippedA), node(group({skippedB, shown}))});
    const ModelID<Slide> missing = ModelID<Slide>::generate();

    // The expected value is the flag the command will set. One shown slide is enough to skip them
    // all, which turns a mixed selection into a uniform one. Identifiers without a slide are
    // ignored in that decision, so two skipped slides and a missing one give unskip. When no slide
    // matches, none is left that is not skipped, and the answer is unskip as well.
    const struct
    {
        const char* name;
        QList<ModelID<Slide>> ids;
        bool isSkipped;
    } cases[] = {
            {"one of two skipped", {skippedA.id, shown.id}, true},
            {"both skipped", {skippedA.id, skippedB.id}, false},
            {"both skipped and a missing one", {skippedA.id, missing, skippedB.id}, false},
            {"no slide matches", {missing}, false},
            {"nothing given", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SetSkipInPresent command = SetSkipInPresent::toggling(c.ids, document);
        EXPECT_EQ(command.isSkipped, c.isSkipped);
        // The missing identifier is ignored for the decision but stays in the set, so applying the
        // command still has to deal with it.
        EXPECT_EQ(command.slideIDs, QSet<ModelID<Slide>>(c.ids.cbegin(), c.ids.cend()));
    }
}

TEST(SetLayout, GivesTheLayoutAndRebuildsTheGeneratedLayers)
{
    // The engine needs a presentation for its theme, and the real one cannot exist before its
    // slides do. This one uses the same Clean theme.
    const Presentation empty = presentation({});
    const Slide custom = handArranged(textSlide(u"Custom"_s), empty, LayoutID::titleCentered());
    Slide blank = blankSlide();
    // A layer of the user's on a blank slide, to show that it survives a layout change too.
    blank.layers = {shapeLayer()};
    const Slide grouped = textSlide(u"Grouped"_s, SlideLayout::themeDefault());
    Presentation before = presentation({node(custom), node(group({grouped})), node(blank)});
    layOut(before);
    // layOut assigned new layers to every slide, this one included. Putting the hand-arranged copy
    // back makes sure the test starts from the moved frames.
    before.nodes[0] = node(custom);

    // Covers a custom layout replaced by a named one, a slide inside a group, and several slides
    // at once of which one is blank. The last case uses followingTheme, which carries no layout
    // identifier and so suits slides of different kinds.
    const struct
    {
        const char* name;
        SetLayout command;
        QList<ModelID<Slide>> slides;
        SlideLayout layout;
    } cases[] = {
            {"named over a custom layout",
             SetLayout(QList{custom.id}, LayoutID::lowerThird()),
             {custom.id},
             SlideLayout::named(LayoutID::lowerThird())},
            {"named on a grouped slide",
             SetLayout(QList{grouped.id}, LayoutID::bodyTop()),
             {grouped.id},
             SlideLayout::named(LayoutID::bodyTop())},
            {"theme default on several",
             SetLayout::followingTheme(QList{custom.id, blank.id}),
             {custom.id, blank.id},
             SlideLayout::themeDefault()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.command.name(), u"Change Layout"_s);
        EXPECT_EQ(c.command.layout(), c.layout);
        const Applied outcome = applied(c.command, before);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(*outcome.result, change(QSet<ModelID<Slide>>(c.slides.cbegin(), c.slides.cend())));
        for (const ModelID<Slide>& id : c.slides) {
            const Slide original = slideIn(before, id);
            const Slide result = slideIn(outcome.after, id);
            EXPECT_EQ(result.layout, c.layout);
            Slide expected = original;
            expected.layout = c.layout;
            // The expected slide still holds the original layers when it goes to the engine, so
            // the user's layers can be carried over while the generated ones are rebuilt for the
            // new layout.
            expected.layers = LayoutEngine::layers(expected, before);
            EXPECT_EQ(result, expected);
            // The user's own layers stay, in their order.
            QList<Layer> ownBefore;
            QList<Layer> ownAfter;
            // The expected slide above was computed by the same engine as the result, so an engine
            // that lost the user's layers would pass that comparison. Filtering by slot checks
            // them against the original instead.
            for (const Layer& layer : original.layers) {
                if (!layer.slot) {
                    ownBefore.append(layer);
                }
            }
            for (const Layer& layer : result.layers) {
                if (!layer.slot) {
                    ownAfter.append(layer);
                }
            }
            EXPECT_EQ(ownAfter, ownBefore);
        }
    }

    // The hand-arranged generated layers go back to the layout's places.
    const Applied named = applied(SetLayout(QList{custom.id}, LayoutID::titleCentered()), before);
    ASSERT_TRUE(named.result.has_value());
    EXPECT_NE(slideIn(named.after, custom.id).layers, custom.layers);
}

TEST(SetLayout, RefusesUnknownLayoutsAndLayoutsOfAnotherKind)
{
    const Slide text = textSlide(u"Text"_s);
    const Slide blank = blankSlide();
    const Slide media = mediaSlide(MediaContent::image(ImageFill{picture("p1")}));
    Presentation before = presentation({node(text), node(group({media})), node(blank)});
    layOut(before);
    const ModelID<Slide> missing = ModelID<Slide>::generate();
    const LayoutID unknown(u"text.nowhere"_s);
    // The order of checks is fixed by entries with two faults: an empty list is reported before
    // the unknown layout, and the unknown layout before the missing slide. A layout must fit the
    // kind of every slide given. The text slide accepts bodyTop, but the media slide beside it
    // does not, so neither is changed.
    expectFailures(
            before,
            {
                    {"no slides",
                     make<SetLayout>(QList<ModelID<Slide>>(), unknown),
                     PresentationEditError::nothingToChange()},
                    {"unknown layout before missing slides",
                     make<SetLayout>(QList{missing, text.id}, unknown),
                     PresentationEditError::unknownLayout(unknown)},
                    {"media layout on a text slide",
                     make<SetLayout>(QList{text.id}, LayoutID::framed()),
                     PresentationEditError::layoutNotForKind(LayoutID::framed(), SlideKind::Text)},
                    {"any named layout on a blank slide",
                     make<SetLayout>(QList{blank.id}, LayoutID::lowerThird()),
                     PresentationEditError::layoutNotForKind(LayoutID::lowerThird(), SlideKind::Blank)},
                    {"text layout on a grouped media slide, with a fitting slide",
                     make<SetLayout>(QList{text.id, media.id}, LayoutID::bodyTop()),
                     PresentationEditError::layoutNotForKind(LayoutID::bodyTop(), SlideKind::Media)},
                    {"a missing slide",
                     make<SetLayout>(QList{text.id, missing}, LayoutID::bodyTop()),
                     PresentationEditError::slideNotFound(missing)},
            });

    // A blank slide takes no named layout in the table above, yet it can follow the theme, because
    // that names no layout to match against its kind.
    const Applied followingTheme = applied(SetLayout::followingTheme(QList{blank.id}), before);
    ASSERT_TRUE(followingTheme.result.has_value());
    EXPECT_EQ(slideIn(followingTheme.after, blank.id).layout, SlideLayout::themeDefault());
}

TEST(ResetLayout, ReturnsCustomLayoutsToWhereTheyCameFrom)
{
    const Presentation empty = presentation({});
    // A scripture slide based on a named layout; the next one is a text slide based on the theme's
    // default. Together they cover both origins a custom layout can record.
    const Slide fromNamed = handArranged(
            scriptureSlide(SlideLayout::named(LayoutID::referenceAbove())),
            empty,
            LayoutID::referenceAbove());
    const Slide fromThemeDefault =
            handArranged(textSlide(u"Default"_s, SlideLayout::themeDefault()), empty, std::nullopt);
    Slide named = textSlide(u"Named"_s);
    // This slide has a proper layout already. Its layers are generated now so that any rebuilding
    // or loss would show when it is compared later.
    named.layers = LayoutEngine::layers(named, empty);
    const Presentation before = presentation({node(fromNamed), node(group({fromThemeDefault, named}))});

    const ResetLayout command(QList{fromNamed.id, fromThemeDefault.id, named.id});
    EXPECT_EQ(command.name(), u"Reset Layout"_s);
    const Applied outcome = applied(command, before);
    ASSERT_TRUE(outcome.result.has_value());
    // Three slides are given and two are listed: the one with a named layout has nothing to reset
    // and is passed over without an error.
    EXPECT_EQ(*outcome.result, change({fromNamed.id, fromThemeDefault.id}));

    const struct
    {
        const char* name;
        Slide slide;
        SlideLayout layout;
    } cases[] = {
            {"based on a layout", fromNamed, SlideLayout::named(LayoutID::referenceAbove())},
            {"based on none", fromThemeDefault, SlideLayout::themeDefault()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slide expected = c.slide;
        expected.layout = c.layout;
        expected.layers = LayoutEngine::layers(expected, before);
        const Slide result = slideIn(outcome.after, c.slide.id);
        EXPECT_EQ(result, expected);
        // Guards against a reset that restores the layout field but leaves the shifted frames.
        EXPECT_NE(result.layers, c.slide.layers);
        // The last layer is the shape that handArranged appended, so it must come through unmoved
        // and still be last.
        EXPECT_EQ(result.layers.last(), c.slide.layers.last()) << "the user's layer stays";
    }
    EXPECT_EQ(slideIn(outcome.after, named.id), named);

    const Applied nothingCustom = applied(ResetLayout(QList{named.id}), before);
    ASSERT_TRUE(nothingCustom.result.has_value());
    // Slides that exist but need no reset give a successful, empty change. That differs from
    // giving no slides at all, which the table below expects to be refused.
    EXPECT_TRUE(nothingCustom.result->isEmpty());
    EXPECT_EQ(nothingCustom.after, before);

    const ModelID<Slide> missing = ModelID<Slide>::generate();
    // The second entry puts a slide that could be reset before the missing one, and it must keep
    // its custom layout.
    expectFailures(
            before,
            {
                    {"no slides",
                     make<ResetLayout>(QList<ModelID<Slide>>()),
                     PresentationEditError::nothingToChange()},
                    {"a missing slide: nothing is reset",
                     make<ResetLayout>(QList{fromNamed.id, missing}),
                     PresentationEditError::slideNotFound(missing)},
            });
}

} // namespace
} // namespace qm
