/*
 * Hashes a section repeat from the same three fields its equality compares.
 */
#include "model/live/SectionRepeat.h"

namespace qm {

size_t qHash(const SectionRepeat& sectionRepeat, size_t seed)
{
    return qHashMulti(seed, sectionRepeat.id, sectionRepeat.sectionSlideID, sectionRepeat.after);
}

} // namespace qm
