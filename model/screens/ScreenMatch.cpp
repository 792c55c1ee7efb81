/*
 * Hashes a match from its screen, display and strength, with presence flags for the optional
 * parts.
 */
#include "model/screens/ScreenMatch.h"

namespace qm {

size_t qHash(const ScreenMatch& m, size_t seed)
{
    seed = qHash(m.screen, seed);
    seed = m.display ? qHashMulti(seed, true, *m.display) : ::qHash(false, seed);
    return m.strength ? qHashMulti(seed, true, int(*m.strength)) : ::qHash(false, seed);
}

} // namespace qm
