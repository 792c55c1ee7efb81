/*
 * Turns the end of a countdown, given as a length or a time of day, into the moment it reaches
 * zero, and reads and writes both forms as JSON. A length is added straight to the start, while a
 * time of day goes through the calendar, which may offer two moments on one day. Decoding does not
 * judge the values; endDate does, by returning none.
 */
#include "model/timers/CountdownTarget.h"

#include "model/timers/TimeMath.h"

namespace qm {

namespace {

std::optional<QDateTime> endOfClockTime(
        const ClockTime& time,
        const QDateTime& from,
        const Calendar& calendar)
{
    const auto today = calendar.day(from);
    if (!today) {
        return std::nullopt;
    }
    const QList<QDateTime> todays = time.moments(*today, calendar);
    if (todays.isEmpty()) {
        return std::nullopt;
    }
    // Strictly after: a countdown to 10:30 started at exactly 10:30 counts as passed, and the next
    // one, normally 24 hours off, lies outside the window.
    if (todays.first() > from) {
        return todays.first();
    }
    // Passed today: its next occurrence, later today where the clocks go back over it,
    // else tomorrow.
    QList<QDateTime> later = todays;
    // Today's moments stay in front, so the list runs from early to late and the first one after
    // the start is the next occurrence.
    later.append(time.moments(today->addDays(1), calendar));
    for (const QDateTime& moment : later) {
        if (moment > from) {
            // At 23:00 a target of 00:00 is one hour ahead and accepted; at 10:40 a target of
            // 10:30 is 23 hours 50 minutes ahead and refused. Later moments are further off still,
            // so the search ends there.
            if (TimeMath::secondsBetween(from, moment) <= CountdownTarget::nextDayWindowSeconds) {
                return moment;
            }
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> CountdownTarget::endDate(const QDateTime& from, const Calendar& calendar) const
{
    if (const auto* length = std::get_if<Duration>(&value)) {
        if (length->seconds < 1) {
            return std::nullopt;
        }
        return TimeMath::adding(from, double(length->seconds));
    }
    return endOfClockTime(std::get<ClockTime>(value), from, calendar);
}

size_t qHash(const CountdownTarget& target, size_t seed)
{
    seed = qHashMulti(seed, target.value.index());
    if (const auto* length = std::get_if<CountdownTarget::Duration>(&target.value)) {
        return qHashMulti(seed, length->seconds);
    }
    return qHash(std::get<ClockTime>(target.value), seed);
}

Decoded<CountdownTarget> CountdownTarget::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto chosen = object->readCase({u"duration", u"clockTime"});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    // The index follows the order of the names given to readCase, so the two must change together.
    if (chosen->index == 0) {
        auto seconds = chosen->payload.read<qint64>(u"seconds");
        if (!seconds) {
            return std::unexpected(std::move(seconds.error()));
        }
        return duration(*seconds);
    }
    auto time = chosen->payload.read<ClockTime>(u"_0");
    if (!time) {
        return std::unexpected(std::move(time.error()));
    }
    return clockTime(*time);
}

QJsonValue CountdownTarget::toJson(JsonWriter& out) const
{
    if (const auto* length = std::get_if<Duration>(&value)) {
        JsonWriter::Scope scope(out, u"duration");
        JsonObjectWriter payload(out);
        payload.write(u"seconds", length->seconds);
        return jsonCase(u"duration", payload.take());
    }
    JsonWriter::Scope scope(out, u"clockTime");
    JsonObjectWriter payload(out);
    payload.write(u"_0", std::get<ClockTime>(value));
    return jsonCase(u"clockTime", payload.take());
}

} // namespace qm
