#include "model/livestate/LiveAddMemory.h"

namespace qm {

size_t qHash(const LiveAddMemory& memory, size_t seed)
{
    // Independent of the hash's iteration order, like Qt's own hash of a set.
    size_t returns = 0;
    for (auto it = memory.returns.cbegin(); it != memory.returns.cend(); ++it) {
        returns += qHashMulti(0, it.key(), it.value());
    }
    return qHashMulti(seed, memory.returns.size(), returns, memory.addedSlideIDs);
}

} // namespace qm
