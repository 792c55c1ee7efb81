/*
 * Hashes a supporting passage from its identity and its slides.
 */
#include "model/livestate/SupportingPassage.h"

namespace qm {

size_t qHash(const SupportingPassage& passage, size_t seed)
{
    return qHashMulti(seed, passage.id, passage.slides);
}

} // namespace qm
