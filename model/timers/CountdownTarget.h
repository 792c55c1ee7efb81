#pragma once

#include "model/coding/JsonCoding.h"
#include "model/timers/Calendar.h"
#include "model/timers/ClockTime.h"

#include <QDateTime>
#include <QHashFunctions>

#include <optional>
#include <variant>

namespace qm {

// The end of a countdown as the operator gives it: a length, or a time of day.
// Written {"duration": {"seconds": 600}} or {"clockTime": {"_0": {"hour": 10, "minute": 30}}}.
struct CountdownTarget
{
    struct Duration
    {
        qint64 seconds = 0;
        friend bool operator==(const Duration&, const Duration&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<Duration, ClockTime> value;

    [[nodiscard]] static CountdownTarget duration(qint64 seconds) { return {Duration{seconds}}; }
    [[nodiscard]] static CountdownTarget clockTime(ClockTime time) { return {time}; }

    // How far ahead a time of day that has passed today may still lie tomorrow, so that
    // a countdown to midnight late in the evening works while 10:30 typed at 10:40 is
    // still refused.
    static constexpr double nextDayWindowSeconds = 12 * 3600;

    // The moment the countdown started at `from` reaches zero. None for a length below
    // one second, for a time of day the calendar cannot form, and for one that has
    // passed today unless it comes round again within `nextDayWindowSeconds`.
    [[nodiscard]] std::optional<QDateTime> endDate(const QDateTime& from, const Calendar& calendar) const;

    friend bool operator==(const CountdownTarget&, const CountdownTarget&) = default;

    [[nodiscard]] static Decoded<CountdownTarget> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const CountdownTarget& target, size_t seed = 0);

} // namespace qm
