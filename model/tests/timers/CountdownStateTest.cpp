/*
 * Checks a countdown that recomputes itself from the moment handed to its tick: the seconds left,
 * rounded up, the announcement slide on show, and the step from counting to what happens at zero.
 * The tests build a state from a start, an end and an at-zero choice, tick it with chosen moments
 * instead of waiting on a clock, and compare its queries. The announcement loop is checked first
 * for its index alone, then inside the state, where the slide on show can fall back to a backdrop.
 * Clock texts, very distant ends, JSON names, equality and hashing follow.
 */
#include "model/timers/CountdownState.h"

#include "model/tests/timers/TimerTestHelpers.h"
#include "model/timers/AnnouncementLoop.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using test::at;
using AtZero = CountdownState::AtZero;
using Zero = CountdownState::Zero;

// Generates a new id on every call, so tests keep the slide they passed in and compare with that
// one instead of building it a second time.
ResolvedSlide slide(const QString& notes)
{
    Slide plain;
    plain.id = ModelID<Slide>::generate();
    plain.notes = notes;
    return ResolvedSlide{plain, {}, std::nullopt};
}

// Numbers the slides' notes from 0. A count of 0 gives an empty loop that still carries its
// interval.
AnnouncementLoop loopOf(qsizetype count, double interval)
{
    AnnouncementLoop loop{{}, interval};
    for (qsizetype i = 0; i < count; ++i) {
        loop.slides.append(slide(QString::number(i)));
    }
    return loop;
}

// The start is fixed at at(0), so seconds is both the length and the offset of the end; a negative
// value puts the end before the start.
CountdownState countdown(
        double seconds,
        AtZero atZero,
        AnnouncementLoop loop = {},
        std::optional<ResolvedSlide> backdrop = {})
{
    return CountdownState(at(0), at(seconds), atZero, std::move(backdrop), std::nullopt, std::move(loop));
}

