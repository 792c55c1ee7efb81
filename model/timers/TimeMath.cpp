#include "model/timers/TimeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm::TimeMath {

namespace {

// 2^63, the first double past the signed 64-bit range; -2^63 is its lowest value.
constexpr double kInt64Bound = 9223372036854775808.0;

// Moments saturate at 100 million days either side of the epoch (some 270,000 years):
// well inside what QDateTime can hold, and exact in a double.
constexpr qint64 kMomentBoundMSecs = 8'640'000'000'000'000;

qint64 clampedToInt64(double whole)
{
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= kInt64Bound) {
        return std::numeric_limits<qint64>::max();
    }
    if (whole <= -kInt64Bound) {
        return std::numeric_limits<qint64>::min();
    }
    return static_cast<qint64>(whole);
}

} // namespace

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    // Exact for every moment `adding` can produce.
    return (double(to.toMSecsSinceEpoch()) - double(from.toMSecsSinceEpoch())) / 1000.0;
}

QDateTime adding(const QDateTime& moment, double seconds)
{
    const qint64 base = moment.toMSecsSinceEpoch();
    const qint64 delta = clampedToInt64(std::round(seconds * 1000.0));
    qint64 sum = 0;
    if (__builtin_add_overflow(base, delta, &sum)) {
        sum = delta > 0 ? kMomentBoundMSecs : -kMomentBoundMSecs;
    }
    return QDateTime::fromMSecsSinceEpoch(std::clamp(sum, -kMomentBoundMSecs, kMomentBoundMSecs), Qt::UTC);
}

qint64 roundedUp(double seconds)
{
    return clampedToInt64(std::ceil(seconds));
}

qint64 truncated(double value)
{
    return clampedToInt64(std::trunc(value));
}

} // namespace qm::TimeMath
