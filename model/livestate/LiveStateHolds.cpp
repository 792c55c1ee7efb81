#include "model/livestate/FrozenSlideID.h"
#include "model/livestate/LiveState.h"
#include "model/livestate/RunSteps.h"

namespace qm {

std::optional<ModelID<Slide>> LiveState::liveSlideID() const
{
    if (!phase.is<LivePhase::Live>()) {
        return std::nullopt;
    }
    if (hold.is<LiveHold::Freeze>()) {
        return frozenSlideID(hold);
    }
    return operatorPosition;
}

bool LiveState::isNavigatingPrivately() const
{
    // A frozen picture without a slide differs from every position.
    return hold.is<LiveHold::Freeze>() && operatorPosition && frozenSlideID(hold) != operatorPosition;
}

std::optional<SlideCounter> LiveState::frozenSlideCounter() const
{
    const std::optional<ModelID<Slide>> frozen = frozenSlideID(hold);
    if (!frozen) {
        return std::nullopt;
    }
    return RunSteps::of(*this).counter(*frozen);
}

std::optional<HoldUnavailableReason> LiveState::unavailableReason(HoldKind kind, bool hasLogo) const
{
    const bool isLive = phase.is<LivePhase::Live>();
    // The hold in force stays available so that toggling it again releases it.
    if (isLive && hold.kind() == kind) {
        return std::nullopt;
    }
    if (kind == HoldKind::Logo && !hasLogo) {
        return HoldUnavailableReason::NoLogo;
    }
    if (!isLive) {
        return HoldUnavailableReason::NotLive;
    }
    return std::nullopt;
}

} // namespace qm
