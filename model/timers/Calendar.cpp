#include "model/timers/Calendar.h"

#include <algorithm>

namespace qm {

namespace {

constexpr qint64 kDayMSecs = 86'400'000;
// Days further from the epoch than this (some 146 million years) are not formed, so
// that the search window around them cannot overflow.
constexpr qint64 kWallBoundMSecs = qint64(1) << 62;

QDateTime instant(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

} // namespace

std::optional<QDate> Calendar::day(const QDateTime& moment) const
{
    if (!timeZone.isValid() || !moment.isValid()) {
        return std::nullopt;
    }
    return moment.toTimeZone(timeZone).date();
}

QList<QDateTime> Calendar::moments(QDate day, int hour, int minute, int second) const
{
    if (!timeZone.isValid() || !QTime::isValid(hour, minute, second) || !day.isValid()) {
        return {};
    }
    // The wall-clock reading as if it were UTC; a moment shows it when the moment plus
    // its offset equals it. Done with offsets rather than QDateTime's own handling of
    // gaps, which differs between Qt releases.
    const QDateTime reading(day, QTime(hour, minute, second), Qt::UTC);
    const qint64 wall = reading.toMSecsSinceEpoch();
    if (!reading.isValid() || wall > kWallBoundMSecs || wall < -kWallBoundMSecs) {
        return {};
    }
    const auto offsetAt = [this](qint64 msecs) {
        return qint64(timeZone.offsetFromUtc(instant(msecs))) * 1000;
    };

    // Offsets in force around that reading, each with the one before it.
    struct Change
    {
        qint64 atMSecs = 0;
        qint64 before = 0;
        qint64 after = 0;
    };
    QList<Change> changes;
    QList<qint64> offsets = {offsetAt(wall - kDayMSecs)};
    if (timeZone.hasTransitions()) {
        const auto transitions = timeZone.transitions(instant(wall - kDayMSecs), instant(wall + kDayMSecs));
        for (const auto& transition : transitions) {
            const qint64 after = qint64(transition.offsetFromUtc) * 1000;
            changes.append(Change{transition.atUtc.toMSecsSinceEpoch(), offsets.last(), after});
            offsets.append(after);
        }
    }
    offsets.append(offsetAt(wall + kDayMSecs));

    QList<QDateTime> result;
    for (const qint64 offset : offsets) {
        const qint64 candidate = wall - offset;
        if (offsetAt(candidate) == offset && !result.contains(instant(candidate))) {
            result.append(instant(candidate));
        }
    }
    if (!result.isEmpty()) {
        std::sort(result.begin(), result.end());
        return result;
    }
    // Skipped by a jump forward: the clock passes the reading at the change itself.
    for (const Change& change : changes) {
        if (change.after > change.before && wall - change.after < change.atMSecs
            && change.atMSecs <= wall - change.before) {
            return {instant(change.atMSecs)};
        }
    }
    return {};
}

std::optional<QDateTime> Calendar::date(const QDateTime& onDayOf, int hour, int minute, int second) const
{
    const auto onDay = day(onDayOf);
    if (!onDay) {
        return std::nullopt;
    }
    const QList<QDateTime> found = moments(*onDay, hour, minute, second);
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return found.first();
}

std::optional<QTime> Calendar::timeOfDay(const QDateTime& moment) const
{
    if (!timeZone.isValid() || !moment.isValid()) {
        return std::nullopt;
    }
    return moment.toTimeZone(timeZone).time();
}

QString Calendar::shortTimeText(const QDateTime& moment) const
{
    const auto time = timeOfDay(moment);
    if (!time) {
        return {};
    }
    return locale.toString(*time, QLocale::ShortFormat);
}

} // namespace qm
