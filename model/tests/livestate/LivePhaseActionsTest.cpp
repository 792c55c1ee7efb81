/*
 * Covers the actions that move a show between idle, countdown and live, and the tick that lets
 * time pass in each. The fixture fills the state with a message, a draft, a cue, a timer and
 * several memories, so comparing whole states shows both what an action clears and what it leaves.
 * A countdown that reaches zero doesn't go live by itself: the tick puts it into checking, and
 * countdownChecked then either starts the show or blocks it. A blocked countdown waits for a
 * further action such as goLive.
 */
#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::countdown;
using livestatetest::groupOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::stateOf;
using livestatetest::textSlide;
using AtZero = CountdownState::AtZero;
using Zero = CountdownState::Zero;

// A plain label for the tables and loops below; the fixture's in() turns it into a state with a
// real LivePhase.
enum class Phase {
    Idle,
    Countdown,
    Live
};

// Used in failure traces. The switch has no default label, so a compiler can warn when a new phase
// is not handled here.
const char* nameOf(Phase phase)
{
    switch (phase) {
    case Phase::Idle:
        return "idle";
    case Phase::Countdown:
        return "countdown";
    case Phase::Live:
        return "live";
    }
    return "";
}

// Slides A, B, then an anchor group holding P; every live-only field carries something,
// so a test sees what an action keeps and what it clears.
class LivePhaseActionsTest : public ::testing::Test
{
protected:
    LivePhaseActionsTest()
    {
        // The anchor flag is set before node() wraps the group, as the presentation is built from
        // that node.
        SlideGroup anchor = groupOf({p});
        anchor.isAnchor = true;
        base = stateOf(presentationOf({node(a), node(b), node(anchor)}));
        // B is neither skipped nor the anchor, so actions that place the operator have no reason
        // to move it.
        base.operatorPosition = b.id;
        // Visible and with an auto-hide moment in every phase, idle included, so that going live
        // has both to clear.
        base.message = LiveMessage{u"Welcome"_s, LiveMessage::Style::Bar, true, at(500)};
        base.messageDraft = MessageDraft{u"Draft"_s, LiveMessage::Style::CornerBadge};
        base.runOverlay.skippedSlideIDs.insert(a.id);
        base.cue = StageCue{u"Stand by"_s, at(0), std::nullopt};
        base.speakerTimer.endsAt = at(1500);
        base.copyright.policy.ccliLicenseNumber = u"42"_s;
        base.liveAdds.addedSlideIDs.insert(b.id);
        base.anchor.supportingSlideIDs.insert(a.id);
    }

    // Idle needs no branch, as base already is idle. The countdown runs from -60 to 300 and the
    // live phase began at -60, so a test that acts at 100 can tell a kept start from a new one.
    LiveState in(Phase phase) const
    {
        LiveState state = base;
        if (phase == Phase::Countdown) {
            state.phase = LivePhase::countdown(counting);
        } else if (phase == Phase::Live) {
            state.phase = LivePhase::live(at(-60));
        }
        return state;
    }

    // Puts the state into a countdown whose scheduled end is 0, with its stage at zero set
    // directly instead of reached through ticks. The state is taken by value, so the caller's copy
    // is unchanged.
    static LiveState countdownWith(LiveState state, Zero zero, AtZero atZero = AtZero::GoLive)
    {
        CountdownState c = countdown(-60, 0, atZero);
        c.setZero(std::move(zero));
        state.phase = LivePhase::countdown(std::move(c));
        return state;
    }

    Slide a = textSlide(u"A"_s);
    Slide b = textSlide(u"B"_s);
    Slide p = textSlide(u"Psalm 23:1"_s);
    // Declared before base, like the slides, so it is ready when the constructor body runs.
    CountdownState counting = countdown(-60, 300, AtZero::GoLive);
    LiveState base;
};

TEST_F(LivePhaseActionsTest, GoLiveInEachPhase)
{
    const struct
    {
        Phase phase;
        bool changes;
    } cases[] = {{Phase::Idle, true}, {Phase::Countdown, true}, {Phase::Live, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.phase));
        LiveState before = in(c.phase);
        // A freeze is used because switching it off by a toggle or a release would set the leaving
        // mark; going live must drop it without one.
        before.hold = LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(-1)});
        const LiveState after = LiveReducer::reduce(before, LiveAction::goLive(at(100)));
        if (!c.changes) {
            // Already live: the show keeps its start at -60, and the hold and message stay too.
            EXPECT_EQ(after, before);
            continue;
        }
        LiveState expected = before;
        expected.phase = LivePhase::live(at(100));
        expected.hold = LiveHold::none(); // without the freeze-leaving mark
        // The text and style are kept. Only endLive and cancelCountdown empty the message.
        expected.message.isVisible = false;
        expected.message.autoHideAt.reset();
        EXPECT_EQ(after, expected);
    }
}

