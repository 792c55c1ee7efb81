/*
 * Reads the device uid out of a sound decision and hashes the decision by its active alternative.
 */
#include "model/screens/SoundRoutingDecision.h"

namespace qm {

std::optional<QString> SoundRoutingDecision::deviceUID() const
{
    if (const auto* device = std::get_if<Device>(&value)) {
        return device->uid;
    }
    return std::nullopt;
}

size_t qHash(const SoundRoutingDecision& decision, size_t seed)
{
    // The alternative's index goes in first, to tell the cases apart; the system default has no
    // fields and adds nothing more.
    seed = ::qHash(decision.value.index(), seed);
    if (const auto* device = std::get_if<SoundRoutingDecision::Device>(&decision.value)) {
        return qHashMulti(seed, device->uid, device->name);
    }
    if (const auto* unavailable = std::get_if<SoundRoutingDecision::Unavailable>(&decision.value)) {
        return qHashMulti(seed, unavailable->routing, unavailable->screenName);
    }
    return seed;
}

} // namespace qm
