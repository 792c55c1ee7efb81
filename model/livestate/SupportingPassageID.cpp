/*
 * Hashes a passage's identity, case index first, so that a group and a lone slide differ by more
 * than their identifiers.
 */
#include "model/livestate/SupportingPassageID.h"

namespace qm {

size_t qHash(const SupportingPassageID& id, size_t seed)
{
    seed = qHashMulti(seed, id.value.index());
    if (const auto* group = id.as<SupportingPassageID::Group>()) {
        return qHashMulti(seed, group->groupID);
    }
    // Only the slide case is left here; a third case would make `std::get` throw.
    return qHashMulti(seed, std::get<SupportingPassageID::Slide>(id.value).slideID);
}

} // namespace qm
