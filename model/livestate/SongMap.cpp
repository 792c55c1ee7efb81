/*
 * Finds the current section of a song map and hashes the map.
 */
#include "model/livestate/SongMap.h"

#include "model/content/OptionalHash.h"
#include "model/presentation/ListHash.h"

namespace qm {

std::optional<SongMapSection> SongMap::currentSection() const
{
    for (const SongMapSection& section : sections) {
        if (section.isCurrent) {
            return section;
        }
    }
    return std::nullopt;
}

// Equality compares every field, so a field added to the struct belongs here too. The list hash
// puts the section count in before the sections.
size_t qHash(const SongMap& map, size_t seed)
{
    seed = qHashMulti(seed, map.groupID, map.title);
    seed = detail::qHashOptional(map.song, seed);
    return detail::qHashList(map.sections, seed);
}

} // namespace qm
