#pragma once

#include <QDateTime>

namespace qm::TimeMath {

// Moments are UTC date-times with millisecond precision; spans between them are
// seconds as doubles. These conversions saturate instead of overflowing, so a huge
// or non-finite span from automation gives a far-off moment, never undefined
// behaviour.

// Seconds from `from` to `to`: positive when `to` is later.
[[nodiscard]] double secondsBetween(const QDateTime& from, const QDateTime& to);

// `moment` moved by `seconds`, to the nearest millisecond; a span that is not a number
// moves nothing.
[[nodiscard]] QDateTime adding(const QDateTime& moment, double seconds);

// Toward positive infinity, clamped to the 64-bit range; not a number gives 0.
[[nodiscard]] qint64 roundedUp(double seconds);

// Toward zero, clamped to the 64-bit range; not a number gives 0.
[[nodiscard]] qint64 truncated(double value);

} // namespace qm::TimeMath
