#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace qm {

// A short note from the operator to the people on stage ("Wrap up", "5 min left"),
// shown until it lapses or is cleared. Never stored.
struct StageCue
{
    // User-perceived characters a cue's text keeps.
    static constexpr qsizetype maxLength = 120;

    QString text;
    QDateTime sentAt;
    std::optional<QDateTime> expiresAt; // absent for a cue that stays until cleared

    // The cue that sending `typed` at `now` puts up: the text without white space or
    // line breaks at either end, cut to `maxLength` characters, lapsing after
    // `durationSeconds` (never without one). None when nothing is left of the text.
    [[nodiscard]] static std::optional<StageCue> sending(
            QStringView typed,
            const QDateTime& now,
            std::optional<double> durationSeconds);

    // At or after `expiresAt`; a cue without one never expires.
    [[nodiscard]] bool isExpired(const QDateTime& now) const;
    // Seconds until it lapses, never below 0; none for a cue until cleared.
    [[nodiscard]] std::optional<double> remaining(const QDateTime& now) const;

    // The text a cue chip sends: the time chips "5 min", "2 min" and "1 min" gain
    // " left"; every other label is sent as it is.
    [[nodiscard]] static QString textForChip(const QString& label);

    friend bool operator==(const StageCue&, const StageCue&) = default;
};

[[nodiscard]] size_t qHash(const StageCue& cue, size_t seed = 0);

} // namespace qm
