/*
 * Tells whether a passage is current and hashes the map from the inside out, the map through its
 * passages and a passage through its verses. Each hash covers the fields the defaulted equality
 * compares, so equal values hash alike.
 */
#include "model/livestate/PassageMap.h"

#include "model/content/OptionalHash.h"
#include "model/presentation/ListHash.h"

#include <algorithm>

namespace qm {

bool PassageMap::Passage::isCurrent() const
{
    // The return point mark does not count, and a passage without verses is not current.
    return std::ranges::any_of(verses, [](const Verse& verse) {
        return verse.isOnAudience || verse.isOperator;
    });
}

size_t qHash(const PassageMap::Verse& verse, size_t seed)
{
    return qHashMulti(seed, verse.id, verse.label, verse.isOnAudience, verse.isOperator, verse.isReturnPoint);
}

size_t qHash(const PassageMap::Passage& passage, size_t seed)
{
    seed = qHashMulti(seed, passage.id, passage.title, passage.shortTitle);
    seed = detail::qHashOptional(passage.translation, seed);
    return detail::qHashList(passage.verses, seed);
}

size_t qHash(const PassageMap& map, size_t seed)
{
    seed = qHashMulti(seed, map.anchor);
    seed = detail::qHashOptional(map.returnPointID, seed);
    return detail::qHashList(map.supporting, seed);
}

} // namespace qm
