/*
 * Checks how the live reducer handles stage cues and the speaker timer, with time passed in by the
 * caller instead of read from a clock. The fixture offers an idle, a counting and a live state.
 * Tests send actions through LiveReducer::reduce or the state's own apply and applying, and often
 * compare whole states, so a side effect on another field also fails. The later ticks decide
 * whether a cue has lapsed or a timer has reached its end.
 */
#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::countdown;
using livestatetest::liveStateOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::stateOf;
using livestatetest::textSlide;

class StageCueActionsTest : public ::testing::Test
{
protected:
    StageCueActionsTest()
    {
        idle = stateOf(presentationOf({node(a)}));
        // counting starts as a copy of idle, so the two differ only in their phase.
        counting = idle;
        counting.phase = LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::GoLive));
        live = liveStateOf(presentationOf({node(a)}), a.id);
    }

    Slide a = textSlide(u"A"_s);
    LiveState idle;
    LiveState counting;
    LiveState live;
};

TEST_F(StageCueActionsTest, SendCueInEveryPhase)
{
    // The last text case has 119 letters, this flag and a "y", which makes 121 characters in 124
    // code units. The limit of 120 counts characters, so the flag stays whole and 123 code units
    // remain. A cut at 120 code units would split it.
    const QString flag = u"\U0001F1F3\U0001F1FF"_s; // one character of four code units
    const struct
    {
        const char* name;
        QString text;
        std::optional<double> duration;
        std::optional<StageCue> cue;
    } cases[] = {
            {"with a duration", u"Wrap up"_s, 15, StageCue{u"Wrap up"_s, at(0), at(15)}},
            {"until cleared", u"Stand by"_s, std::nullopt, StageCue{u"Stand by"_s, at(0), std::nullopt}},
            {"trimmed", u"  Slow down\n"_s, 5, StageCue{u"Slow down"_s, at(0), at(5)}},
            {"130 characters",
             QString(130, u'x'),
             std::nullopt,
             StageCue{QString(120, u'x'), at(0), std::nullopt}},
            {"the 120th character whole",
             QString(119, u'x') + flag + u"y"_s,
             std::nullopt,
             StageCue{QString(119, u'x') + flag, at(0), std::nullopt}},
            {"spaces and line breaks only", u" \n\t "_s, 15, std::nullopt},
    };
    for (const LiveState& state : {idle, counting, live}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(state.phase.value.index()) + " " + c.name);
            LiveState before = state;
            // An earlier cue is already up, so the cases show both outcomes: a usable text
            // replaces it, and a text that is empty after trimming leaves it standing.
            before.cue = StageCue{u"Earlier"_s, at(-10), std::nullopt};
            const LiveState after =
                    LiveReducer::reduce(before, LiveAction::sendCue(c.text, at(0), c.duration));
            // Starts from the state before the action, so that the comparison also proves that the
            // phase and the other fields are unchanged.
            LiveState expected = before;
            if (c.cue) {
                expected.cue = c.cue;
            }
            EXPECT_EQ(after, expected);
        }
    }
}

TEST_F(StageCueActionsTest, CueDurationsOfAnySize)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        double seconds;
        bool lapsedAtTen;
    } cases[] = {
            {"ten seconds", 10, true},
            {"not a number lapses at once", std::numeric_limits<double>::quiet_NaN(), true},
            {"huge", 1e300, false},
            {"infinite", infinity, false},
            {"minus infinity", -infinity, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // applying returns a new state and leaves live as it was, so each case starts without a
        // cue.
        const LiveState sent = live.applying(LiveAction::sendCue(u"Go"_s, at(0), c.seconds));
        ASSERT_TRUE(sent.cue.has_value());
        // A cue of ten seconds sent at 0 expires at 10 and is already gone on the tick at exactly
        // 10, so the end itself counts as lapsed.
        EXPECT_EQ(sent.applying(LiveAction::tick(at(10))).cue.has_value(), !c.lapsedAtTen);
    }
    // A cue until cleared outlives every tick.
    const LiveState standing = live.applying(LiveAction::sendCue(u"Go"_s, at(0), std::nullopt));
    EXPECT_TRUE(standing.applying(LiveAction::tick(at(1e9))).cue.has_value());
}

