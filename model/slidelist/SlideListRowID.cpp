/*
 * Hashes a row identity, mixing in a number per case so that a slide's top-level row and child row
 * hash apart.
 */
#include "model/slidelist/SlideListRowID.h"

namespace qm {

size_t qHash(const SlideListRowID& id, size_t seed)
{
    if (const auto* group = std::get_if<SlideListRowID::Group>(&id.value)) {
        return qHashMulti(seed, 1, group->groupID);
    }
    if (const auto* child = std::get_if<SlideListRowID::Child>(&id.value)) {
        return qHashMulti(seed, 2, child->slideID);
    }
    return qHashMulti(seed, 0, std::get<SlideListRowID::Slide>(id.value).slideID);
}

} // namespace qm
