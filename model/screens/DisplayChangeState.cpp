/*
 * Hashes the pending dropped screens by count and then in order, since equality is order-sensitive
 * too.
 */
#include "model/screens/DisplayChangeState.h"

namespace qm {

size_t qHash(const DisplayChangeState& state, size_t seed)
{
    seed = ::qHash(state.dropped.size(), seed);
    for (const DroppedScreen& screen : state.dropped) {
        seed = qHash(screen, seed);
    }
    return seed;
}

} // namespace qm
