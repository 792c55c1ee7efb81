/*
 * Works out a speaker timer's status and time left, writes seconds as clock text and reads typed
 * durations. While an end moment is set, the time left is derived from it and the moment passed
 * in; otherwise it is the stored stoppedRemaining. displaySeconds turns that into the whole
 * seconds that clockText can write. Typed text is first tried as seconds with an "s" and then as
 * pieces split at colons.
 */
#include "model/timers/SpeakerTimer.h"

#include "model/content/OptionalHash.h"
#include "model/timers/TimeMath.h"

#include <QChar>
#include <QHashFunctions>
#include <QList>

#include <limits>

#include <QLatin1Char>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// Limits each typed piece as well as the whole duration.
constexpr qint64 kDaySeconds = 86400;
constexpr char16_t kMinusSign = u'\u2212';

QString twoDigits(quint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "%02d:%02d" below an hour, "%d:%02d:%02d" from an hour on.
QString clockDigits(quint64 seconds)
{
    // 3599 gives "59:59" and 3600 gives "1:00:00"; the hours are neither padded nor limited.
    const quint64 minutes = seconds / 60;
    if (seconds < 3600) {
        return twoDigits(minutes) + u':' + twoDigits(seconds % 60);
    }
    return QString::number(seconds / 3600) + u':' + twoDigits(minutes % 60) + u':' + twoDigits(seconds % 60);
}

bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimmedSpacesAndTabs(QStringView text)
{
    while (!text.isEmpty() && isSpaceOrTab(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isSpaceOrTab(text.back())) {
        text.chop(1);
    }
    return text;
}

// OutOfRange is kept apart from NotANumber because parseDuration gives up on the first but goes on
// to the colon form after the second.
enum class NumberReading {
    Value,
    OutOfRange,
    NotANumber,
};

// An optional sign and ASCII decimal digits, within the signed 64-bit range.
NumberReading readWholeNumber(QStringView text, qint64& value)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty()) {
        return NumberReading::NotANumber;
    }
    // Accumulated as a negative number so that the lowest value fits.
    qint64 result = 0;
    // The scan goes on after an overflow, so that a stray character further along still makes the
    // text NotANumber. The flag also keeps the wrapped result out of further sums.
    bool overflowed = false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return NumberReading::NotANumber;
        }
        const int digit = c.unicode() - u'0';
        if (overflowed || __builtin_mul_overflow(result, qint64(10), &result)
            || __builtin_sub_overflow(result, qint64(digit), &result)) {
            overflowed = true;
        }
    }
    if (overflowed) {
        return NumberReading::OutOfRange;
    }
    if (!negative) {
        // The lowest value has no positive counterpart: 9223372036854775808 fits only with a minus
        // in front.
        if (result == std::numeric_limits<qint64>::min()) {
            return NumberReading::OutOfRange;
        }
        result = -result;
    }
    value = result;
    return NumberReading::Value;
}

// One piece is minutes, two are minutes and seconds, three are hours, minutes and seconds: "90"
// gives 5400, "5:30" gives 330 and "1:30:00" gives 5400. Only the first piece may exceed 59, so
// "90:00" is read too. Empty parts are kept, which makes "5:" fail.
std::optional<qint64> durationFromPieces(QStringView text)
{
    const QList<QStringView> pieces = text.split(u':', Qt::KeepEmptyParts);
    if (pieces.size() > 3) {
        return std::nullopt;
    }
    QList<qint64> numbers;
    for (const QStringView piece : pieces) {
        qint64 number = 0;
        // The limit on each piece keeps the products below far inside 64 bits; the total is
        // checked by parseDuration.
        if (readWholeNumber(piece, number) != NumberReading::Value || number < 0 || number > kDaySeconds) {
            return std::nullopt;
        }
        numbers.append(number);
    }
    switch (numbers.size()) {
    case 1:
        return numbers[0] * 60;
    case 2:
        if (numbers[1] > 59) {
            return std::nullopt;
        }
        return numbers[0] * 60 + numbers[1];
    case 3:
        if (numbers[1] > 59 || numbers[2] > 59) {
            return std::nullopt;
        }
        return numbers[0] * 3600 + numbers[1] * 60 + numbers[2];
    default:
        return std::nullopt;
    }
}

} // namespace

