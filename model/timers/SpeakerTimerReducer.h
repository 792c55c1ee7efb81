#pragma once

#include "model/timers/SpeakerTimer.h"
#include "model/timers/SpeakerTimerAction.h"

#include <QDateTime>

namespace qm::SpeakerTimerReducer {

// The step of the operator's add and take-off controls, in seconds.
inline constexpr double nudge = 30;

// Applies the action in place; one that does not apply in the timer's status leaves
// it exactly as it was.
void reduce(SpeakerTimer& timer, const SpeakerTimerAction& action);

// Stops a timer whose time has run out, unless it counts past zero.
void tick(SpeakerTimer& timer, const QDateTime& now);

} // namespace qm::SpeakerTimerReducer
