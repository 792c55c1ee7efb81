/*
 * Checks the conversions between seconds held as doubles and the integers and moments built from
 * them. The shared theme is that extreme input, NaN and infinity included, gives a defined result
 * at the edge of the range and not an overflow.
 */
#include "model/timers/TimeMath.h"

#include "model/tests/timers/TimerTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace qm {
namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Converting an out-of-range double to an integer is undefined in C++, so the limits are tested on
// both sides. 2^63 matters because kMax itself is not a double: it rounds up to 2^63, one past
// what fits.
TEST(TimeMath, WholeSecondsClampToTheIntegerRange)
{
    const struct
    {
        double value;
        qint64 roundedUp;
        qint64 truncated;
    } cases[] = {
            {0, 0, 0},
            {0.2, 1, 0},
            {90.2, 91, 90},
            {-0.5, 0, 0},
            {-1.0, -1, -1},
            {-1.5, -1, -1},
            {kNaN, 0, 0},
            {kInf, kMax, kMax},
            {-kInf, kMin, kMin},
            {1e19, kMax, kMax},
            {-1e19, kMin, kMin},
            {9223372036854775808.0, kMax, kMax},  // 2^63
            {-9223372036854775808.0, kMin, kMin}, // -2^63, the lowest value itself
            {9223372036854774784.0,
             9223372036854774784,
             9223372036854774784}, // the largest double below 2^63
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TimeMath::roundedUp(c.value), c.roundedUp);
        EXPECT_EQ(TimeMath::truncated(c.value), c.truncated);
    }
}

TEST(TimeMath, MomentsMoveByMillisecondsAndSaturate)
{
    const QDateTime base = test::baseMoment();
    EXPECT_EQ(TimeMath::adding(base, 1.5), base.addMSecs(1500));
    // -0.4 ms must become 0 ms; rounding down would move the moment back by one.
    EXPECT_EQ(TimeMath::adding(base, -0.0004), base);
    EXPECT_EQ(TimeMath::adding(base, kNaN), base);
    EXPECT_DOUBLE_EQ(TimeMath::secondsBetween(base, base.addMSecs(-200)), -0.2);

    // 9.3e15 seconds is 9.3e18 ms, just over the qint64 limit of about 9.22e18.
    for (const double span : {kInf, 1e300, 9.3e15}) {
        SCOPED_TRACE(span);
        const QDateTime later = TimeMath::adding(base, span);
        const QDateTime earlier = TimeMath::adding(base, -span);
        EXPECT_TRUE(later.isValid());
        EXPECT_TRUE(earlier.isValid());
        EXPECT_GT(later, base.addYears(250000));
        EXPECT_LT(earlier, base.addYears(-250000));
        // Saturated moments stay apart exactly.
        EXPECT_GT(TimeMath::secondsBetween(earlier, later), 0);
        // A moment already at the limit stays there when more is added.
        EXPECT_EQ(TimeMath::adding(later, span), later);
    }
}

} // namespace
} // namespace qm
