/*
 * Hashes the optional return point first and seeds the supporting slides with it.
 */
#include "model/livestate/AnchorMemory.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const AnchorMemory& memory, size_t seed)
{
    return qHashMulti(detail::qHashOptional(memory.returnPointID, seed), memory.supportingSlideIDs);
}

} // namespace qm
