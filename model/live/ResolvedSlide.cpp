#include "model/live/ResolvedSlide.h"

#include "model/content/OptionalHash.h"
#include "model/layout/SlotContent.h"
#include "model/styling/StyleResolution.h"

namespace qm {

ResolvedSlide ResolvedSlide::of(const Slide& slide, const Presentation& presentation)
{
    return ResolvedSlide{slide, StyleResolution::resolve(slide, presentation), std::nullopt};
}

QList<VideoIntent> ResolvedSlide::backgroundVideoIntents() const
{
    if (const auto* video = std::get_if<VideoFill>(&style.background.value.fill.value)) {
        return {VideoIntent{VideoIntent::Role::background(), *video}};
    }
    return {};
}

QList<VideoIntent> ResolvedSlide::contentAndLayerVideoIntents() const
{
    QList<VideoIntent> intents;
    if (const auto* media = slide.content.as<MediaContent>()) {
        if (const auto* video = std::get_if<VideoFill>(&media->value)) {
            intents.append(VideoIntent{VideoIntent::Role::content(), *video});
        }
    }
    const ContentSlot firstMediaSlot = ContentSlot::media(0);
    for (const Layer& layer : slide.layers) {
        if (layer.isHidden) {
            continue;
        }
        // The content's own picture or video fills the first media slot; that layer
        // plays nothing of its own.
        if (layer.slot == firstMediaSlot && SlotContent::media(slide.content, firstMediaSlot)) {
            continue;
        }
        if (const auto* video = layer.kind.as<VideoLayer>()) {
            intents.append(VideoIntent{VideoIntent::Role::layer(layer.id), video->video});
        }
    }
    return intents;
}

QList<VideoIntent> ResolvedSlide::videoIntents() const
{
    return backgroundVideoIntents() + contentAndLayerVideoIntents();
}

size_t qHash(const ResolvedSlide& resolved, size_t seed)
{
    seed = qHashMulti(seed, resolved.slide, resolved.style);
    return detail::qHashOptional(resolved.copyrightLine, seed);
}

} // namespace qm
