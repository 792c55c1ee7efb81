#pragma once

#include "model/coding/JsonCoding.h"
#include "model/timers/Calendar.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace qm {

// A time of day without a date, such as the end of a countdown typed as "10:30".
// `make` and `parse` give only times from 00:00 to 23:59; decoding keeps what the file
// holds, and such a time forms no moment.
struct ClockTime
{
    qint64 hour = 0;   // 0 to 23
    qint64 minute = 0; // 0 to 59

    [[nodiscard]] static std::optional<ClockTime> make(qint64 hour, qint64 minute);
    // What the operator types: "7", "730", "7:30", "7.30pm", "12 a.m."; an hour without
    // "am" or "pm" is a 24-hour one.
    [[nodiscard]] static std::optional<ClockTime> parse(QStringView text);

    [[nodiscard]] bool isInRange() const { return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59; }

    // This time, second 0, on the calendar day of `onDayOf`; across a jump forward of
    // the clocks the first moment after the gap, and the first one where the time
    // occurs twice.
    [[nodiscard]] std::optional<QDateTime> date(const QDateTime& onDayOf, const Calendar& calendar) const;
    // Every moment of `day` that shows this time, earlier first.
    [[nodiscard]] QList<QDateTime> moments(QDate day, const Calendar& calendar) const;
    // The short time text in `locale` (the calendar's time zone); empty when the time
    // forms no moment.
    [[nodiscard]] QString text(const Calendar& calendar, QLocale locale) const;
    // The first full or half hour at or after the minute `marginSeconds` after `after`;
    // past 23:30 that is 00:00.
    [[nodiscard]] static ClockTime suggested(
            const QDateTime& after,
            double marginSeconds,
            const Calendar& calendar);

    friend bool operator==(const ClockTime&, const ClockTime&) = default;
    friend size_t qHash(const ClockTime& time, size_t seed = 0)
    {
        return qHashMulti(seed, time.hour, time.minute);
    }

    // {"hour": 19, "minute": 30}
    [[nodiscard]] static Decoded<ClockTime> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
