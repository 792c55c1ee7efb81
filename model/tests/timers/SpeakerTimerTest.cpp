/*
 * Checks a speaker's timer: its texts, the parsing of typed lengths, the queries on its state, and
 * the reducer that changes it. While running, the timer works from the moment it ends; otherwise
 * it works from a stored number of seconds left. Actions go through reduce, and tick is what stops
 * a timer that has run out, unless it counts on past zero. Moments are passed in by the tests, so
 * results do not depend on the real time. The last tests cover huge lengths and the equality and
 * hashing of actions.
 */
#include "model/timers/SpeakerTimer.h"

#include "model/tests/timers/TimerTestHelpers.h"
#include "model/timers/SpeakerTimerAction.h"
#include "model/timers/SpeakerTimerReducer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using test::at;
using Status = SpeakerTimer::Status;

// This is the minus sign U+2212, not the ASCII hyphen, so expected texts for negative times must
// be built with it or the comparison fails.
const QString kMinus = QString(QChar(0x2212));

// The clock text pads minutes to two digits and gives negative times a sign. The preset text
// leaves the leading number unpadded and shows anything below zero as 0:00. Both add hours from
// 3600 s on: 3661 is one hour, one minute and one second.
TEST(SpeakerTimer, ClockAndPresetTexts)
{
    const struct
    {
        qint64 seconds;
        QString clock;
        QString preset;
    } cases[] = {
            {0, u"00:00"_s, u"0:00"_s},
            {59, u"00:59"_s, u"0:59"_s},
            {90, u"01:30"_s, u"1:30"_s},
            {300, u"05:00"_s, u"5:00"_s},
            {1500, u"25:00"_s, u"25:00"_s},
            {3599, u"59:59"_s, u"59:59"_s},
            {3600, u"1:00:00"_s, u"1:00:00"_s},
            {3661, u"1:01:01"_s, u"1:01:01"_s},
            {5400, u"1:30:00"_s, u"1:30:00"_s},
            {90000, u"25:00:00"_s, u"25:00:00"_s},
            {-1, kMinus + u"00:01"_s, u"0:00"_s},
            {-5, kMinus + u"00:05"_s, u"0:00"_s},
            {-3600, kMinus + u"1:00:00"_s, u"0:00"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(SpeakerTimer::clockText(c.seconds), c.clock);
        EXPECT_EQ(SpeakerTimer::presetText(c.seconds), c.preset);
    }
    // The extremes of the integer range are written without overflowing.
    EXPECT_EQ(
            SpeakerTimer::clockText(std::numeric_limits<qint64>::min()),
            kMinus + u"2562047788015215:30:08"_s);
    // The qint64 range reaches one further below zero than above it, so this text ends in 07 where
    // the minimum ends in 08. The size of the minimum does not fit in the type itself, which rules
    // out simply flipping its sign.
    EXPECT_EQ(SpeakerTimer::clockText(std::numeric_limits<qint64>::max()), u"2562047788015215:30:07"_s);
}

// A bare number means minutes and a trailing s or S means seconds, so "5" is 300 and "90s" is 90.
// With colons the last part is seconds; the leading part may exceed 59, as in "90:00", but the
// parts after it may not. Spaces and tabs around the text are dropped, while a newline or a space
// after a colon makes it invalid.
TEST(SpeakerTimer, ParseDuration)
{
    const struct
    {
        QString typed;
        // Empty means the text was refused, which also covers a length of zero; a valid length
        // lies between 1 and 86400 s.
        std::optional<double> seconds;
    } cases[] = {
            {u"5"_s, 300},
            {u"90s"_s, 90},
            {u"90 S"_s, 90},
            {u"  90s\t"_s, 90},
            {u"90 s "_s, 90},
            {u"1:30"_s, 90},
            {u"25:00"_s, 1500},
            {u"90:00"_s, 5400},
            {u"1:00:00"_s, 3600},
            {u"0:0:30"_s, 30},
            {u"24:00:00"_s, 86400},
            {u"1440"_s, 86400},
            {u"86400s"_s, 86400},
            {u"+2"_s, 120},
            {u"+90s"_s, 90},
            {u"\t1:30 "_s, 90},
            // Outside one second to 24 hours.
            {u"0"_s, std::nullopt},
            {u"0:00"_s, std::nullopt},
            {u"0s"_s, std::nullopt},
            {u"-2"_s, std::nullopt},
            {u"-30s"_s, std::nullopt},
            {u"1441"_s, std::nullopt},
            {u"86401s"_s, std::nullopt},
            {u"24:00:01"_s, std::nullopt},
            // Minutes or seconds above 59.
            {u"0:90"_s, std::nullopt},
            {u"1:60"_s, std::nullopt},
            {u"1:60:00"_s, std::nullopt},
            {u"1:00:60"_s, std::nullopt},
            // Not of a known form.
            {u"5m"_s, std::nullopt},
            {u"1.5"_s, std::nullopt},
            {u"1:30s"_s, std::nullopt},
            {u":30"_s, std::nullopt},
            {u"1::30"_s, std::nullopt},
            {u"1:2:3:4"_s, std::nullopt},
            {u""_s, std::nullopt},
            {u"s"_s, std::nullopt},
            {u"+s"_s, std::nullopt},
            {u"--5"_s, std::nullopt},
            {u"1: 30"_s, std::nullopt},
            {u"90s\n"_s, std::nullopt},
            {u"\u0665"_s, std::nullopt},  // an Arabic-Indic five
            {u"\uFF15s"_s, std::nullopt}, // a full-width five
            // Numbers beyond the 64-bit range are refused, never wrapped.
            {u"9223372036854775807s"_s, std::nullopt},
            {u"9223372036854775808s"_s, std::nullopt},
            {u"-9223372036854775809s"_s, std::nullopt},
            {u"99999999999999999999"_s, std::nullopt},
            {u"99999999999999999999:00"_s, std::nullopt},
            {u"86401:00"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(SpeakerTimer::parseDuration(c.typed), c.seconds);
    }
}

// The shown seconds are rounded up: 0.4 s left shows 1, and half a second past zero shows 0.
// Overtime begins at a full second past zero, in step with the first negative number shown.
// Without counting on, a running timer beyond its end reports 0 left but stays running until a
// tick stops it.
TEST(SpeakerTimer, QueriesOfEachStatus)
{
    // Queries are asked at at(0), so the argument of at() in a running case is directly the number
    // of seconds left.
    const QDateTime now = at(0);
    const struct
    {
        const char* name;
        SpeakerTimer timer;
        Status status;
        double remaining;
        qint64 displaySeconds;
        bool isOvertime;
        // Ticks serve to stop a timer at its end, so a running timer that counts past zero needs
        // none, and neither does one that is standing still.
        bool needsTicks;
    } cases[] = {
            {"new timer", SpeakerTimer{}, Status::Ready, 1500, 1500, false, false},
            {"paused with 0.4 s left",
             SpeakerTimer::make(60, std::nullopt, 0.4),
             Status::Paused,
             0.4,
             1,
             false,
             false},
            {"paused past zero by half a second",
             SpeakerTimer::make(60, std::nullopt, -0.5, std::nullopt, false, true),
             Status::Paused,
             -0.5,
             0,
             false,
             false},
            {"paused a second past zero",
             SpeakerTimer::make(60, std::nullopt, -1.0, std::nullopt, false, true),
             Status::Paused,
             -1,
             -1,
             true,
             false},
            {"at zero",
             SpeakerTimer::make(60, std::nullopt, 0.0, std::nullopt, true),
             Status::AtZero,
             0,
             0,
             false,
             false},
            {"running",
             SpeakerTimer::make(60, std::nullopt, 60.0, at(12.2)),
             Status::Running,
             12.2,
             13,
             false,
             true},
            {"running past its end, stopping at zero",
             SpeakerTimer::make(60, std::nullopt, 60.0, at(-10)),
             Status::Running,
             0,
             0,
             false,
             true},
            {"running 10 s past its end, counting on",
             SpeakerTimer::make(60, std::nullopt, 60.0, at(-10), false, true),
             Status::Running,
             -10,
             -10,
             true,
             false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.timer.status(), c.status);
        EXPECT_DOUBLE_EQ(c.timer.remaining(now), c.remaining);
        EXPECT_EQ(c.timer.displaySeconds(now), c.displaySeconds);
        EXPECT_EQ(c.timer.isOvertime(now), c.isOvertime);
        EXPECT_EQ(c.timer.needsTicks(), c.needsTicks);
    }
    // Chains the two steps a display needs: 0.4 s is rounded up to 1 before it is written, so a
    // timer with time left does not read 00:00.
    EXPECT_EQ(
            SpeakerTimer::clockText(SpeakerTimer::make(60, std::nullopt, 0.4).displaySeconds(now)),
            u"00:01");
    EXPECT_EQ(
            SpeakerTimer::clockText(
                    SpeakerTimer::make(60, std::nullopt, 60.0, at(-10), false, true).displaySeconds(now)),
            kMinus + u"00:10");
}

// Converting a double outside the integer range is undefined in C++, so such values must be caught
// first. Not a number becomes 0, and anything too large or too small is held at the nearest qint64
// limit.
TEST(SpeakerTimer, DisplaySecondsOfValuesNoCallerMakes)
{
    const QDateTime now = at(0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SpeakerTimer::make(60, std::nullopt, nan).displaySeconds(now), 0);
    EXPECT_EQ(
            SpeakerTimer::make(60, std::nullopt, inf).displaySeconds(now),
            std::numeric_limits<qint64>::max());
    EXPECT_EQ(
            SpeakerTimer::make(60, std::nullopt, -inf).displaySeconds(now),
            std::numeric_limits<qint64>::min());
    EXPECT_EQ(
            SpeakerTimer::make(60, std::nullopt, 1e300).displaySeconds(now),
            std::numeric_limits<qint64>::max());
}

TEST(SpeakerTimerReducer, Actions)
{
    const QDateTime now = at(0);
    // Takes the seconds left out of a 600 s length. paused(600) would equal a ready timer, since
    // the full length left is what makes it ready.
    const auto paused = [](double left, bool pastZero = false) {
        return SpeakerTimer::make(600, std::nullopt, left, std::nullopt, false, pastZero);
    };
    // The stored seconds stay at 600 whatever the end is; a running timer's remaining time comes
    // from its end. This is why adding 30 s moves the end from 10 to 40 and leaves the stored 600
    // alone.
    const auto running = [](double secondsToEnd, bool pastZero = false) {
        return SpeakerTimer::make(600, std::nullopt, 600.0, at(secondsToEnd), false, pastZero);
    };
    // Having stopped at zero is a flag of its own, apart from having 0 s left: make(0) has nothing
    // left but does not carry the flag.
    const SpeakerTimer atZero = SpeakerTimer::make(600, std::nullopt, 0.0, std::nullopt, true);
    // Has a label, part of its time used and counting past zero switched on, to show which of
    // these an action keeps. Set replaces the label and length, reset keeps both, and the counting
    // flag survives either.
    const SpeakerTimer sermon = SpeakerTimer::make(1500, u"Sermon"_s, 200.0, std::nullopt, false, true);
    // The two actions treat this value differently: set falls back to a length of 0, while adjust
    // leaves the timer as it was.
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // Starting places the end at now plus the seconds left, so 8 s past zero gives an end 8 s
    // before now. Taking time off stops at zero: 10 s less 30 s gives a timer at zero, not -20. A
    // timer already at -5 s is left there by a reduction, but adding 30 s brings it to 25. Turning
    // counting past zero off at -12 s stops the timer at zero; turning it on at zero does not set
    // it running again.
    const struct
    {
        const char* name;
        SpeakerTimer before;
        SpeakerTimerAction action;
        SpeakerTimer after;
    } cases[] = {
            {"set from a preset",
             sermon,
             SpeakerTimerAction::set(180, u"Announcements"_s),
             SpeakerTimer::make(180, u"Announcements"_s, 180.0, std::nullopt, false, true)},
            {"set stops a running timer", running(30), SpeakerTimerAction::set(300), SpeakerTimer::make(300)},
            {"set to a negative count", running(30), SpeakerTimerAction::set(-20), SpeakerTimer::make(0)},
            {"set to not a number", running(30), SpeakerTimerAction::set(nan), SpeakerTimer::make(0)},
            {"start",
             paused(42),
             SpeakerTimerAction::start(now),
             SpeakerTimer::make(600, std::nullopt, 42.0, at(42))},
            {"start while running", running(30), SpeakerTimerAction::start(at(5)), running(30)},
            {"start with nothing left",
             SpeakerTimer::make(0),
             SpeakerTimerAction::start(now),
             SpeakerTimer::make(0)},
            {"start at zero", atZero, SpeakerTimerAction::start(now), atZero},
            {"start with nothing left, counting past zero",
             SpeakerTimer::make(0, std::nullopt, std::nullopt, std::nullopt, false, true),
             SpeakerTimerAction::start(now),
             SpeakerTimer::make(0, std::nullopt, 0.0, now, false, true)},
            {"start paused past zero resumes in negative time",
             paused(-8, true),
             SpeakerTimerAction::start(now),
             SpeakerTimer::make(600, std::nullopt, -8.0, at(-8), false, true)},
            {"pause", running(42.5), SpeakerTimerAction::pause(now), paused(42.5)},
            {"pause with the full length left is ready",
             running(600),
             SpeakerTimerAction::pause(now),
             SpeakerTimer::make(600)},
            {"pause while not running", paused(42), SpeakerTimerAction::pause(now), paused(42)},
            {"pause after the end", running(-3), SpeakerTimerAction::pause(now), atZero},
            {"pause past zero while counting on",
             running(-5, true),
             SpeakerTimerAction::pause(now),
             paused(-5, true)},
            {"take 30 s off 10 s, paused", paused(10), SpeakerTimerAction::adjust(-30, now), atZero},
            {"take 30 s off 10 s, running", running(10), SpeakerTimerAction::adjust(-30, now), atZero},
            {"take 30 s off at -5 s, counting on",
             paused(-5, true),
             SpeakerTimerAction::adjust(-30, now),
             paused(-5, true)},
            {"add 30 s at -5 s, counting on",
             paused(-5, true),
             SpeakerTimerAction::adjust(30, now),
             paused(25, true)},
            {"add 30 s at zero", atZero, SpeakerTimerAction::adjust(30, now), paused(30)},
            {"add 30 s to a running timer",
             running(10),
             SpeakerTimerAction::adjust(30, now),
             SpeakerTimer::make(600, std::nullopt, 600.0, at(40))},
            {"add 30 s to a ready timer leaves it paused",
             SpeakerTimer::make(600),
             SpeakerTimerAction::adjust(SpeakerTimerReducer::nudge, now),
             SpeakerTimer::make(600, std::nullopt, 630.0)},
            {"an adjustment that is not a number",
             paused(10),
             SpeakerTimerAction::adjust(nan, now),
             paused(10)},
            {"reset keeps the preset and counting past zero",
             sermon,
             SpeakerTimerAction::reset(),
             SpeakerTimer::make(1500, u"Sermon"_s, 1500.0, std::nullopt, false, true)},
            {"reset a running timer", running(-3), SpeakerTimerAction::reset(), SpeakerTimer::make(600)},
            {"counting past zero off at -12 s, running",
             running(-12, true),
             SpeakerTimerAction::setCountsPastZero(false, now),
             atZero},
            {"counting past zero off at -12 s, paused",
             paused(-12, true),
             SpeakerTimerAction::setCountsPastZero(false, now),
             atZero},
            {"counting past zero off with time left",
             running(12, true),
             SpeakerTimerAction::setCountsPastZero(false, now),
             running(12)},
            {"counting past zero on at zero changes only the flag",
             atZero,
             SpeakerTimerAction::setCountsPastZero(true, now),
             SpeakerTimer::make(600, std::nullopt, 0.0, std::nullopt, true, true)},
            {"counting past zero to the value it has",
             running(-12, true),
             SpeakerTimerAction::setCountsPastZero(true, now),
             running(-12, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // reduce changes the timer in place, so it works on a copy of the constant table entry.
        SpeakerTimer timer = c.before;
        SpeakerTimerReducer::reduce(timer, c.action);
        // Compares the whole timer, so a field that an action should have left alone is checked as
        // well.
        EXPECT_EQ(timer, c.after);
    }
}

// Follows one timer from ready through running to zero and back. Running out keeps the label and
// the 60 s length, which lets reset restore the full time without being told it again.
TEST(SpeakerTimerReducer, RunsOutAndIsResetByItsLifecycle)
{
    SpeakerTimer timer;
    SpeakerTimerReducer::reduce(timer, SpeakerTimerAction::set(60, u"Prayer"_s));
    EXPECT_EQ(timer.status(), Status::Ready);
    SpeakerTimerReducer::reduce(timer, SpeakerTimerAction::start(at(0)));
    EXPECT_EQ(timer.status(), Status::Running);

    // A tick before the end leaves the timer running; the 0.1 s still to go shows as 1.
    SpeakerTimerReducer::tick(timer, at(59.9));
    EXPECT_EQ(timer.status(), Status::Running);
    EXPECT_EQ(timer.displaySeconds(at(59.9)), 1);
    // The tick at exactly the end stops it.
    SpeakerTimerReducer::tick(timer, at(60));
    EXPECT_EQ(timer, SpeakerTimer::make(60, u"Prayer"_s, 0.0, std::nullopt, true));
    EXPECT_EQ(timer.status(), Status::AtZero);

    SpeakerTimerReducer::reduce(timer, SpeakerTimerAction::reset());
    EXPECT_EQ(timer, SpeakerTimer::make(60, u"Prayer"_s));
}

// The timer ends at 10 but may run on, so the tick at 20 changes nothing and the display reads
// -10. At 10.5 it is only half a second past zero, which does not count as overtime yet.
TEST(SpeakerTimerReducer, ATimerCountingPastZeroRunsOn)
{
    SpeakerTimer timer = SpeakerTimer::make(10, std::nullopt, std::nullopt, std::nullopt, false, true);
    SpeakerTimerReducer::reduce(timer, SpeakerTimerAction::start(at(0)));
    const SpeakerTimer runningTimer = timer;
    SpeakerTimerReducer::tick(timer, at(20));
    EXPECT_EQ(timer, runningTimer);
    EXPECT_EQ(timer.displaySeconds(at(20)), -10);
    EXPECT_TRUE(timer.isOvertime(at(20)));
    EXPECT_FALSE(timer.isOvertime(at(10.5)));
}

// Start has to turn the length into a date, and neither 1e300 s nor infinity fits in one, so the
// end must be limited to a valid moment. Adding the same amount again then tests an end that is
// already very far away, and pausing must still find time left instead of a wrapped negative
// value.
TEST(SpeakerTimerReducer, HugeLengthsSaturateInsteadOfOverflowing)
{
    for (const double seconds : {1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(seconds);
        SpeakerTimer timer;
        SpeakerTimerReducer::reduce(timer, SpeakerTimerAction::set(seconds));
        SpeakerTimerReducer::reduce(timer, SpeakerTimerAction::start(at(0)));
        // Must hold before going on, because the next line dereferences the end, which is set on a
        // running timer.
        ASSERT_TRUE(timer.isRunning());
        EXPECT_TRUE(timer.endsAt->isValid());
        EXPECT_GT(timer.displaySeconds(at(0)), 0);
        SpeakerTimerReducer::reduce(timer, SpeakerTimerAction::adjust(seconds, at(1)));
        SpeakerTimerReducer::reduce(timer, SpeakerTimerAction::pause(at(2)));
        EXPECT_GT(timer.remaining(at(2)), 0);
        EXPECT_FALSE(SpeakerTimer::clockText(timer.displaySeconds(at(2))).isEmpty());
    }
}

// The list includes pairs that differ in a single detail, such as the same length with and without
// a label, or 30 s added and taken off, so both the case and its values have to take part.
TEST(SpeakerTimerAction, EqualityAndHashFollowCaseAndPayload)
{
    const QDateTime now = at(0);
    const SpeakerTimerAction actions[] = {
            SpeakerTimerAction::set(60),
            SpeakerTimerAction::set(60, u"Sermon"_s),
            SpeakerTimerAction::start(now),
            SpeakerTimerAction::pause(now),
            SpeakerTimerAction::adjust(30, now),
            SpeakerTimerAction::adjust(-30, now),
            SpeakerTimerAction::reset(),
            SpeakerTimerAction::setCountsPastZero(true, now),
            SpeakerTimerAction::setCountsPastZero(false, now),
    };
    for (const auto& a : actions) {
        for (const auto& b : actions) {
            // Comparing addresses tells whether both loops are at the same entry, so this one
            // check demands that an action equals itself and differs from every other entry in the
            // list.
            EXPECT_EQ(&a == &b, a == b);
            if (&a != &b) {
                EXPECT_NE(qHash(a), qHash(b));
            }
        }
        // The hash is taken from a copy, which shows that it depends on the values held and not on
        // where the object is stored.
        EXPECT_EQ(qHash(a), qHash(SpeakerTimerAction(a)));
    }
}

} // namespace
} // namespace qm
