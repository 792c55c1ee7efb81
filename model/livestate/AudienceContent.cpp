/*
 * Answers which slide, backdrop and videos an audience picture carries by testing which case the
 * variant holds, and hashes the picture.
 */
#include "model/livestate/AudienceContent.h"

namespace qm {

std::optional<ResolvedSlide> AudienceContent::resolvedSlide() const
{
    // Inside this class `Slide` means the nested case, not the presentation's slide type.
    if (const auto* shown = as<Slide>()) {
        return shown->resolved;
    }
    if (const auto* background = as<SlideBackground>()) {
        return background->resolved;
    }
    return std::nullopt;
}

std::optional<ResolvedSlide> AudienceContent::countdownSlide() const
{
    if (const auto* countdown = as<Countdown>()) {
        return countdown->state.backdrop();
    }
    return std::nullopt;
}

QList<VideoIntent> AudienceContent::videoIntents(bool isFrozen) const
{
    if (isFrozen) {
        return {};
    }
    if (const auto* shown = as<Slide>()) {
        return shown->resolved.videoIntents();
    }
    // A cleared-text picture asks for the background videos only, not for those of the whole
    // slide.
    if (const auto* background = as<SlideBackground>()) {
        return background->resolved.backgroundVideoIntents();
    }
    if (const auto* countdown = as<Countdown>()) {
        // A countdown without a backdrop falls through to the empty list.
        if (const auto& backdrop = countdown->state.backdrop()) {
            return backdrop->backgroundVideoIntents();
        }
    }
    return {};
}

size_t qHash(const AudienceContent& content, size_t seed)
{
    // Slide and SlideBackground hash the same payload below, so the index keeps the two apart when
    // they hold the same slide.
    seed = qHashMulti(seed, content.value.index());
    return std::visit(
            [seed](const auto& shown) -> size_t {
                using Case = std::decay_t<decltype(shown)>;
                if constexpr (
                        std::is_same_v<
                                Case,
                                AudienceContent::
                                        Slide> || std::is_same_v<Case, AudienceContent::SlideBackground>) {
                    return qHash(shown.resolved, seed);
                } else if constexpr (std::is_same_v<Case, AudienceContent::Countdown>) {
                    return qHash(shown.state, seed);
                } else {
                    // Idle, Black and Logo have no payload; their index is already in the seed.
                    return seed;
                }
            },
            content.value);
}

} // namespace qm
