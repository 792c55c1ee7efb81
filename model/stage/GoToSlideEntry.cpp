/*
 * Keeps the typed digits as text together with the time of the last key, and turns them into a
 * number or a slide on request. The digit checks on entry let the other methods rely on a short
 * string of plain digits without a leading zero. Time is always passed in by the caller; no clock
 * is read here.
 */
#include "model/stage/GoToSlideEntry.h"

#include <QChar>

#include <utility>

namespace qm {

GoToSlideEntry::GoToSlideEntry(QDateTime at)
    : m_lastKeyAt(std::move(at))
{}

std::optional<GoToSlideEntry> GoToSlideEntry::withFirstDigit(qint64 digit, const QDateTime& at)
{
    if (digit < 1 || digit > 9) {
        return std::nullopt;
    }
    GoToSlideEntry entry(at);
    entry.m_digits.append(QChar(u'0' + char16_t(digit)));
    return entry;
}

qint64 GoToSlideEntry::number() const
{
    qint64 value = 0;
    for (const QChar c : m_digits) {
        // For "42" the value goes from 0 to 4, then 4 * 10 + 2 = 42. The digit limit keeps it at
        // 9999 or below.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

void GoToSlideEntry::append(qint64 digit, const QDateTime& at)
{
    m_lastKeyAt = at;
    if (digit < 0 || digit > 9) {
        return;
    }
    if (m_digits.size() >= maxDigits) {
        return;
    }
    if (digit == 0 && m_digits.isEmpty()) {
        return;
    }
    m_digits.append(QChar(u'0' + char16_t(digit)));
}

GoToSlideEntry GoToSlideEntry::appending(qint64 digit, const QDateTime& at) const
{
    GoToSlideEntry copy = *this;
    copy.append(digit, at);
    return copy;
}

bool GoToSlideEntry::deleteBackward(const QDateTime& at)
{
    m_lastKeyAt = at;
    if (m_digits.size() < 2) {
        return false;
    }
    m_digits.chop(1);
    return true;
}

bool GoToSlideEntry::isExpired(const QDateTime& at) const
{
    // 7999 ms gives 7.999 and is still alive, 8000 ms is expired. A time before the last key gives
    // a negative value, which never expires.
    const double elapsedSeconds = double(m_lastKeyAt.msecsTo(at)) / 1000.0;
    return elapsedSeconds >= timeout;
}

std::optional<GoToSlideTarget> GoToSlideEntry::target(const Presentation& presentation) const
{
    if (m_digits.isEmpty()) {
        return std::nullopt;
    }
    return GoToSlideTarget::find(number(), presentation);
}

size_t qHash(const GoToSlideEntry& entry, size_t seed)
{
    return qHashMulti(seed, entry.digits(), entry.lastKeyAt());
}

} // namespace qm
