/*
 * Computes the position after the last top-level node and hashes positions, tagging each case:
 * top-level index 2 mixes in 0 and 2, while index 2 in a group mixes in 1, the group and 2.
 */
#include "model/presentation/SlidePosition.h"

#include "model/presentation/Presentation.h"

namespace qm {

SlidePosition SlidePosition::end(const Presentation& presentation)
{
    return topLevel(presentation.nodes.size());
}

size_t qHash(const SlidePosition& position, size_t seed)
{
    if (const auto* inGroup = std::get_if<SlidePosition::InGroup>(&position.value)) {
        return qHashMulti(seed, 1, inGroup->group, inGroup->index);
    }
    return qHashMulti(seed, 0, std::get<SlidePosition::TopLevel>(position.value).index);
}

} // namespace qm
