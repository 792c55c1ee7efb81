#include "model/screens/DisplayChanges.h"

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
using Effect = DisplayChangeEffect;
using DroppedRole = DroppedScreen::Role;

constexpr bool kLive = true;
constexpr bool kNotLive = false;

DisplayChangeSnapshot snapshot(
        bool isLive,
        const ScreenSetup& setup,
        const QList<DisplayDescriptor>& displays)
{
    return DisplayChangeSnapshot{isLive, displays, ScreenResolver::resolve(setup, displays, std::nullopt)};
}

Effect dropped(const DisplayDescriptor& d, DroppedRole role, std::optional<QString> promoted = std::nullopt)
{
    return Effect{Effect::Dropped{DroppedScreen::fromDisplay(d, role), std::move(promoted)}};
}

Effect resolved(const DisplayDescriptor& d, DroppedRole role)
{
    return Effect{Effect::Resolved{DroppedScreen::fromDisplay(d, role)}};
}

Effect returned(const DisplayDescriptor& d, ScreenRole role)
{
    return Effect{Effect::Returned{d, role}};
}

Effect offer(const DisplayDescriptor& d)
{
    return Effect{Effect::Offer{d}};
}

Effect refit(const DisplayDescriptor& d)
{
    return Effect{Effect::Refit{d}};
}

QList<DisplayID> pendingIds(const DisplayChangeState& state)
{
    QList<DisplayID> ids;
    for (const DroppedScreen& s : state.dropped) {
        ids.append(s.id);
    }
    return ids;
}

// The operator's panel, two audience screens and a stage display, all remembered.
class DisplayChangesTest : public ::testing::Test
{
protected:
    const DisplayDescriptor panel = mainPanel(1);
    const DisplayDescriptor a = display(2, identity(u"Front"_s, 1, 1, 0, u"UA"_s));
    const DisplayDescriptor b = display(3, identity(u"Side (AirPlay)"_s, 2, 2, 0, u"UB"_s));
    const DisplayDescriptor s = display(4, identity(u"Stage"_s, 3, 3, 7));
    const ScreenSetup setup{
            {remembered(a.identity),
             remembered(b.identity),
             remembered(s.identity, ScreenRole::StageDisplay)},
            false,
            false,
            false,
            false};
    const DisplayChangeSnapshot all = snapshot(kLive, setup, {panel, a, b, s});
    DisplayChangeState state;
};

TEST_F(DisplayChangesTest, SnapshotRolesFollowTheResolution)
{
    EXPECT_EQ(all.role(a.id), DroppedRole::Main);
    EXPECT_EQ(all.role(b.id), DroppedRole::Mirror);
    EXPECT_EQ(all.role(s.id), DroppedRole::StageDisplay);
    EXPECT_EQ(all.role(panel.id), std::nullopt);
    EXPECT_EQ(screenRole(DroppedRole::Main), ScreenRole::Audience);
    EXPECT_EQ(screenRole(DroppedRole::Mirror), ScreenRole::Audience);
    EXPECT_EQ(screenRole(DroppedRole::StageDisplay), ScreenRole::StageDisplay);
    EXPECT_EQ(DroppedScreen::fromDisplay(b, DroppedRole::Mirror).name(), u"Side");
}