TEST_F(LivePhaseActionsTest, GoLivePlacesTheOperatorOnlyWhenOffTheRun)
{
    const auto stranger = ModelID<Slide>::generate();
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> position;
        QSet<ModelID<Slide>> skipped;
        // A position in the run is kept even when that slide is skipped. Otherwise the first slide
        // that isn't skipped is taken: with A skipped, that is B. If there is none, a position off
        // the run is cleared as well.
        std::optional<ModelID<Slide>> placed;
    } cases[] = {
            {"no position", std::nullopt, {}, a.id},
            {"no position, first skipped", std::nullopt, {a.id}, b.id},
            {"on a skipped entry", a.id, {a.id}, a.id},
            {"off the run", stranger, {}, a.id},
            {"everything skipped", std::nullopt, {a.id, b.id, p.id}, std::nullopt},
            {"off the run, everything skipped", stranger, {a.id, b.id, p.id}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState before = in(Phase::Idle);
        before.operatorPosition = c.position;
        // Replaces the fixture's own skip of A, so each case starts from exactly the skips it
        // lists.
        before.runOverlay.skippedSlideIDs = c.skipped;
        EXPECT_EQ(LiveReducer::reduce(before, LiveAction::goLive(at(0))).operatorPosition, c.placed);
    }
    // With no slides at all, the show still starts but has no position to give.
    LiveState empty = stateOf(presentationOf({}));
    EXPECT_EQ(LiveReducer::reduce(empty, LiveAction::goLive(at(0))).operatorPosition, std::nullopt);
}

TEST_F(LivePhaseActionsTest, StartCountdownInEachPhase)
{
    // Differs from the fixture's countdown in start, end and what happens at zero, so keeping any
    // part of the old one would show.
    const CountdownState replacement = countdown(0, 120, AtZero::ShowLogo);
    const Phase phases[] = {Phase::Idle, Phase::Countdown, Phase::Live};
    for (const Phase phase : phases) {
        SCOPED_TRACE(nameOf(phase));
        const LiveState before = in(phase);
        const LiveState after = LiveReducer::reduce(before, LiveAction::startCountdown(replacement));
        LiveState expected = before;
        // A running countdown is replaced whole, while a live show ignores the request.
        if (phase != Phase::Live) {
            expected.phase = LivePhase::countdown(replacement);
        }
        EXPECT_EQ(after, expected);
    }
}

TEST_F(LivePhaseActionsTest, CountdownCheckedAnswersOnlyACountdownWaitingForItsChecks)
{
    const struct
    {
        const char* name;
        LiveState before;
    } unchanged[] = {
            {"idle", in(Phase::Idle)},
            {"live", in(Phase::Live)},
            {"counting", countdownWith(in(Phase::Idle), Zero::counting())},
            {"holding", countdownWith(in(Phase::Idle), Zero::holding(), AtZero::HoldAtZero)},
            {"blocked", countdownWith(in(Phase::Idle), Zero::blocked(u"No screen"_s))},
    };
    for (const auto& c : unchanged) {
        SCOPED_TRACE(c.name);
        // Both answers are tried, the pass without a reason and the failure with one. A late
        // answer must not start or block anything once the countdown has left the checking stage
        // or has not reached it.
        EXPECT_EQ(LiveReducer::reduce(c.before, LiveAction::countdownChecked(std::nullopt)), c.before);
        EXPECT_EQ(LiveReducer::reduce(c.before, LiveAction::countdownChecked(u"Why"_s)), c.before);
    }
}