TEST_F(StageCueActionsTest, UndoCueTakesBackOnlyTheCueJustSent)
{
    const StageCue earlier{u"Stand by"_s, at(-10), at(20)};
    const StageCue sent{u"Wrap up"_s, at(0), at(15)};
    const StageCue newer{u"Slow down"_s, at(2), std::nullopt};
    // Undo acts only if the cue now up equals the sent one in each field, expiry included. It then
    // restores the earlier cue unless that has lapsed: earlier ends at 20, so it returns at 5 but
    // not at 20, where the stage is left without a cue. A cue without an expiry can still come
    // back at 1e6.
    const struct
    {
        const char* name;
        std::optional<StageCue> up;
        std::optional<StageCue> restoring;
        double now;
        std::optional<StageCue> after;
    } cases[] = {
            {"restores the one it replaced", sent, earlier, 5, earlier},
            {"a newer cue stays", newer, earlier, 5, newer},
            {"nothing up", std::nullopt, earlier, 5, std::nullopt},
            {"the replaced cue has lapsed", sent, earlier, 20, std::nullopt},
            {"nothing to restore", sent, std::nullopt, 5, std::nullopt},
            {"a lasting cue is restored", sent, newer, 1e6, newer},
            {"a cue equal but for its expiry stays",
             StageCue{sent.text, sent.sentAt, std::nullopt},
             earlier,
             5,
             StageCue{sent.text, sent.sentAt, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState before = idle;
        before.cue = c.up;
        const LiveState after =
                LiveReducer::reduce(before, LiveAction::undoCue(sent, c.restoring, at(c.now)));
        // Only the cue may differ after an undo, whichever way the case ends.
        LiveState expected = before;
        expected.cue = c.after;
        EXPECT_EQ(after, expected);
    }
}

TEST_F(StageCueActionsTest, ClearCue)
{
    LiveState before = counting;
    before.cue = StageCue{u"Wrap up"_s, at(0), std::nullopt};
    LiveState expected = before;
    expected.cue.reset();
    EXPECT_EQ(LiveReducer::reduce(before, LiveAction::clearCue()), expected);
    // Clearing again with no cue up changes nothing, so the action can be repeated.
    EXPECT_EQ(LiveReducer::reduce(expected, LiveAction::clearCue()), expected);
}

TEST_F(StageCueActionsTest, NoLiveActionResetsTheSpeakerTimer)
{
    LiveState state = idle.applying(LiveAction::speakerTimer(SpeakerTimerAction::set(600, u"Talk"_s)));
    state.apply(LiveAction::speakerTimer(SpeakerTimerAction::start(at(0))));
    const SpeakerTimer running = state.speakerTimer;
    // A length of 600 started at 0 ends at 600. The end is kept as a point in time, so the later
    // comparison would reveal a restart or a shift.
    EXPECT_EQ(running.endsAt, at(600));

    state.apply(LiveAction::goLive(at(1)));
    state.apply(LiveAction::endLive());
    EXPECT_EQ(state.speakerTimer, running);
    // Only its own end stops it.
    state.apply(LiveAction::tick(at(600)));
    EXPECT_TRUE(state.speakerTimer.isAtZero);
}

TEST_F(StageCueActionsTest, SpeakerTimerLengthsOfAnySize)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        double seconds;
        bool runsAtTen;
    } cases[] = {
            {"not a number reads as none", std::numeric_limits<double>::quiet_NaN(), false},
            {"huge", 1e300, true},
            {"infinite", infinity, true},
            {"minus infinity reads as none", -infinity, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses the same extreme value twice, as the length and as the adjustment at 5, so both
        // paths are covered before the tick at 10. Not a number and minus infinity leave the timer
        // not running, while the huge and infinite lengths are still running at 10.
        const LiveState state = live.applying(QList{
                LiveAction::speakerTimer(SpeakerTimerAction::set(c.seconds)),
                LiveAction::speakerTimer(SpeakerTimerAction::start(at(0))),
                LiveAction::speakerTimer(SpeakerTimerAction::adjust(c.seconds, at(5))),
                LiveAction::tick(at(10)),
        });
        EXPECT_EQ(state.speakerTimer.isRunning(), c.runsAtTen);
        // The seconds shown must not go below zero for any of these lengths, whether or not the
        // timer runs.
        EXPECT_GE(state.speakerTimer.displaySeconds(at(10)), 0);
    }
}

} // namespace
} // namespace qm
