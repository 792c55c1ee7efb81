#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>

namespace qm {

// The wall clock of one place, passed in wherever the model works with times of day:
// the time zone that counts its days and hours, and the locale that writes its times.
struct Calendar
{
    QTimeZone timeZone;
    QLocale locale;

    // The calendar day a moment falls on; none when the zone is not valid.
    [[nodiscard]] std::optional<QDate> day(const QDateTime& moment) const;
    // The moments of `day` whose clock shows hour:minute:second, earlier first: one, two
    // where the clocks go back over that time, or, where they jump forward over it, the
    // first moment after the gap. Empty when the zone cannot form it.
    [[nodiscard]] QList<QDateTime> moments(QDate day, int hour, int minute, int second) const;
    // The first of those moments on the day of `onDayOf`.
    [[nodiscard]] std::optional<QDateTime> date(const QDateTime& onDayOf, int hour, int minute, int second)
            const;
    // The clock time of a moment; none when the zone is not valid.
    [[nodiscard]] std::optional<QTime> timeOfDay(const QDateTime& moment) const;
    // Hours and minutes in the locale's short time style (12- or 24-hour as the locale
    // has it), never a date or seconds; empty when the zone is not valid.
    [[nodiscard]] QString shortTimeText(const QDateTime& moment) const;
};

} // namespace qm
