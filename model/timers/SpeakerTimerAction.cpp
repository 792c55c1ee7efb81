/*
 * Hashes an action in two steps: the index of the active alternative is mixed into the seed, then
 * a visitor folds in that alternative's own fields.
 */
#include "model/timers/SpeakerTimerAction.h"

#include "model/content/OptionalHash.h"

#include <QHashFunctions>

namespace qm {

namespace {

struct PayloadHash
{
    size_t seed = 0;

    size_t operator()(const SpeakerTimerAction::Set& set) const
    {
        return detail::qHashOptional(set.presetName, qHashMulti(seed, set.seconds));
    }
    size_t operator()(const SpeakerTimerAction::Start& start) const { return qHashMulti(seed, start.now); }
    size_t operator()(const SpeakerTimerAction::Pause& pause) const { return qHashMulti(seed, pause.now); }
    size_t operator()(const SpeakerTimerAction::Adjust& adjust) const
    {
        return qHashMulti(seed, adjust.seconds, adjust.now);
    }
    // No fields to fold in; the seed already carries index 4, which sets Reset apart.
    size_t operator()(const SpeakerTimerAction::Reset&) const { return seed; }
    size_t operator()(const SpeakerTimerAction::SetCountsPastZero& change) const
    {
        return qHashMulti(seed, change.value, change.now);
    }
};

} // namespace

size_t qHash(const SpeakerTimerAction& action, size_t seed)
{
    // Start and Pause both hold just a moment, so without the index equal moments would collide.
    return std::visit(PayloadHash{qHashMulti(seed, action.value.index())}, action.value);
}

} // namespace qm
