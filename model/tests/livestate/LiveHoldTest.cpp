/*
 * Covers the holds that stand between the operator's slide and what the audience sees: switching
 * them on and off, freezing the picture, releasing and restoring. Most tests copy a live state on
 * slide A, give it a hold, reduce one action and compare the whole result, so a change to an
 * unrelated field fails too. Toggling and restoring work only in the live phase, while releasing
 * works in all three. Ending a freeze with no new hold sets isLeavingFreeze, which lasts for a
 * single state.
 */
#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::countdown;
using livestatetest::liveStateOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::textSlide;

// A live state on A with a visible message and a cue, so that the comparisons notice a hold action
// that disturbs either. Neither has an end moment, so ticks leave them alone.
class LiveHoldTest : public ::testing::Test
{
protected:
    LiveHoldTest()
    {
        live = liveStateOf(presentationOf({node(a), node(b)}), a.id);
        live.message = LiveMessage{u"Welcome"_s, LiveMessage::Style::Banner, true, std::nullopt};
        live.cue = StageCue{u"Stand by"_s, at(0), std::nullopt};
    }

    // The frame a freeze at 5 should capture from the fixture's state. The toggles in the table
    // below use the same moment, as the frame's time is part of the comparison.
    FrozenFrame frozenOnA() const { return FrozenFrame{live.audienceContent(), at(5)}; }

    Slide a = textSlide(u"A"_s);
    Slide b = textSlide(u"B"_s);
    LiveState live;
};

TEST_F(LiveHoldTest, ToggleFromEachHoldToEachKind)
{
    const FrozenFrame earlier{AudienceContent::logo(), at(1)};
    const struct
    {
        const char* name;
        LiveHold before;
        HoldKind kind;
        // Toggling the kind that is already on switches it off, and toggling another kind replaces
        // the hold directly. Blank then Blank gives none, while logo then ClearText gives clear
        // text.
        LiveHold after;
        // True only for a freeze that gives way to no hold. Going from a freeze to a blank leaves
        // it false.
        bool leavingFreeze;
    } cases[] = {
            {"none to blank", LiveHold::none(), HoldKind::Blank, LiveHold::blank(), false},
            {"none to logo", LiveHold::none(), HoldKind::Logo, LiveHold::logo(), false},
            {"none to clear text", LiveHold::none(), HoldKind::ClearText, LiveHold::clearText(), false},
            {"none to freeze", LiveHold::none(), HoldKind::Freeze, LiveHold::freeze(frozenOnA()), false},
            {"blank off", LiveHold::blank(), HoldKind::Blank, LiveHold::none(), false},
            {"logo off", LiveHold::logo(), HoldKind::Logo, LiveHold::none(), false},
            {"clear text off", LiveHold::clearText(), HoldKind::ClearText, LiveHold::none(), false},
            {"freeze off", LiveHold::freeze(earlier), HoldKind::Freeze, LiveHold::none(), true},
            {"freeze to blank", LiveHold::freeze(earlier), HoldKind::Blank, LiveHold::blank(), false},
            {"logo to clear text", LiveHold::logo(), HoldKind::ClearText, LiveHold::clearText(), false},
            // A freeze over another hold keeps what that hold shows.
            {"blank to freeze",
             LiveHold::blank(),
             HoldKind::Freeze,
             LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(5)}),
             false},
            {"logo to freeze",
             LiveHold::logo(),
             HoldKind::Freeze,
             LiveHold::freeze(FrozenFrame{AudienceContent::logo(), at(5)}),
             false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState before = live;
        before.hold = c.before;
        const LiveState after = LiveReducer::reduce(before, LiveAction::toggleHold(c.kind, at(5)));
        LiveState expected = before;
        expected.hold = c.after;
        // Set in every case, since the flag is part of the state being compared.
        expected.isLeavingFreeze = c.leavingFreeze;
        EXPECT_EQ(after, expected);
    }
}

