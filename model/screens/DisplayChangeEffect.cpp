/*
 * Hashes an effect from its case index and then the fields of the case it holds. The index matters
 * because Offer and Refit both carry just a display and would otherwise hash alike.
 */
#include "model/screens/DisplayChangeEffect.h"

namespace qm {

size_t qHash(const DisplayChangeEffect& effect, size_t seed)
{
    using Effect = DisplayChangeEffect;
    seed = ::qHash(effect.value.index(), seed);
    if (const auto* dropped = std::get_if<Effect::Dropped>(&effect.value)) {
        seed = qHash(dropped->screen, seed);
        // The flag is mixed in before the name, so an absent name and an empty one take different
        // paths.
        return dropped->promoted ? qHashMulti(seed, true, *dropped->promoted) : ::qHash(false, seed);
    }
    if (const auto* resolved = std::get_if<Effect::Resolved>(&effect.value)) {
        return qHash(resolved->screen, seed);
    }
    if (const auto* returned = std::get_if<Effect::Returned>(&effect.value)) {
        return qHashMulti(seed, returned->display, returned->role);
    }
    if (const auto* offer = std::get_if<Effect::Offer>(&effect.value)) {
        return qHash(offer->display, seed);
    }
    if (const auto* refit = std::get_if<Effect::Refit>(&effect.value)) {
        return qHash(refit->display, seed);
    }
    return seed;
}

} // namespace qm
