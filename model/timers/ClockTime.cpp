/*
 * Reads a typed time of day, forms moments from it through a Calendar, writes it as short text and
 * suggests a round one. Parsing ends in make, so a parsed time is in range, while decoding keeps
 * any pair of numbers. That is why date and moments test the range again before they ask the
 * calendar. text goes through date and so comes out empty for a time that date cannot form.
 */
#include "model/timers/ClockTime.h"

#include "model/timers/TimeMath.h"

#include <QChar>
#include <QList>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// Spaces, tabs and the other space separators; line breaks stay.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

// ASCII digits only, no sign; none when empty or beyond the 64-bit range.
std::optional<qint64> digitsValue(QStringView piece)
{
    if (piece.isEmpty()) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const QChar c : piece) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        // Checked at each digit, so a long run of digits gives none instead of wrapping round to a
        // small number that looks like an hour.
        if (__builtin_mul_overflow(value, qint64(10), &value)
            || __builtin_add_overflow(value, qint64(c.unicode() - u'0'), &value)) {
            return std::nullopt;
        }
    }
    return value;
}

// The reference day on which a time is formed only to be written.
QDateTime referenceMoment()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace

std::optional<ClockTime> ClockTime::make(qint64 hour, qint64 minute)
{
    const ClockTime time{hour, minute};
    if (!time.isInRange()) {
        return std::nullopt;
    }
    return time;
}

std::optional<ClockTime> ClockTime::parse(QStringView typed)
{
    QString text = trimmedBlanks(typed).toString().toLower();
    // Dots go before the ending is looked for: "7.30pm" becomes "730pm" and "12 a.m." becomes "12
    // am".
    text.remove(u'.');

    QChar meridiem;
    for (const QStringView ending : {u"am", u"pm", u"a", u"p"}) {
        if (text.endsWith(ending)) {
            meridiem = ending.front();
            text.chop(ending.size());
            text = trimmedBlanks(text).toString();
            break;
        }
    }

    // The pieces are views into text, so text must not change from here on. Empty parts are kept
    // so that ":30" has an empty hour, which digitsValue refuses.
    const QList<QStringView> pieces = QStringView(text).split(u':', Qt::KeepEmptyParts);
    std::optional<qint64> hour;
    std::optional<qint64> minute;
    // After a colon the minutes need exactly two digits: "7:30" is read, "7:3" is not.
    if (pieces.size() == 2 && pieces[1].size() == 2) {
        hour = digitsValue(pieces[0]);
        minute = digitsValue(pieces[1]);
    } else if (pieces.size() == 1 && pieces[0].size() >= 1 && pieces[0].size() <= 2) {
        hour = digitsValue(pieces[0]);
        minute = 0;
    } else if (pieces.size() == 1 && pieces[0].size() >= 3 && pieces[0].size() <= 4) {
        // The last two digits are the minutes: "730" gives 7 and 30, "1930" gives 19 and 30.
        hour = digitsValue(pieces[0].chopped(2));
        minute = digitsValue(pieces[0].last(2));
    }
    if (!hour || !minute) {
        return std::nullopt;
    }

    // With an ending the hour must be 1 to 12, so "0am" and "13pm" are refused. 12 am becomes 0,
    // 12 pm stays 12 and 7 pm becomes 19.
    if (meridiem == u'a' || meridiem == u'p') {
        if (*hour < 1 || *hour > 12) {
            return std::nullopt;
        }
        if (meridiem == u'p') {
            hour = *hour == 12 ? 12 : *hour + 12;
        } else {
            hour = *hour == 12 ? 0 : *hour;
        }
    }
    return make(*hour, *minute);
}

std::optional<QDateTime> ClockTime::date(const QDateTime& onDayOf, const Calendar& calendar) const
{
    if (!isInRange()) {
        return std::nullopt;
    }
    // The narrowing to int relies on the range check above; a huge decoded hour could otherwise
    // turn into a valid one.
    return calendar.date(onDayOf, int(hour), int(minute), 0);
}

QList<QDateTime> ClockTime::moments(QDate day, const Calendar& calendar) const
{
    if (!isInRange()) {
        return {};
    }
    return calendar.moments(day, int(hour), int(minute), 0);
}

QString ClockTime::text(const Calendar& calendar, QLocale locale) const
{
    Calendar written = calendar;
    written.locale = std::move(locale);
    // West of UTC the reference moment falls on 31 December 2000, which does no harm as only the
    // clock time is written.
    const auto moment = date(referenceMoment(), written);
    if (!moment) {
        return {};
    }
    return written.shortTimeText(*moment);
}

ClockTime ClockTime::suggested(const QDateTime& after, double marginSeconds, const Calendar& calendar)
{
    const QTime time = calendar.timeOfDay(TimeMath::adding(after, marginSeconds)).value_or(QTime(0, 0));
    const qint64 minutes = qint64(time.hour()) * 60 + time.minute();
    // Rounds up to the half hour and wraps at midnight: 10:01 is 601 and gives 630, or 10:30;
    // 10:00 stays; 23:31 is 1411 and gives 1440, which wraps to 00:00.
    const qint64 rounded = (minutes + 29) / 30 * 30 % 1440;
    return ClockTime{rounded / 60, rounded % 60};
}

Decoded<ClockTime> ClockTime::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto hour = object->read<qint64>(u"hour");
    if (!hour) {
        return std::unexpected(std::move(hour.error()));
    }
    auto minute = object->read<qint64>(u"minute");
    if (!minute) {
        return std::unexpected(std::move(minute.error()));
    }
    return ClockTime{*hour, *minute};
}

QJsonValue ClockTime::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"hour", hour).write(u"minute", minute);
    return object.take();
}

} // namespace qm
