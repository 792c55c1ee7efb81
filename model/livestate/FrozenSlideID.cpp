/*
 * Reads the slide identifier out of a freeze's kept picture.
 */
#include "model/livestate/FrozenSlideID.h"

namespace qm {

std::optional<ModelID<Slide>> frozenSlideID(const LiveHold& hold)
{
    const auto* freeze = hold.as<LiveHold::Freeze>();
    if (!freeze) {
        return std::nullopt;
    }
    // Also filled for a frozen clear-text background, which still belongs to a slide.
    const std::optional<ResolvedSlide> shown = freeze->frame.content.resolvedSlide();
    if (!shown) {
        return std::nullopt;
    }
    return shown->slide.id;
}

} // namespace qm
