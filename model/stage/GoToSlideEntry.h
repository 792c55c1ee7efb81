#pragma once

#include "model/stage/GoToSlideTarget.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace qm {

// The slide number the operator is typing while the show is live. Every key carries
// its moment; a key that does not apply is refused silently but still counts as the
// last key, so the entry stays alive while the operator keeps typing.
class GoToSlideEntry final
{
public:
    static constexpr qsizetype maxDigits = 4;
    static constexpr double timeout = 8.0; // seconds after the last key

    // An entry without digits, opened by the go-to-slide command.
    explicit GoToSlideEntry(QDateTime at);

    // Absent unless the digit is 1 to 9: numbers never start with 0.
    [[nodiscard]] static std::optional<GoToSlideEntry> withFirstDigit(qint64 digit, const QDateTime& at);

    // Only the characters 0 to 9, never a leading 0, at most `maxDigits` of them.
    [[nodiscard]] const QString& digits() const { return m_digits; }
    [[nodiscard]] const QDateTime& lastKeyAt() const { return m_lastKeyAt; }

    // 0 without digits.
    [[nodiscard]] qint64 number() const;

    void append(qint64 digit, const QDateTime& at);
    [[nodiscard]] GoToSlideEntry appending(qint64 digit, const QDateTime& at) const;
    // False when one digit or none is left: the caller then drops the whole entry.
    [[nodiscard]] bool deleteBackward(const QDateTime& at);
    // Exactly `timeout` after the last key counts as expired.
    [[nodiscard]] bool isExpired(const QDateTime& at) const;
    // Absent without digits or in a presentation without slides.
    [[nodiscard]] std::optional<GoToSlideTarget> target(const Presentation& presentation) const;

    friend bool operator==(const GoToSlideEntry&, const GoToSlideEntry&) = default;

private:
    QString m_digits;
    QDateTime m_lastKeyAt;
};

[[nodiscard]] size_t qHash(const GoToSlideEntry& entry, size_t seed = 0);

} // namespace qm
