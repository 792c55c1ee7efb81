/*
 * Checks how ScreenResolver::resolve decides which displays carry the audience picture and the
 * stage display. An untouched setup follows a default rule that uses the displays other than the
 * operator's; a setup that has been changed is matched against the connected displays and followed
 * as it stands. The operator's display and mirrors are withheld from output in both cases. Next to
 * the outputs the result carries a summary for showing to the user, and the two can differ: a
 * screen may be listed as connected and still receive no picture.
 */
#include "model/screens/ScreenResolver.h"

#include "model/tests/screens/ScreenTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using screentest::display;
using screentest::identity;
using screentest::mainPanel;
using screentest::remembered;
using Connection = ScreensSummary::Connection;
using Entry = ScreensSummary::Entry;
using Role = ScreensSummary::Role;

// Keeps the order of the displays, so comparing against a list of ids checks the order too.
QList<quint32> ids(const QList<DisplayDescriptor>& displays)
{
    QList<quint32> result;
    for (const DisplayDescriptor& d : displays) {
        result.append(d.id.rawValue);
    }
    return result;
}

// The row for the audience window. It has no display name because no display belongs to it, and it
// counts as connected because a window needs no hardware.
Entry windowedAudienceRow()
{
    return Entry{
            u"Windowed audience screen"_s,
            Role::Audience,
            Connection::Windowed,
            true,
            std::nullopt,
            false};
}