// No tick is sent here: the constructor alone must give a correct state. 90.2 s rounds up to 91,
// and a countdown with no time to run skips counting and begins in the state its at-zero choice
// leads to.
TEST(CountdownState, StartsWithTheSecondsRoundedUpOrAtZero)
{
    const struct
    {
        const char* name;
        double seconds;
        AtZero atZero;
        qint64 shown;
        Zero zero;
    } cases[] = {
            {"90.2 s", 90.2, AtZero::GoLive, 91, Zero::counting()},
            {"a tenth of a second", 0.1, AtZero::GoLive, 1, Zero::counting()},
            {"ending at its start, holding", 0, AtZero::HoldAtZero, 0, Zero::holding()},
            {"ending at its start, going live", 0, AtZero::GoLive, 0, Zero::checking()},
            {"ending at its start, showing the logo", 0, AtZero::ShowLogo, 0, Zero::checking()},
            {"ending before its start", -30, AtZero::HoldAtZero, 0, Zero::holding()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CountdownState state = countdown(c.seconds, c.atZero);
        EXPECT_EQ(state.shownSeconds(), c.shown);
        EXPECT_EQ(state.zero(), c.zero);
        EXPECT_EQ(state.loopIndex(), 0);
        // Because of the rounding up, 0 is shown just when no time is left; even a tenth of a
        // second still shows 1.
        EXPECT_EQ(state.hasReachedZero(), c.shown == 0);
    }
}

// tick returns true for the one call that reaches zero, so a caller can act on it once. Going live
// and showing the logo both lead to checking, while holding at zero goes straight to holding.
TEST(CountdownState, TicksCountDownFromTheEndAndReachZeroOnce)
{
    for (const auto& [atZero, reached] :
         {std::pair{AtZero::GoLive, Zero::checking()},
          std::pair{AtZero::ShowLogo, Zero::checking()},
          std::pair{AtZero::HoldAtZero, Zero::holding()}}) {
        SCOPED_TRACE(rawText(atZero).toStdString());
        CountdownState state = countdown(60, atZero);
        // With the end at 60, a tick at 30.5 leaves 29.5 s, shown as 30. The later tick at 10
        // raises the count to 50, and the one at 59.8 leaves 0.2 s, shown as 1.
        EXPECT_FALSE(state.tick(at(30.5)));
        EXPECT_EQ(state.shownSeconds(), 30);
        EXPECT_EQ(state.remaining(at(30.5)), 29.5);
        // Ticks may come at any rate and out of order: the count is recomputed.
        EXPECT_FALSE(state.tick(at(10)));
        EXPECT_EQ(state.shownSeconds(), 50);
        EXPECT_FALSE(state.tick(at(59.8)));
        EXPECT_EQ(state.shownSeconds(), 1);
        EXPECT_EQ(state.zero(), Zero::counting());

        EXPECT_TRUE(state.tick(at(60)));
        EXPECT_EQ(state.shownSeconds(), 0);
        EXPECT_EQ(state.zero(), reached);
        // One second past the end the time left is 0, not -1: this countdown does not run into
        // negative time.
        EXPECT_EQ(state.remaining(at(61)), 0);

        // The copy is compared as a whole, so a late tick that altered some other compared field
        // would be noticed too.
        const CountdownState atZeroState = state;
        EXPECT_FALSE(state.tick(at(75)));
        EXPECT_EQ(state, atZeroState);
        // A tick from before the end no longer counts once zero has been reached.
        EXPECT_FALSE(state.tick(at(10)));
        EXPECT_EQ(state.shownSeconds(), 0);
    }
}

// No tick has to land on the end itself; the first one after it, here 3540 s late, makes the
// change.
TEST(CountdownState, ATickLongPastTheEndReachesZero)
{
    CountdownState state = countdown(60, AtZero::GoLive);
    EXPECT_TRUE(state.tick(at(3600)));
    EXPECT_EQ(state.zero(), Zero::checking());
}

// A blocked state counts as having reached zero, and a later tick neither reports zero again nor
// replaces the reason.
TEST(CountdownState, BlockedKeepsItsReason)
{
    CountdownState state = countdown(0, AtZero::GoLive);
    EXPECT_EQ(state.blockedReason(), std::nullopt);
    state.setZero(Zero::blocked(u"No audience screen"_s));
    EXPECT_EQ(state.blockedReason(), u"No audience screen"_s);
    EXPECT_TRUE(state.hasReachedZero());
    EXPECT_FALSE(state.tick(at(5)));
    EXPECT_EQ(state.zero(), Zero::blocked(u"No audience screen"_s));
    // The copy differs in nothing but the reason, so the inequality has to come from that text.
    EXPECT_NE(state, [&] {
        CountdownState other = state;
        other.setZero(Zero::blocked(u"Another reason"_s));
        return other;
    }());
}

// The index is the number of whole intervals elapsed, modulo the number of slides: 23.9 / 8 gives
// 2, and 24 / 8 gives 3, which wraps to 0 with three slides. Negative or undefined times, unusable
// intervals and loops of fewer than two slides give 0.
TEST(AnnouncementLoop, Index)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* name;
        qsizetype slides;
        double interval;
        double elapsed;
        qint64 index;
    } cases[] = {
            {"start", 3, 8, 0, 0},
            {"end of the first", 3, 8, 7.9, 0},
            {"second", 3, 8, 8, 1},
            {"end of the third", 3, 8, 23.9, 2},
            {"round again", 3, 8, 24, 0},
            {"before the start", 3, 8, -5, 0},
            {"elapsed not a number", 3, 8, nan, 0},
            {"interval 0", 3, 0, 100, 0},
            {"negative interval", 3, -8, 100, 0},
            {"interval not a number", 3, nan, 100, 0},
            {"one slide", 1, 8, 100, 0},
            {"no slides", 0, 8, 100, 0},
            {"an interval far below a second saturates",
             3,
             1e-300,
             1e10,
             std::numeric_limits<qint64>::max() % 3},
            {"infinite elapsed time saturates",
             3,
             8,
             std::numeric_limits<double>::infinity(),
             std::numeric_limits<qint64>::max() % 3},
    };
    // In the saturating cases the quotient is too large for qint64 and is held at its maximum
    // before the modulo. That maximum leaves 1 when divided by 3, so the expected index is 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loopOf(c.slides, c.interval).index(c.elapsed), c.index);
    }
    EXPECT_EQ(AnnouncementLoop::intervals, (std::array<double, 4>{5, 8, 12, 20}));
}

