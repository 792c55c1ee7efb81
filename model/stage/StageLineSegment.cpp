/*
 * Hashes a segment from the two fields that its equality compares.
 */
#include "model/stage/StageLineSegment.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const StageLineSegment& segment, size_t seed)
{
    return qHashMulti(seed, detail::qHashOptional(segment.chord, 0), segment.text);
}

} // namespace qm