// The rule under test: displays other than the operator's become audience screens, and a windowed
// audience screen opens when that leaves none. The operator's display is the one with the given
// id, else the main display, else unknown.
TEST(ScreenResolver, EmptySetupUsesTheDefaultRule)
{
    const struct
    {
        const char* name;
        QList<DisplayDescriptor> displays;
        std::optional<DisplayID> operatorDisplay;
        // Expected ids in the order the displays were passed in. In the two-projector case that is
        // 9, 3, although the names suggest the opposite arrangement.
        QList<quint32> audience;
        bool windowed;
        // Empty when neither the given id nor a main display is found. In that case no display is
        // held back, so 2 and 3 both become audience screens.
        std::optional<quint32> operatorID;
    } cases[] = {
            {"nothing connected", {}, std::nullopt, {}, true, std::nullopt},
            {"only the main panel", {mainPanel(1)}, std::nullopt, {}, true, 1u},
            // The monitor's order, not the arrangement.
            {"panel and two projectors",
             {display(9, u"Right"_s), mainPanel(1), display(3, u"Left"_s)},
             std::nullopt,
             {9, 3},
             false,
             1u},
            {"unknown operator display falls back to main",
             {display(2, u"P"_s), mainPanel(1)},
             DisplayID{77},
             {2},
             false,
             1u},
            {"no main display: nothing is excluded",
             {display(2, u"P"_s), display(3, u"Q"_s)},
             DisplayID{77},
             {2, 3},
             false,
             std::nullopt},
            {"the operator's window decides over main",
             {display(2, u"P"_s), mainPanel(1)},
             DisplayID{2},
             {1},
             false,
             2u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenResolution r = ScreenResolver::resolve(ScreenSetup(), c.displays, c.operatorDisplay);
        EXPECT_TRUE(r.usedDefaultRule);
        EXPECT_EQ(ids(r.audienceDisplays), c.audience);
        EXPECT_EQ(r.opensWindowedAudienceScreen, c.windowed);
        // Reduces the optional display to an optional id, so an unknown operator display can be
        // compared without being dereferenced.
        EXPECT_EQ(
                r.operatorDisplay ? std::optional(r.operatorDisplay->id.rawValue) : std::nullopt,
                c.operatorID);
        EXPECT_TRUE(r.stageDisplay.isNone());
        EXPECT_TRUE(r.matches.isEmpty());
        // One row per audience display, plus one for the window if it opens. The operator's panel
        // gets no row here: the panel alone gives 0 + 1, the panel with two projectors 2 + 0.
        EXPECT_EQ(r.summary.entries.size(), c.audience.size() + (c.windowed ? 1 : 0));
    }

    const ScreenResolution none = ScreenResolver::resolve(ScreenSetup(), {}, std::nullopt);
    EXPECT_EQ(none.summary.entries, QList<Entry>{windowedAudienceRow()});

    DisplayDescriptor tv = display(4, u"Lobby TV (AirPlay)"_s);
    tv.connection = DisplayConnection::AirPlay;
    const ScreenResolution one = ScreenResolver::resolve(ScreenSetup(), {mainPanel(1), tv}, std::nullopt);
    EXPECT_EQ(one.mainAudienceDisplay(), tv);
    // The summary drops the "(AirPlay)" suffix from both names and reports the wireless link
    // through the connection field, while the display itself is returned unchanged.
    EXPECT_EQ(
            one.summary.entries,
            QList<Entry>{
                    (Entry{u"Lobby TV"_s, Role::Audience, Connection::AirPlay, true, u"Lobby TV"_s, false})});
}

TEST(ScreenResolver, MirrorsNeverBecomeOutputs)
{
    DisplayDescriptor mirror = display(5, u"Mirror"_s);
    mirror.mirrors = DisplayID{1};
    // The mirror is the only display besides the operator's, so leaving it out brings up the
    // windowed audience screen.
    const ScreenResolution byDefault =
            ScreenResolver::resolve(ScreenSetup(), {mainPanel(1), mirror}, std::nullopt);
    EXPECT_TRUE(byDefault.audienceDisplays.isEmpty());
    EXPECT_TRUE(byDefault.opensWindowedAudienceScreen);

    const ScreenSetup setup(
            {remembered(mirror.identity),
             remembered(identity(u"Other"_s)),
             remembered(mirror.identity, ScreenRole::StageDisplay)},
            false,
            false,
            false,
            false);
    // A setup holds one entry per display, so the later role wins: three entries go in and two
    // remain.
    ASSERT_EQ(setup.screens().size(), 2) << "the stage entry replaced the audience entry of the same display";
    const ScreenSetup audienceOnly({remembered(mirror.identity)}, false, false, false, false);
    const ScreenResolution r = ScreenResolver::resolve(audienceOnly, {mainPanel(1), mirror}, std::nullopt);
    EXPECT_TRUE(r.audienceDisplays.isEmpty());
    ASSERT_EQ(r.matches.size(), 1);
    // The mirror is matched and its row says connected, but it gets no audience output. Being
    // connected and being used are separate answers.
    EXPECT_TRUE(r.matches.at(0).isConnected());
    EXPECT_EQ(
            r.summary.entries,
            QList<Entry>{(Entry{u"Mirror"_s, Role::Audience, Connection::Wired, true, u"Mirror"_s, false})});

    const ScreenSetup
            stageOnly({remembered(mirror.identity, ScreenRole::StageDisplay)}, false, false, false, false);
    // The same holds for the stage role: a connected mirror is not accepted as the stage display.
    EXPECT_TRUE(
            ScreenResolver::resolve(stageOnly, {mainPanel(1), mirror}, std::nullopt).stageDisplay.isNone());
}

TEST(ScreenResolver, RememberedRuleFollowsTheSetup)
{
    const DisplayDescriptor panel = mainPanel(1);
    const DisplayDescriptor left = display(2, identity(u"Left"_s, 1, 1, 1));
    const DisplayDescriptor right = display(3, identity(u"Right"_s, 1, 1, 2));
    DisplayDescriptor stage = display(4, identity(u"Confidence"_s, 2, 2, 2));
    stage.connection = DisplayConnection::Sidecar;
    const RememberedScreen missing =
            remembered(identity(u"Balcony (AirPlay)"_s), ScreenRole::Audience, DisplayConnection::AirPlay);
    const RememberedScreen missingStage =
            remembered(identity(u"Old stage"_s, 3, 3, 3), ScreenRole::StageDisplay);

    // The order right, missing, left, panel differs from the order in which the displays are
    // passed to resolve, so the result shows which of the two is followed. The first flag after
    // the list asks for a windowed audience screen, which opens here even though real audience
    // displays exist.
    ScreenSetup setup(
            {remembered(right.identity),
             missing,
             remembered(left.identity),
             remembered(panel.identity),
             remembered(stage.identity, ScreenRole::StageDisplay)},
            true,
            false,
            false,
            false);
    const ScreenResolution r = ScreenResolver::resolve(setup, {panel, left, right, stage}, std::nullopt);
    EXPECT_FALSE(r.usedDefaultRule);
    // Right has id 3 and left id 2. The missing balcony screen is skipped, and the panel is
    // dropped because, with no operator id given, the main display is taken as the operator's.
    EXPECT_EQ(ids(r.audienceDisplays), (QList<quint32>{3, 2}))
            << "setup order; the operator's panel is left out";
    EXPECT_TRUE(r.opensWindowedAudienceScreen);
    EXPECT_EQ(r.stageDisplay.display(), stage);
    EXPECT_EQ(r.notConnected(), QList<RememberedScreen>{missing});
    // Audience rows come first in setup order, then the window, then the stage display. Unlike in
    // the outputs, the missing balcony screen and the operator's panel keep their rows, marked by
    // the fourth field (connected) and the sixth (operator's screen).
    EXPECT_EQ(
            r.summary.entries,
            (QList<Entry>{
                    {u"Right"_s, Role::Audience, Connection::Wired, true, u"Right"_s, false},
                    {u"Balcony"_s, Role::Audience, Connection::AirPlay, false, u"Balcony"_s, false},
                    {u"Left"_s, Role::Audience, Connection::Wired, true, u"Left"_s, false},
                    {u"Built-in Display"_s,
                     Role::Audience,
                     Connection::BuiltIn,
                     true,
                     u"Built-in Display"_s,
                     true},
                    windowedAudienceRow(),
                    {u"Stage Display"_s,
                     Role::StageDisplay,
                     Connection::Sidecar,
                     true,
                     u"Confidence"_s,
                     false},
            }));
    EXPECT_TRUE(r.summary.hasConnectedAudienceScreen());

    // The stage display gone: destination none, its row unconnected under the remembered name.
    setup.assign(missingStage);
    const ScreenResolution withoutStage =
            ScreenResolver::resolve(setup, {panel, left, right, stage}, std::nullopt);
    EXPECT_TRUE(withoutStage.stageDisplay.isNone());
    EXPECT_EQ(
            withoutStage.summary.stageDisplay(),
            (Entry{u"Stage Display"_s, Role::StageDisplay, Connection::Wired, false, u"Old stage"_s, false}));
    // Missing screens of both roles are reported, with the stage screen last.
    EXPECT_EQ(withoutStage.notConnected(), (QList<RememberedScreen>{missing, missingStage}));
}

TEST(ScreenResolver, StageDisplayOnTheOperatorsScreenIsNotUsed)
{
    const DisplayDescriptor panel = mainPanel(1);
    const DisplayDescriptor projector = display(2, u"Projector"_s);
    const ScreenSetup setup(
            {remembered(panel.identity, ScreenRole::StageDisplay), remembered(projector.identity)},
            false,
            false,
            false,
            false);
    const ScreenResolution r = ScreenResolver::resolve(setup, {panel, projector}, DisplayID{1});
    // Using the panel would cover the operator's own window. The row still shows it as connected
    // and flags it as the operator's screen, which explains why nothing appears there.
    EXPECT_TRUE(r.stageDisplay.isNone());
    const auto row = r.summary.stageDisplay();
    // Guards the dereferences below, because a summary may have no stage row.
    ASSERT_TRUE(row.has_value());
    EXPECT_TRUE(row->isConnected);
    EXPECT_TRUE(row->isOperatorScreen);
    EXPECT_EQ(ids(r.audienceDisplays), QList<quint32>{2});

    // The audience screen showing the operator's window: no output, but a connected row.
    const ScreenResolution onOperator = ScreenResolver::resolve(setup, {panel, projector}, DisplayID{2});
    EXPECT_TRUE(onOperator.audienceDisplays.isEmpty());
    EXPECT_EQ(
            onOperator.summary.audienceScreens(),
            QList<Entry>{
                    (Entry{u"Projector"_s, Role::Audience, Connection::Wired, true, u"Projector"_s, true})});
    // The row is connected, yet this answers false: the operator's own screen does not count as an
    // audience screen.
    EXPECT_FALSE(onOperator.summary.hasConnectedAudienceScreen());
}

TEST(ScreenResolver, ChosenButEmptyAndWindowedStageSetups)
{
    ScreenSetup chosen;
    // Removing a screen the setup never held still turns it into a chosen setup. It is empty but
    // no longer untouched, so the default rule stays off and neither projector P nor a window is
    // used.
    chosen.remove(identity(u"Nobody"_s));
    const ScreenResolution r =
            ScreenResolver::resolve(chosen, {mainPanel(1), display(2, u"P"_s)}, std::nullopt);
    EXPECT_FALSE(r.usedDefaultRule);
    EXPECT_TRUE(r.audienceDisplays.isEmpty());
    EXPECT_FALSE(r.opensWindowedAudienceScreen);
    EXPECT_TRUE(r.stageDisplay.isNone());
    EXPECT_TRUE(r.summary.entries.isEmpty());

    ScreenSetup windowedStage;
    windowedStage.setWindowedStageDisplay(true);
    const ScreenResolution w = ScreenResolver::resolve(windowedStage, {mainPanel(1)}, std::nullopt);
    EXPECT_TRUE(w.stageDisplay.isWindowed());
    // The stage row stands alone. The default rule would have added a windowed audience row for a
    // lone panel, so setting this flag also counts as choosing a setup.
    EXPECT_EQ(
            w.summary.entries,
            QList<Entry>{
                    (Entry{u"Stage Display"_s,
                           Role::StageDisplay,
                           Connection::Windowed,
                           true,
                           std::nullopt,
                           false})});
    EXPECT_EQ(ScreenResolver::stageDisplayName(), u"Stage Display");
    EXPECT_EQ(ScreenResolver::windowedAudienceName(), u"Windowed audience screen");
}

TEST(ScreenResolver, ResolutionIsAPureFunctionOfItsInputs)
{
    const ScreenSetup setup({remembered(identity(u"P"_s))}, false, false, false, false);
    const QList<DisplayDescriptor> displays = {mainPanel(1), display(2, u"P"_s)};
    const ScreenResolution first = ScreenResolver::resolve(setup, displays, std::nullopt);
    const ScreenResolution second = ScreenResolver::resolve(setup, displays, std::nullopt);
    EXPECT_EQ(first, second);
    // Equal resolutions must hash alike, or they could not serve as keys in a QHash or QSet.
    EXPECT_EQ(qHash(first), qHash(second));
    // Display 2 is the audience screen in the first two results; naming it the operator's display
    // takes it out of the outputs, so the operator id has to be part of the comparison.
    EXPECT_NE(first, ScreenResolver::resolve(setup, displays, DisplayID{2}));
}

} // namespace
} // namespace qm
