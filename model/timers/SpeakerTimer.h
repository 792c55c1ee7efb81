#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace qm {

// The countdown of the time given to the person on stage. Running, it keeps the moment
// its time runs out; stopped, the seconds left. Changed only through
// SpeakerTimerReducer; never stored.
struct SpeakerTimer
{
    enum class Status {
        Ready,
        Running,
        Paused,
        AtZero,
    };

    static constexpr double defaultDuration = 1500; // seconds

    double duration = defaultDuration;         // seconds; a reset returns to it
    std::optional<QString> presetName;         // absent when the length was typed
    double stoppedRemaining = defaultDuration; // seconds left while stopped; negative after a pause past zero
    std::optional<QDateTime> endsAt;           // present exactly while running
    bool isAtZero = false;
    bool countsPastZero = false;

    // The six fields in order; an absent `stoppedRemaining` equals `duration`. Checks
    // nothing.
    [[nodiscard]] static SpeakerTimer make(
            double duration,
            std::optional<QString> presetName = std::nullopt,
            std::optional<double> stoppedRemaining = std::nullopt,
            std::optional<QDateTime> endsAt = std::nullopt,
            bool isAtZero = false,
            bool countsPastZero = false);

    [[nodiscard]] Status status() const;
    [[nodiscard]] bool isRunning() const { return endsAt.has_value(); }
    // Seconds left; a running timer goes below 0 only while counting past zero.
    [[nodiscard]] double remaining(const QDateTime& now) const;
    // Rounded up: 0.2 s left shows 1, -0.5 s shows 0.
    [[nodiscard]] qint64 displaySeconds(const QDateTime& now) const;
    [[nodiscard]] bool isOvertime(const QDateTime& now) const { return displaySeconds(now) < 0; }
    // Only a running timer that stops at zero can be changed by a tick.
    [[nodiscard]] bool needsTicks() const { return isRunning() && !countsPastZero; }

    // "05:00", "1:01:01"; a negative count starts with U+2212.
    [[nodiscard]] static QString clockText(qint64 seconds);
    // "1:30", "25:00", "1:30:00"; a negative count reads as 0.
    [[nodiscard]] static QString presetText(qint64 seconds);
    // A typed length: "5" (minutes), "90s", "1:30", "1:00:00"; one second to 24 hours.
    [[nodiscard]] static std::optional<double> parseDuration(QStringView text);

    friend bool operator==(const SpeakerTimer&, const SpeakerTimer&) = default;
};

[[nodiscard]] size_t qHash(const SpeakerTimer& timer, size_t seed = 0);

} // namespace qm
