/*
 * Keeps the phase as one of three cases, so a start time exists only while live and a countdown
 * state only while counting down. Callers build a phase through the factories and read it with
 * `is` and `as`; LiveReducer moves the show between cases.
 */
#pragma once

#include "model/timers/CountdownState.h"

#include <QDateTime>
#include <QHashFunctions>

#include <variant>

namespace qm {

// Whether the show is idle, counting down to its start, or live.
struct LivePhase
{
    struct Idle
    {
        friend bool operator==(const Idle&, const Idle&) = default;
    };
    struct Countdown
    {
        CountdownState state;
        friend bool operator==(const Countdown&, const Countdown&) = default;
    };
    struct Live
    {
        // After a countdown this is its scheduled end, which can lie before the moment the show
        // went live.
        QDateTime startedAt;
        friend bool operator==(const Live&, const Live&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<Idle, Countdown, Live> value;

    [[nodiscard]] static LivePhase idle() { return {Idle{}}; }
    [[nodiscard]] static LivePhase countdown(CountdownState state) { return {Countdown{std::move(state)}}; }
    [[nodiscard]] static LivePhase live(QDateTime startedAt) { return {Live{std::move(startedAt)}}; }

    template<class Case>
    [[nodiscard]] bool is() const
    {
        return std::holds_alternative<Case>(value);
    }
    template<class Case>
    [[nodiscard]] const Case* as() const
    {
        return std::get_if<Case>(&value);
    }
    template<class Case>
    [[nodiscard]] Case* as()
    {
        // Lets the reducer's tick advance a countdown in place; null for another case, and not to
        // be kept once the phase changes.
        return std::get_if<Case>(&value);
    }

    friend bool operator==(const LivePhase&, const LivePhase&) = default;
};

[[nodiscard]] size_t qHash(const LivePhase& phase, size_t seed = 0);

} // namespace qm
