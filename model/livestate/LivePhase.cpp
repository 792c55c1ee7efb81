/*
 * Hashes the case index first and then the data of that case, so an idle phase adds nothing
 * further.
 */
#include "model/livestate/LivePhase.h"

namespace qm {

size_t qHash(const LivePhase& phase, size_t seed)
{
    seed = qHashMulti(seed, phase.value.index());
    if (const auto* countdown = phase.as<LivePhase::Countdown>()) {
        return qHash(countdown->state, seed);
    }
    if (const auto* live = phase.as<LivePhase::Live>()) {
        return qHashMulti(seed, live->startedAt);
    }
    return seed;
}

} // namespace qm
