#include "model/timers/SpeakerTimerReducer.h"

#include "model/timers/TimeMath.h"

#include <algorithm>
#include <cmath>

namespace qm::SpeakerTimerReducer {

namespace {

void stopAtZero(SpeakerTimer& timer)
{
    timer.endsAt.reset();
    timer.stoppedRemaining = 0;
    timer.isAtZero = true;
}

void apply(SpeakerTimer& timer, const SpeakerTimerAction::Set& set)
{
    const double seconds = std::isnan(set.seconds) ? 0 : std::max(0.0, set.seconds);
    timer.duration = seconds;
    timer.stoppedRemaining = seconds;
    timer.presetName = set.presetName;
    timer.endsAt.reset();
    timer.isAtZero = false;
}

void apply(SpeakerTimer& timer, const SpeakerTimerAction::Start& start)
{
    if (timer.isRunning() || !(timer.stoppedRemaining > 0 || timer.countsPastZero)) {
        return;
    }
    // A timer paused past zero resumes in negative time.
    timer.endsAt = TimeMath::adding(start.now, timer.stoppedRemaining);
    timer.isAtZero = false;
}

void apply(SpeakerTimer& timer, const SpeakerTimerAction::Pause& pause)
{
    if (!timer.isRunning()) {
        return;
    }
    const double left = timer.remaining(pause.now);
    timer.stoppedRemaining = left;
    timer.endsAt.reset();
    if (left <= 0 && !timer.countsPastZero) {
        stopAtZero(timer);
    }
}

void apply(SpeakerTimer& timer, const SpeakerTimerAction::Adjust& adjust)
{
    const double left = timer.remaining(adjust.now);
    // An adjustment never takes the time left below zero, nor further below it than it
    // already is; an addition counts in full. A step that is not a number is none.
    const double step = std::isnan(adjust.seconds) ? 0 : adjust.seconds;
    const double floor = left < 0 ? left : 0;
    const double next = std::max(floor, left + step);
    const bool reachesZero = next <= 0 && !timer.countsPastZero;
    if (!timer.isRunning()) {
        timer.stoppedRemaining = reachesZero ? 0 : next;
        timer.isAtZero = reachesZero;
        return;
    }
    timer.endsAt = TimeMath::adding(*timer.endsAt, next - left);
    if (reachesZero) {
        stopAtZero(timer);
    }
}

void apply(SpeakerTimer& timer, const SpeakerTimerAction::Reset&)
{
    timer.stoppedRemaining = timer.duration;
    timer.endsAt.reset();
    timer.isAtZero = false;
}

void apply(SpeakerTimer& timer, const SpeakerTimerAction::SetCountsPastZero& change)
{
    if (change.value == timer.countsPastZero) {
        return;
    }
    const double left = timer.remaining(change.now);
    timer.countsPastZero = change.value;
    // Switching it on leaves a timer at zero there until it is started again.
    if (!change.value && left <= 0) {
        stopAtZero(timer);
    }
}

} // namespace

void reduce(SpeakerTimer& timer, const SpeakerTimerAction& action)
{
    std::visit([&timer](const auto& payload) { apply(timer, payload); }, action.value);
}

void tick(SpeakerTimer& timer, const QDateTime& now)
{
    if (timer.isRunning() && !timer.countsPastZero && now >= *timer.endsAt) {
        stopAtZero(timer);
    }
}

} // namespace qm::SpeakerTimerReducer