// Slides turn on the time since the start, not since zero: with 8 s each, 9 s gives index 1, 20 s
// gives 2, and 25 s gives 3, which wraps to 0.
TEST(CountdownState, AnnouncementsTurnWhileCountingAndAtZero)
{
    const AnnouncementLoop loop = loopOf(3, 8);
    const ResolvedSlide backdrop = slide(u"backdrop"_s);
    CountdownState state = countdown(20, AtZero::HoldAtZero, loop, backdrop);
    EXPECT_EQ(state.announcement(), loop.slides[0]);
    EXPECT_EQ(state.visibleSlide(), loop.slides[0]);

    state.tick(at(9));
    EXPECT_EQ(state.loopIndex(), 1);
    EXPECT_EQ(state.visibleSlide(), loop.slides[1]);

    // One tick does both jobs here: it reports zero and moves on to the third slide.
    EXPECT_TRUE(state.tick(at(20)));
    EXPECT_EQ(state.loopIndex(), 2);
    state.tick(at(25));
    EXPECT_EQ(state.loopIndex(), 0);
    EXPECT_EQ(state.zero(), Zero::holding());

    // A shorter loop put in leaves the index outside it until the next tick.
    state.tick(at(17));
    EXPECT_EQ(state.loopIndex(), 2);
    state.setLoop(loopOf(2, 8));
    // Index 2 lies outside the two new slides, so there is no announcement and the backdrop shows
    // instead of an out-of-range read. The next tick works out 2 modulo 2 and lands on the first
    // slide.
    EXPECT_EQ(state.announcement(), std::nullopt);
    EXPECT_EQ(state.visibleSlide(), backdrop);
    state.tick(at(17));
    EXPECT_EQ(state.loopIndex(), 0);
    EXPECT_EQ(state.announcement(), state.loop().slides[0]);
}

// The slide on show is the current announcement if there is one, otherwise the backdrop, otherwise
// nothing.
TEST(CountdownState, VisibleSlideWithoutAnnouncements)
{
    const ResolvedSlide backdrop = slide(u"backdrop"_s);
    const CountdownState withBackdrop = countdown(60, AtZero::GoLive, {}, backdrop);
    EXPECT_EQ(withBackdrop.announcement(), std::nullopt);
    EXPECT_EQ(withBackdrop.visibleSlide(), backdrop);

    const CountdownState bare = countdown(60, AtZero::GoLive);
    EXPECT_EQ(bare.visibleSlide(), std::nullopt);

    // One announcement is always shown; the backdrop never is.
    const AnnouncementLoop single = loopOf(1, 8);
    CountdownState one = countdown(60, AtZero::GoLive, single, backdrop);
    one.tick(at(30));
    EXPECT_EQ(one.visibleSlide(), single.slides[0]);
}

// While counting, ticks are needed to move the seconds. At zero they can still turn announcements,
// which takes at least two slides, so with fewer the ticking may stop.
TEST(CountdownState, NeedsTicks)
{
    const struct
    {
        const char* name;
        double seconds;
        qsizetype slides;
        bool needsTicks;
    } cases[] = {
            {"counting without slides", 60, 0, true},
            {"counting with one slide", 60, 1, true},
            {"at zero without slides", 0, 0, false},
            {"at zero with one slide", 0, 1, false},
            {"at zero with two slides", 0, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countdown(c.seconds, AtZero::HoldAtZero, loopOf(c.slides, 8)).needsTicks(), c.needsTicks);
    }
}