TEST_F(DisplayChangesTest, LosingOutputDisplaysWhileLive)
{
    const struct
    {
        const char* name;
        QList<DisplayDescriptor> remaining;
        QList<Effect> effects;
        QList<DisplayID> pending;
    } cases[] = {
            {"main audience display, the next one is promoted",
             {panel, b, s},
             {dropped(a, DroppedRole::Main, u"Side"_s)},
             {a.id}},
            {"a further audience display", {panel, a, s}, {dropped(b, DroppedRole::Mirror)}, {b.id}},
            {"the stage display", {panel, a, b}, {dropped(s, DroppedRole::StageDisplay)}, {s.id}},
            {"the main display with no audience display left",
             {panel, s},
             {dropped(a, DroppedRole::Main), dropped(b, DroppedRole::Mirror)},
             {a.id, b.id}},
            {"the operator's display: no output, nothing happens", {a, b, s}, {}, {}},
            {"nothing changed", {panel, a, b, s}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayChangeState fresh;
        EXPECT_EQ(DisplayChanges::reduce(fresh, all, snapshot(kLive, setup, c.remaining)), c.effects);
        EXPECT_EQ(pendingIds(fresh), c.pending);
    }
}

TEST_F(DisplayChangesTest, TheDroppedMainDisplayReturnsUnderANewNumber)
{
    const DisplayChangeSnapshot withoutA = snapshot(kLive, setup, {panel, b, s});
    ASSERT_EQ(DisplayChanges::reduce(state, all, withoutA).size(), 1);

    DisplayDescriptor back = a;
    back.id = DisplayID{12};
    const DisplayChangeSnapshot withA = snapshot(kLive, setup, {panel, back, b, s});
    ASSERT_EQ(withA.role(back.id), DroppedRole::Main);
    EXPECT_EQ(
            DisplayChanges::reduce(state, withoutA, withA),
            (QList<Effect>{resolved(a, DroppedRole::Main), returned(back, ScreenRole::Audience)}))
            << "b moved from main to mirror without a geometry change: no refit";
    EXPECT_TRUE(state.dropped.isEmpty());
}

TEST_F(DisplayChangesTest, DifferingUuidsWithModelNumbersAreNeverClaimed)
{
    const DisplayChangeSnapshot withoutA = snapshot(kLive, setup, {panel, b, s});
    (void)DisplayChanges::reduce(state, all, withoutA);

    // Same vendor, model and name as the lost one, another UUID: the resolver pairs it
    // with the remembered screen by model and name, but it is not the lost display.
    DisplayDescriptor lookalike = display(20, identity(u"Front"_s, 1, 1, 0, u"UX"_s));
    const DisplayChangeSnapshot withLookalike = snapshot(kLive, setup, {panel, lookalike, b, s});
    EXPECT_EQ(
            DisplayChanges::reduce(state, withoutA, withLookalike),
            QList<Effect>{returned(lookalike, ScreenRole::Audience)});
    EXPECT_EQ(pendingIds(state), QList<DisplayID>{a.id});

    const DisplayDescriptor stranger = display(21, identity(u"Stranger"_s, 1, 1, 0, u"UY"_s));
    EXPECT_EQ(
            DisplayChanges::reduce(
                    state,
                    withLookalike,
                    snapshot(kLive, setup, {panel, lookalike, b, s, stranger})),
            QList<Effect>{offer(stranger)});
    EXPECT_EQ(pendingIds(state), QList<DisplayID>{a.id});
}

TEST_F(DisplayChangesTest, EquallyStrongCandidatesGoOldestFirst)
{
    // Without a chosen setup both projectors are outputs by default.
    const DisplayDescriptor p1 = display(2, u"Projector"_s);
    const DisplayDescriptor p2 = display(3, u"Projector"_s);
    const DisplayChangeSnapshot both = snapshot(kLive, ScreenSetup(), {panel, p1, p2});
    const DisplayChangeSnapshot none = snapshot(kLive, ScreenSetup(), {panel});
    EXPECT_EQ(
            DisplayChanges::reduce(state, both, none),
            (QList<Effect>{dropped(p1, DroppedRole::Main), dropped(p2, DroppedRole::Mirror)}))
            << "the default rule keeps both pending";

    const DisplayDescriptor back = display(9, u"Projector"_s);
    EXPECT_EQ(
            DisplayChanges::reduce(state, none, snapshot(kLive, ScreenSetup(), {panel, back})),
            (QList<Effect>{resolved(p1, DroppedRole::Main), returned(back, ScreenRole::Audience)}));
    EXPECT_EQ(pendingIds(state), QList<DisplayID>{p2.id});
}

TEST_F(DisplayChangesTest, StrongerCandidateWinsOverAnOlderOne)
{
    const DisplayDescriptor byName = display(2, u"Projector"_s);
    const DisplayDescriptor bySerial = display(3, identity(u"Renamed"_s, 5, 5, 5));
    const DisplayChangeSnapshot both = snapshot(kLive, ScreenSetup(), {panel, byName, bySerial});
    const DisplayChangeSnapshot none = snapshot(kLive, ScreenSetup(), {panel});
    (void)DisplayChanges::reduce(state, both, none);

    const DisplayDescriptor back = display(9, identity(u"Projector"_s, 5, 5, 5));
    const auto effects = DisplayChanges::reduce(state, none, snapshot(kLive, ScreenSetup(), {panel, back}));
    ASSERT_FALSE(effects.isEmpty());
    EXPECT_EQ(effects.at(0), resolved(bySerial, DroppedRole::Mirror));
    EXPECT_EQ(pendingIds(state), QList<DisplayID>{byName.id});
}

TEST_F(DisplayChangesTest, ArrivalsWithoutARoleAreOfferedOnlyWhenFree)
{
    const ScreenSetup onlyA({remembered(a.identity)}, false, false, false, false);
    const DisplayChangeSnapshot start = snapshot(kLive, onlyA, {a});
    ASSERT_EQ(start.resolution.operatorDisplay, std::nullopt);

    DisplayDescriptor mirror = display(5, u""_s);
    mirror.mirrors = panel.id;
    const DisplayDescriptor free = display(6, u"Spare"_s);
    EXPECT_EQ(
            DisplayChanges::reduce(state, start, snapshot(kLive, onlyA, {a, panel, mirror, free})),
            QList<Effect>{offer(free)})
            << "the operator's panel reconnecting and a mirror are not offered";
}

TEST_F(DisplayChangesTest, TheChosenSetupDecidesWhatStaysPending)
{
    const DisplayChangeSnapshot withoutA = snapshot(kLive, setup, {panel, b, s});
    (void)DisplayChanges::reduce(state, all, withoutA);

    // Switching to the default rule keeps it.
    const DisplayChangeSnapshot byDefault = snapshot(kLive, ScreenSetup(), {panel, b, s});
    EXPECT_TRUE(DisplayChanges::reduce(state, withoutA, byDefault).isEmpty());
    EXPECT_EQ(pendingIds(state), QList<DisplayID>{a.id});

    // The operator forgets the screen: resolved on the next call.
    ScreenSetup forgotten = setup;
    forgotten.remove(a.identity);
    EXPECT_EQ(
            DisplayChanges::reduce(state, byDefault, snapshot(kLive, forgotten, {panel, b, s})),
            QList<Effect>{resolved(a, DroppedRole::Main)});
    EXPECT_TRUE(state.dropped.isEmpty());

    // Losing an output the chosen setup does not describe: dropped and resolved at once.
    const DisplayDescriptor extra = display(8, u"Extra"_s);
    DisplayChangeState other;
    EXPECT_EQ(
            DisplayChanges::reduce(
                    other,
                    snapshot(kLive, ScreenSetup(), {panel, extra}),
                    snapshot(kLive, forgotten, {panel})),
            (QList<Effect>{dropped(extra, DroppedRole::Main), resolved(extra, DroppedRole::Main)}));
    EXPECT_TRUE(other.dropped.isEmpty());
}

TEST_F(DisplayChangesTest, LeavingAndEnteringLive)
{
    const DisplayChangeSnapshot onlyPanelAndS = snapshot(kLive, setup, {panel, s});
    (void)DisplayChanges::reduce(state, all, onlyPanelAndS);
    ASSERT_EQ(pendingIds(state), (QList<DisplayID>{a.id, b.id}));

    // Leaving live: everything pending resolves in order; displays changing at the same time count for nothing.
    DisplayChangeState leaving = state;
    EXPECT_EQ(
            DisplayChanges::reduce(
                    leaving,
                    onlyPanelAndS,
                    snapshot(kNotLive, setup, {panel, display(30, u"New"_s)})),
            (QList<Effect>{resolved(a, DroppedRole::Main), resolved(b, DroppedRole::Mirror)}));
    EXPECT_TRUE(leaving.dropped.isEmpty());

    // Going live again with leftovers: forgotten silently.
    DisplayChangeState entering = state;
    EXPECT_TRUE(DisplayChanges::reduce(entering, snapshot(kNotLive, setup, {panel}), all).isEmpty());
    EXPECT_TRUE(entering.dropped.isEmpty());

    // Not live on either side: nothing at all.
    DisplayChangeState idle;
    EXPECT_TRUE(DisplayChanges::reduce(
                        idle,
                        snapshot(kNotLive, setup, {panel, a}),
                        snapshot(kNotLive, setup, {panel}))
                        .isEmpty());
}

TEST_F(DisplayChangesTest, RefitsOnlyOutputsWhoseGeometryChanged)
{
    DisplayDescriptor moved = a;
    moved.frame.x = -1920;
    DisplayDescriptor sharper = s;
    sharper.scale = 2;
    sharper.pixelWidth = 3840;
    DisplayDescriptor renamedOnly = b;
    renamedOnly.identity.name = u"Side renamed"_s;
    renamedOnly.isMain = true;
    DisplayDescriptor panelResized = panel;
    panelResized.frame.width = 1280;
    const DisplayChangeSnapshot after = snapshot(kLive, setup, {panelResized, moved, renamedOnly, sharper});
    ASSERT_EQ(after.resolution.operatorDisplay->id, panel.id);
    EXPECT_EQ(DisplayChanges::reduce(state, all, after), (QList<Effect>{refit(moved), refit(sharper)}))
            << "the operator's panel has no output role; a rename or a main flag is no refit";
    EXPECT_TRUE(state.dropped.isEmpty());
}

TEST(DisplayChanges, EffectsCompareByCaseAndPayload)
{
    const DisplayDescriptor d = display(2, u"P"_s);
    EXPECT_NE(offer(d), refit(d));
    EXPECT_NE(dropped(d, DroppedRole::Main), dropped(d, DroppedRole::Main, u"Q"_s));
    EXPECT_EQ(qHash(returned(d, ScreenRole::StageDisplay)), qHash(returned(d, ScreenRole::StageDisplay)));
    EXPECT_NE(
            DisplayChangeState{},
            (DisplayChangeState{{DroppedScreen::fromDisplay(d, DroppedRole::Mirror)}}));
}

} // namespace
} // namespace qm
