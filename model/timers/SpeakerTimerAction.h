#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

// One operator command on the speaker timer; every case that depends on time carries
// the moment it was given.
struct SpeakerTimerAction
{
    // A fresh ready timer of this length.
    struct Set
    {
        double seconds = 0;
        std::optional<QString> presetName;
        friend bool operator==(const Set&, const Set&) = default;
    };
    struct Start
    {
        QDateTime now;
        friend bool operator==(const Start&, const Start&) = default;
    };
    struct Pause
    {
        QDateTime now;
        friend bool operator==(const Pause&, const Pause&) = default;
    };
    // Adds to the time left, or takes from it when negative.
    struct Adjust
    {
        double seconds = 0;
        QDateTime now;
        friend bool operator==(const Adjust&, const Adjust&) = default;
    };
    struct Reset
    {
        friend bool operator==(const Reset&, const Reset&) = default;
    };
    struct SetCountsPastZero
    {
        bool value = false;
        QDateTime now;
        friend bool operator==(const SetCountsPastZero&, const SetCountsPastZero&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<Set, Start, Pause, Adjust, Reset, SetCountsPastZero> value;

    [[nodiscard]] static SpeakerTimerAction set(
            double seconds,
            std::optional<QString> presetName = std::nullopt)
    {
        return {Set{seconds, std::move(presetName)}};
    }
    [[nodiscard]] static SpeakerTimerAction start(const QDateTime& now) { return {Start{now}}; }
    [[nodiscard]] static SpeakerTimerAction pause(const QDateTime& now) { return {Pause{now}}; }
    [[nodiscard]] static SpeakerTimerAction adjust(double seconds, const QDateTime& now)
    {
        return {Adjust{seconds, now}};
    }
    [[nodiscard]] static SpeakerTimerAction reset() { return {Reset{}}; }
    [[nodiscard]] static SpeakerTimerAction setCountsPastZero(bool on, const QDateTime& now)
    {
        return {SetCountsPastZero{on, now}};
    }

    friend bool operator==(const SpeakerTimerAction&, const SpeakerTimerAction&) = default;
};

[[nodiscard]] size_t qHash(const SpeakerTimerAction& action, size_t seed = 0);

} // namespace qm