TEST_F(LivePhaseActionsTest, CountdownCheckedGoesLiveAtTheScheduledEndOrIsBlocked)
{
    // The only stage that accepts an answer: zero has been reached and the result of the checks is
    // awaited.
    const LiveState checking = countdownWith(in(Phase::Idle), Zero::checking());

    LiveState blocked = LiveReducer::reduce(checking, LiveAction::countdownChecked(u"No audience screen"_s));
    // Being blocked changes the countdown's stage alone. The message and the rest of the state
    // stay.
    LiveState expectedBlocked = countdownWith(in(Phase::Idle), Zero::blocked(u"No audience screen"_s));
    EXPECT_EQ(blocked, expectedBlocked);

    const struct
    {
        const char* name;
        AtZero atZero;
        // What the audience gets at the start of the show: the slide itself, or the logo as a hold
        // over it.
        LiveHold hold;
    } cases[] = {
            {"go live", AtZero::GoLive, LiveHold::none()},
            {"show the logo", AtZero::ShowLogo, LiveHold::logo()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LiveState before = countdownWith(in(Phase::Idle), Zero::checking(), c.atZero);
        const LiveState after = LiveReducer::reduce(before, LiveAction::countdownChecked(std::nullopt));
        // The countdown ended at 0, whenever the checks answered.
        EXPECT_EQ(after.phase, LivePhase::live(at(0)));
        EXPECT_EQ(after.hold, c.hold);
        EXPECT_FALSE(after.message.isVisible);
        // The operator was already on a slide of the run, so starting from a countdown doesn't
        // move them.
        EXPECT_EQ(after.operatorPosition, b.id);
    }
}

TEST_F(LivePhaseActionsTest, EndLiveInEachPhase)
{
    const Phase phases[] = {Phase::Idle, Phase::Countdown, Phase::Live};
    for (const Phase phase : phases) {
        SCOPED_TRACE(nameOf(phase));
        LiveState before = in(phase);
        // Set in every phase, so the idle case also proves that ending does nothing there, not
        // even dropping a hold.
        before.hold = LiveHold::blank();
        const LiveState after = LiveReducer::reduce(before, LiveAction::endLive());
        if (phase == Phase::Idle) {
            EXPECT_EQ(after, before);
            continue;
        }
        LiveState expected = before;
        expected.phase = LivePhase::idle();
        expected.hold = LiveHold::none();
        // Emptied whole, text and style included, unlike the hidden message after going live.
        expected.message = LiveMessage{};
        expected.runOverlay = RunOverlay{};
        expected.cue.reset();
        expected.liveAdds = LiveAddMemory{};
        // Empty because the operator is on B. Ending on the anchor keeps a return point, as the
        // next test shows.
        expected.anchor = AnchorMemory{};
        // Position, draft, speaker timer and copyright outlast the show.
        EXPECT_EQ(after, expected);
    }
}

TEST_F(LivePhaseActionsTest, EndLiveOnTheAnchorKeepsItAsTheReturnPoint)
{
    LiveState before = in(Phase::Live);
    before.operatorPosition = p.id;
    const LiveState after = LiveReducer::reduce(before, LiveAction::endLive());
    // P, the anchor's slide, becomes the return point, while the supporting slides, A among them,
    // are forgotten all the same.
    EXPECT_EQ(after.anchor, (AnchorMemory{p.id, {}}));
}

TEST_F(LivePhaseActionsTest, CancelCountdownInEachPhase)
{
    const Phase phases[] = {Phase::Idle, Phase::Countdown, Phase::Live};
    for (const Phase phase : phases) {
        SCOPED_TRACE(nameOf(phase));
        LiveState before = in(phase);
        // Hidden beforehand so that the test sees the text, style and moment being emptied, not
        // just the message going off screen.
        before.message.isVisible = false; // emptied all the same
        before.hold = LiveHold::blank();
        const LiveState after = LiveReducer::reduce(before, LiveAction::cancelCountdown());
        LiveState expected = before;
        // Only the phase and the message change. The blank stays on, whereas endLive would drop
        // it, and a live show is left running.
        if (phase == Phase::Countdown) {
            expected.phase = LivePhase::idle();
            expected.message = LiveMessage{};
        }
        EXPECT_EQ(after, expected);
    }
}

TEST_F(LivePhaseActionsTest, TickRunsItsFourStepsInEachPhase)
{
    // The message hides at 10, the cue lapses at 20, the countdown reaches zero at 30
    // and the speaker timer runs out at 40.
    LiveState before = in(Phase::Idle);
    before.message = LiveMessage{u"Welcome"_s, LiveMessage::Style::Banner, true, at(10)};
    before.cue = StageCue{u"Wrap up"_s, at(0), at(20)};
    // The running time and the end moment agree, so the timer that starts at 0 runs out at 40.
    before.speakerTimer = SpeakerTimer::make(40, std::nullopt, std::nullopt, at(40));

    const struct
    {
        // The times fall on each due moment and, for the message, just before it: at 9.999 it is
        // still shown and at 10 it is gone. A due moment counts as reached when the tick equals
        // it.
        double now;
        bool messageShown;
        bool cueUp;
        // Whole seconds left, rounded up: at 9.999 there are 20.001 left, shown as 21, and at 19.5
        // there are 10.5 left, shown as 11. After the end it stays at 0.
        qint64 countdownSeconds;
        bool countdownAtZero;
        bool timerRunning;
    } cases[] = {
            {9.999, true, true, 21, false, true},
            {10, false, true, 20, false, true},
            {19.5, false, true, 11, false, true},
            {20, false, false, 10, false, true},
            {30, false, false, 0, true, true},
            {40, false, false, 0, true, false},
    };
    const Phase phases[] = {Phase::Idle, Phase::Countdown, Phase::Live};
    for (const Phase phase : phases) {
        LiveState state = before;
        if (phase == Phase::Countdown) {
            state.phase = LivePhase::countdown(countdown(0, 30, AtZero::GoLive));
        } else if (phase == Phase::Live) {
            state.phase = LivePhase::live(at(0));
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(phase)) + " at " + std::to_string(c.now));
            // The ticks run in rising order on one state, each starting from the result of the one
            // before, as in a real show.
            const LiveState after = LiveReducer::reduce(state, LiveAction::tick(at(c.now)));
            EXPECT_EQ(after.message.isVisible, c.messageShown);
            // The moment is dropped in the same tick that hides the message, while the text stays.
            EXPECT_EQ(after.message.autoHideAt.has_value(), c.messageShown);
            EXPECT_EQ(after.message.text, u"Welcome"_s);
            EXPECT_EQ(after.cue.has_value(), c.cueUp);
            EXPECT_EQ(after.speakerTimer.isRunning(), c.timerRunning);
            EXPECT_EQ(after.speakerTimer.isAtZero, !c.timerRunning);
            if (phase == Phase::Countdown) {
                // Refers into the result, which lives until the end of this round. The phase must
                // still be a countdown here, as a tick at zero doesn't leave it.
                const auto& advanced = after.phase.as<LivePhase::Countdown>()->state;
                EXPECT_EQ(advanced.shownSeconds(), c.countdownSeconds);
                // At 30 the stage turns to checking and is still there at 40, because no answer
                // from the checks has been sent.
                EXPECT_EQ(advanced.zero(), c.countdownAtZero ? Zero::checking() : Zero::counting());
            } else {
                // Outside a countdown the tick leaves the phase alone, the moment the show began
                // included.
                EXPECT_EQ(after.phase, state.phase);
            }
            state = after;
        }
    }
}

