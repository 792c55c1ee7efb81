#pragma once

#include "model/timers/Calendar.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QTimeZone>

#include <cmath>

namespace qm::test {

// A fixed moment to count from, so that tests speak in seconds after it.
inline QDateTime baseMoment()
{
    return QDateTime(QDate(2024, 5, 12), QTime(9, 0), Qt::UTC);
}

inline QDateTime at(double secondsAfterBase)
{
    return baseMoment().addMSecs(qint64(std::llround(secondsAfterBase * 1000)));
}

// A zone with daylight-saving changes (2024: forward 31 March 01:00 UTC, back 27
// October 01:00 UTC) and a locale with a 12-hour clock.
inline Calendar londonCalendar(QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates))
{
    return Calendar{QTimeZone(QByteArrayLiteral("Europe/London")), std::move(locale)};
}

// A wall-clock time in London.
inline QDateTime london(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(
                   QDate(year, month, day),
                   QTime(hour, minute, second),
                   QTimeZone(QByteArrayLiteral("Europe/London")))
            .toUTC();
}

inline QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

} // namespace qm::test
