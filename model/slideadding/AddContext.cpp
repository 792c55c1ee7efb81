/*
 * Hashes an add context by folding the index of the held case into the seed and then hashing the
 * payload with that seed, so the same slide as a selection and as the live slide feeds in
 * different input.
 */
#include "model/slideadding/AddContext.h"

#include "model/content/OptionalHash.h"

#include <type_traits>

namespace qm {

size_t qHash(const AddContext& context, size_t seed)
{
    seed = ::qHash(int(context.value.index()), seed);
    return std::visit(
            [seed](const auto& c) -> size_t {
                using Case = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<Case, AddContext::Design>) {
                    return detail::qHashOptional(c.selection, seed);
                } else if constexpr (std::is_same_v<Case, AddContext::Live>) {
                    return qHash(c.slide, seed);
                } else {
                    return qHash(c.position, seed);
                }
            },
            context.value);
}

} // namespace qm
