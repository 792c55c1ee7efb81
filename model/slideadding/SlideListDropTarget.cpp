/*
 * Hashes a drop target by mixing the variant's index into the seed before the payload, so that
 * before and after the same row, whose payloads are equal, start from different seeds.
 */
#include "model/slideadding/SlideListDropTarget.h"

#include <type_traits>

namespace qm {

size_t qHash(const SlideListDropTarget& target, size_t seed)
{
    seed = ::qHash(int(target.value.index()), seed);
    return std::visit(
            [seed](const auto& c) -> size_t {
                using Case = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<Case, SlideListDropTarget::Into>) {
                    return qHash(c.group, seed);
                } else if constexpr (std::is_same_v<Case, SlideListDropTarget::Gap>) {
                    return ::qHash(c.index, seed);
                } else {
                    return qHash(c.row, seed);
                }
            },
            target.value);
}

} // namespace qm