TEST_F(LiveHoldTest, AFreezeKeepsItsPictureWhileTheOperatorMovesOn)
{
    LiveState state = live.applying(LiveAction::toggleHold(HoldKind::Freeze, at(5)));
    ASSERT_TRUE(state.hold.is<LiveHold::Freeze>());
    // Copied because apply changes the state in place, and the hold is compared again after the
    // move.
    const LiveHold frozen = state.hold;
    EXPECT_EQ(state.audienceContent().resolvedSlide()->slide.id, a.id);

    state.apply(LiveAction::next());
    EXPECT_EQ(state.operatorPosition, b.id);
    // Moving on neither ends the freeze nor takes a new picture: the operator is on B while the
    // audience content still resolves to A.
    EXPECT_EQ(state.hold, frozen);
    EXPECT_EQ(state.audienceContent().resolvedSlide()->slide.id, a.id);

    // Leaving the freeze marks exactly one state.
    state.apply(LiveAction::toggleHold(HoldKind::Freeze, at(9)));
    EXPECT_EQ(state.hold, LiveHold::none());
    EXPECT_TRUE(state.isLeavingFreeze);
    EXPECT_EQ(state.audienceContent().resolvedSlide()->slide.id, b.id);
    // Any later action would do for the check; this tick has nothing due at 10, so the cleared
    // mark is its only visible effect.
    state.apply(LiveAction::tick(at(10)));
    EXPECT_FALSE(state.isLeavingFreeze);
}

TEST_F(LiveHoldTest, ReleaseInEveryPhaseAndHold)
{
    const struct
    {
        const char* name;
        LiveHold before;
        // Release ends up with no hold whatever was on, and only a released freeze leaves the
        // mark.
        bool leavingFreeze;
    } cases[] = {
            {"none", LiveHold::none(), false},
            {"blank", LiveHold::blank(), false},
            {"logo", LiveHold::logo(), false},
            {"clear text", LiveHold::clearText(), false},
            {"freeze", LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(1)}), true},
    };
    // Release has no phase condition, unlike the toggle and the restore, so each hold is tried in
    // each phase.
    const LivePhase phases[] = {
            LivePhase::idle(),
            LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::GoLive)),
            LivePhase::live(at(0)),
    };
    for (const LivePhase& phase : phases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(phase.value.index()) + " " + c.name);
            LiveState before = live;
            before.phase = phase;
            before.hold = c.before;
            const LiveState after = LiveReducer::reduce(before, LiveAction::releaseHold());
            LiveState expected = before;
            expected.hold = LiveHold::none();
            expected.isLeavingFreeze = c.leavingFreeze;
            EXPECT_EQ(after, expected);
        }
    }
}

TEST_F(LiveHoldTest, RestoreFreezeReplacesAnyHoldWhileLive)
{
    // The frame's moment lies before the state's other times and must be kept as given, not
    // replaced by the time of the restore.
    const FrozenFrame frame{AudienceContent::black(), at(-30)};
    // No hold, a hold of another kind and a freeze with a different picture. The given frame wins
    // in each case, and replacing a freeze with a freeze doesn't count as leaving one.
    const LiveHold holds[] = {LiveHold::none(), LiveHold::logo(), LiveHold::freeze(frozenOnA())};
    for (const LiveHold& hold : holds) {
        SCOPED_TRACE(hold.value.index());
        LiveState before = live;
        before.hold = hold;
        const LiveState after = LiveReducer::reduce(before, LiveAction::restoreFreeze(frame));
        LiveState expected = before;
        expected.hold = LiveHold::freeze(frame);
        EXPECT_EQ(after, expected);
    }
}

TEST_F(LiveHoldTest, ToggleAndRestoreDoNothingOutsideTheLivePhase)
{
    const LivePhase phases[] = {
            LivePhase::idle(),
            LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::GoLive)),
    };
    for (const LivePhase& phase : phases) {
        LiveState before = live;
        before.phase = phase;
        for (const HoldKind kind : allHoldKinds()) {
            SCOPED_TRACE(rawText(kind).toStdString());
            // The whole state comes back unchanged, so outside the live phase a toggle can't
            // prepare a hold for later.
            EXPECT_EQ(LiveReducer::reduce(before, LiveAction::toggleHold(kind, at(1))), before);
        }
        EXPECT_EQ(LiveReducer::reduce(before, LiveAction::restoreFreeze(frozenOnA())), before);
    }
}

} // namespace
} // namespace qm
