#include "model/live/RepeatPlacement.h"

namespace qm {

size_t qHash(const RepeatPlacement& placement, size_t seed)
{
    seed = qHashMulti(seed, placement.value.index());
    if (const auto* section = std::get_if<RepeatPlacement::Section>(&placement.value)) {
        return qHashMulti(seed, section->slideID);
    }
    return qHashMulti(seed, std::get<RepeatPlacement::Repeat>(placement.value).repeatID);
}

} // namespace qm