TEST_F(LivePhaseActionsTest, TickClearsAnAutoHideMomentOfAHiddenMessage)
{
    // The message is already hidden but still has a moment. The tick that reaches it removes the
    // moment and changes nothing else.
    LiveState before = in(Phase::Live);
    before.message = LiveMessage{u"Welcome"_s, LiveMessage::Style::Banner, false, at(10)};
    const LiveState after = LiveReducer::reduce(before, LiveAction::tick(at(10)));
    EXPECT_EQ(after.message, (LiveMessage{u"Welcome"_s, LiveMessage::Style::Banner, false, std::nullopt}));
}

TEST_F(LivePhaseActionsTest, ABlockedCountdownStaysUntilTheOperatorActs)
{
    LiveState state = countdownWith(in(Phase::Idle), Zero::checking());
    state.apply(LiveAction::countdownChecked(u"Missing media"_s));
    // Long after the scheduled end at 0. The tick neither repeats the checks nor starts the show.
    state.apply(LiveAction::tick(at(600)));
    // Fatal, because the next line reads through the result of as(), which needs a countdown.
    ASSERT_TRUE(state.phase.is<LivePhase::Countdown>());
    EXPECT_EQ(state.phase.as<LivePhase::Countdown>()->state.blockedReason(), u"Missing media"_s);

    // The operator can go live in spite of the block. The show then begins at the moment of the
    // action, 601, and not at the countdown's end as it does after passed checks.
    state.apply(LiveAction::goLive(at(601)));
    EXPECT_EQ(state.phase, LivePhase::live(at(601)));
}

} // namespace
} // namespace qm