SpeakerTimer SpeakerTimer::make(
        double duration,
        std::optional<QString> presetName,
        std::optional<double> stoppedRemaining,
        std::optional<QDateTime> endsAt,
        bool isAtZero,
        bool countsPastZero)
{
    // Without a stopped value the timer holds its full duration, which status reports as Ready if
    // it is neither running nor at zero.
    return {duration,
            std::move(presetName),
            stoppedRemaining.value_or(duration),
            std::move(endsAt),
            isAtZero,
            countsPastZero};
}

SpeakerTimer::Status SpeakerTimer::status() const
{
    // Running is asked first, so a running timer is never reported as AtZero, whatever isAtZero
    // says.
    if (isRunning()) {
        return Status::Running;
    }
    if (isAtZero) {
        return Status::AtZero;
    }
    // An exact comparison: a timer of 300 seconds stopped at 299.9 is Paused.
    return stoppedRemaining == duration ? Status::Ready : Status::Paused;
}

double SpeakerTimer::remaining(const QDateTime& now) const
{
    if (!endsAt) {
        return stoppedRemaining;
    }
    const double left = TimeMath::secondsBetween(now, *endsAt);
    // A negative result comes from here only when the timer counts past zero.
    return left < 0 && !countsPastZero ? 0 : left;
}

qint64 SpeakerTimer::displaySeconds(const QDateTime& now) const
{
    return TimeMath::roundedUp(remaining(now));
}

QString SpeakerTimer::clockText(qint64 seconds)
{
    // -65 gives the minus sign followed by "01:05".
    if (seconds < 0) {
        // Unsigned negation keeps the lowest value representable.
        return QChar(kMinusSign) + clockDigits(0 - quint64(seconds));
    }
    return clockDigits(quint64(seconds));
}

QString SpeakerTimer::presetText(qint64 seconds)
{
    // Minutes are not padded here, unlike in clockText: 300 gives "5:00", and a negative count
    // gives "0:00".
    const quint64 count = seconds < 0 ? 0 : quint64(seconds);
    if (count < 3600) {
        return QString::number(count / 60) + u':' + twoDigits(count % 60);
    }
    return clockDigits(count);
}

std::optional<double> SpeakerTimer::parseDuration(QStringView typed)
{
    const QString text = trimmedSpacesAndTabs(typed).toString().toLower();
    std::optional<qint64> value;
    if (text.endsWith(u's')) {
        qint64 seconds = 0;
        switch (readWholeNumber(trimmedSpacesAndTabs(QStringView(text).chopped(1)), seconds)) {
        case NumberReading::Value:
            value = seconds;
            break;
        case NumberReading::OutOfRange:
            return std::nullopt;
        // "5:30s" ends up here. The "s" is still in the text, so the reading by pieces refuses it
        // as well.
        case NumberReading::NotANumber:
            break;
        }
    }
    if (!value) {
        value = durationFromPieces(text);
    }
    // "24:00:00" is 86400 and just fits, while "1441" is 86460 seconds and "0" is below one, so
    // both are refused.
    if (!value || *value < 1 || *value > kDaySeconds) {
        return std::nullopt;
    }
    return double(*value);
}

size_t qHash(const SpeakerTimer& timer, size_t seed)
{
    seed = qHashMulti(seed, timer.duration);
    seed = detail::qHashOptional(timer.presetName, seed);
    seed = qHashMulti(seed, timer.stoppedRemaining);
    seed = detail::qHashOptional(timer.endsAt, seed);
    return qHashMulti(seed, timer.isAtZero, timer.countsPastZero);
}

} // namespace qm
