/*
 * Reduces a hold to its plain kind, to whether it keeps the message off screen, and to a hash.
 */
#include "model/livestate/LiveHold.h"

namespace qm {

std::optional<HoldKind> LiveHold::kind() const
{
    if (is<Blank>()) {
        return HoldKind::Blank;
    }
    if (is<Logo>()) {
        return HoldKind::Logo;
    }
    if (is<Freeze>()) {
        return HoldKind::Freeze;
    }
    if (is<ClearText>()) {
        return HoldKind::ClearText;
    }
    return std::nullopt;
}

bool LiveHold::hidesMessage() const
{
    return is<Blank>() || is<Logo>();
}

size_t qHash(const LiveHold& hold, size_t seed)
{
    seed = qHashMulti(seed, hold.value.index());
    // Only a freeze carries data, so for the other holds the case index alone feeds the hash.
    if (const auto* freeze = hold.as<LiveHold::Freeze>()) {
        seed = qHash(freeze->frame, seed);
    }
    return seed;
}

} // namespace qm
