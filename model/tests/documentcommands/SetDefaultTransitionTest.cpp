/*
 * Checks how changing a presentation's default transition is reported, stored and refused. The
 * fixture holds one slide for each source a transition can come from, so the reported set shows
 * which slides really fall back on the default. One test runs accepted values and compares both
 * the change and the resulting document; the other feeds in durations that are not finite and
 * expects an error.
 */
#include "model/documentcommands/SetDefaultTransition.h"

#include "model/tests/documentcommands/DocumentCommandsTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace doctest;

// Only the slides top, inPlainGroup and inMissingThemeGroup depend on the default set here. The
// others take their transition from the slide itself or from a group theme that can be found.
struct TransitionFixture
{
    Slide top = textSlide(u"Top"_s);
    Slide ownTransition = textSlide(u"Own transition"_s);
    Slide inPlainGroup = textSlide(u"Plain group"_s);
    Slide inEmbeddedThemeGroup = textSlide(u"Embedded theme group"_s);
    Slide inBuiltInThemeGroup = textSlide(u"Built-in theme group"_s);
    Slide inMissingThemeGroup = textSlide(u"Missing theme group"_s);
    Presentation document;

    TransitionFixture()
    {
        ownTransition.transition = TransitionSettings::cut();
        SlideGroup embedded = group({inEmbeddedThemeGroup});
        embedded.themeID = themeID(1);
        SlideGroup builtIn = group({inBuiltInThemeGroup});
        builtIn.themeID = BuiltInThemes::quietID();
        SlideGroup missing = group({inMissingThemeGroup});
        // No theme with this identifier is embedded, so the group's slide is expected to follow
        // the presentation default, just like a slide in a group without a theme.
        missing.themeID = themeID(99);
        document = presentation(
                {node(top),
                 node(ownTransition),
                 node(group({inPlainGroup})),
                 node(embedded),
                 node(builtIn),
                 node(missing)},
                {theme(themeID(1), u"Embedded"_s)});
        document.defaultTransition = TransitionSettings::crossfade(1);
    }
};

TEST(SetDefaultTransition, ReportsTheSlidesWhoseTransitionChanges)
{
    const TransitionFixture f;
    const QSet<ModelID<Slide>> following{f.top.id, f.inPlainGroup.id, f.inMissingThemeGroup.id};
    // With a single slide that has its own transition, a new default touches no slide, yet the
    // presentation itself still counts as changed.
    Presentation allOwn = presentation({node(f.ownTransition)});
    Presentation noDefault = f.document;
    noDefault.defaultTransition = std::nullopt;
    // Without a default, the slides already show this transition. Setting it explicitly is
    // therefore expected to list no slides and to report only the stored field.
    const TransitionSettings themeTransition = BuiltInThemes::clean().transition;

    const struct
    {
        const char* name;
        Presentation before;
        std::optional<TransitionSettings> transition;
        PresentationChange expected;
    } cases[] = {
            {"the same kind and duration", f.document, TransitionSettings::crossfade(1), change({})},
            {"clearing an absent one", noDefault, std::nullopt, change({})},
            {"another duration",
             f.document,
             TransitionSettings::crossfade(2),
             change(following, false, true)},
            {"clearing", f.document, std::nullopt, change(following, false, true)},
            {"a negative duration is stored as given",
             f.document,
             TransitionSettings::crossfade(-1),
             change(following, false, true)},
            {"every slide has its own", allOwn, TransitionSettings::crossfade(3), change({}, false, true)},
            {"the theme's own transition", noDefault, themeTransition, change({}, false, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SetDefaultTransition command(c.transition);
        EXPECT_EQ(command.name(), u"Set Default Transition"_s);
        const Applied outcome = applied(command, c.before);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(*outcome.result, c.expected);
        Presentation expected = c.before;
        // The transition is the only difference allowed, and a finite value such as -1 must be
        // stored without clamping.
        expected.defaultTransition = c.transition;
        EXPECT_EQ(outcome.after, expected);
    }
}

TEST(SetDefaultTransition, RefusesDurationsThatCannotBeSaved)
{
    const TransitionFixture f;
    // Being finite is the limit tested here: crossfade(-1) is accepted above, while NaN and both
    // infinities are refused.
    const double cases[] = {
            std::numeric_limits<double>::quiet_NaN(),
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity()};
    for (double duration : cases) {
        SCOPED_TRACE(duration);
        expectFailures(
                f.document,
                {{"not finite",
                  make<SetDefaultTransition>(TransitionSettings::crossfade(duration)),
                  PresentationEditError::valueOutOfRange(u"transition.duration"_s)}});
    }
}

} // namespace
} // namespace qm
