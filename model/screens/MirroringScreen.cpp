/*
 * Hashes a mirroring display over the fields its equality compares, flagging whether a remembered
 * screen exists.
 */
#include "model/screens/MirroringScreen.h"

namespace qm {

size_t qHash(const MirroringScreen& s, size_t seed)
{
    seed = qHashMulti(seed, s.name, s.display);
    seed = s.remembered ? qHashMulti(seed, true, *s.remembered) : ::qHash(false, seed);
    return ::qHash(s.isAirPlay, seed);
}

} // namespace qm
