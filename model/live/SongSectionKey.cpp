/*
 * Hashes all three compared fields, so equal keys hash alike.
 */
#include "model/live/SongSectionKey.h"

namespace qm {

size_t qHash(const SongSectionKey& key, size_t seed)
{
    return qHashMulti(seed, key.groupID, key.sectionID, key.occurrence);
}

} // namespace qm