// Hours appear from 3600 s on and are not padded. Negative counts read 00:00, down to the smallest
// qint64, whose sign cannot be flipped within the type.
TEST(CountdownState, ClockText)
{
    const struct
    {
        qint64 seconds;
        QString text;
    } cases[] = {
            {-5, u"00:00"_s},
            {0, u"00:00"_s},
            {59, u"00:59"_s},
            {3599, u"59:59"_s},
            {3600, u"1:00:00"_s},
            {36000, u"10:00:00"_s},
            {std::numeric_limits<qint64>::min(), u"00:00"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CountdownState::clockText(c.seconds), c.text);
    }
}

// The checks ask for a positive count and some text, not an exact number, so they do not fix where
// saturation sets in.
TEST(CountdownState, HugeSpansSaturate)
{
    // A countdown from automation far beyond any service: no overflow, just a big count.
    CountdownState state(
            at(0),
            QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::max() / 2, Qt::UTC),
            AtZero::GoLive,
            std::nullopt,
            std::nullopt,
            {});
    EXPECT_GT(state.shownSeconds(), 0);
    EXPECT_FALSE(state.tick(at(1)));
    EXPECT_GT(state.shownSeconds(), 0);
    EXPECT_FALSE(CountdownState::clockText(state.shownSeconds()).isEmpty());
}

// Each value is wrapped in a list so that the JSON document is an array. The names are
// case-sensitive: "GoLive" is refused although "goLive" is valid, and the error is corrupted data
// because the value is a string, just not a known one.
TEST(CountdownState, AtZeroRawTexts)
{
    EXPECT_EQ(
            CountdownState::allAtZeroCases(),
            (std::array<AtZero, 3>{AtZero::GoLive, AtZero::HoldAtZero, AtZero::ShowLogo}));
    const struct
    {
        AtZero atZero;
        QByteArray json;
    } cases[] = {
            {AtZero::GoLive, R"(["goLive"])"},
            {AtZero::HoldAtZero, R"(["holdAtZero"])"},
            {AtZero::ShowLogo, R"(["showLogo"])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        EXPECT_EQ(encodeJson(QList<AtZero>{c.atZero}, JsonFormat::Compact), c.json);
        EXPECT_EQ(decodeJson<QList<AtZero>>(c.json), QList<AtZero>{c.atZero});
    }
    for (const char* json : {R"(["GoLive"])", R"(["hold"])", R"([""])"}) {
        SCOPED_TRACE(json);
        const auto result = decodeJson<QList<AtZero>>(QByteArray(json));
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind, DecodingError::Kind::DataCorrupted);
    }
}

// The tick at 1 changes the seconds but not the slide, while the one at 8.5 also moves the loop to
// index 1. Hashes of unequal values may collide in general; the test expects that these do not.
TEST(CountdownState, EqualityAndHashCoverTheDerivedFields)
{
    const CountdownState state = countdown(60, AtZero::GoLive, loopOf(3, 8));
    CountdownState ticked = state;
    ticked.tick(at(1));
    CountdownState turned = state;
    turned.tick(at(8.5));
    CountdownState coloured = state;
    coloured.setTextColor(RGBAColor::white());
    CountdownState checking = state;
    checking.setZero(Zero::checking());
    for (const CountdownState& other : {ticked, turned, coloured, checking}) {
        EXPECT_NE(state, other);
        EXPECT_NE(qHash(state), qHash(other));
    }
    EXPECT_EQ(qHash(state), qHash(CountdownState(state)));
    EXPECT_NE(qHash(Zero::blocked(u"a"_s)), qHash(Zero::blocked(u"b"_s)));
}

} // namespace
} // namespace qm
