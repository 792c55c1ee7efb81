/*
 * Hashes the kept picture together with the moment it was frozen.
 */
#include "model/livestate/FrozenFrame.h"

namespace qm {

size_t qHash(const FrozenFrame& frame, size_t seed)
{
    return qHashMulti(seed, frame.content, frame.frozenAt);
}

} // namespace qm
