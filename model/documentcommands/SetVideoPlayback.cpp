/*
 * Finds the video that the target names and overwrites its playback settings. The target's
 * alternatives are tried one after another, and each branch returns, so exactly one kind of target
 * is handled per call. Media and background videos are VideoFill values changed directly, while
 * layers go through the shared setPlayback callback and the CommandSteps helpers.
 */
#include "model/documentcommands/SetVideoPlayback.h"

using namespace Qt::StringLiterals;

namespace qm {

namespace {

using Target = SetVideoPlayback::Target;
using CommandSteps::Checked;

} // namespace

QString SetVideoPlayback::name() const
{
    return u"Change Video Playback"_s;
}

PresentationEditResult SetVideoPlayback::apply(Presentation& presentation) const
{
    // Only the playback is replaced: media, fit and a layer's corner radius stay.
    const auto setPlayback = [this](VideoLayer& layer) {
        layer.video.playback = playback;
    };

    if (std::holds_alternative<Target::MediaSlide>(target.value)) {
        return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
            auto* media = slide.content.as<MediaContent>();
            // Two steps can give null here: the slide is not a media slide, or its media is a
            // picture. Both end in the same noVideo error.
            auto* video = media ? std::get_if<VideoFill>(&media->value) : nullptr;
            if (!video) {
                return std::unexpected(PresentationEditError::noVideo(slideID));
            }
            video->playback = playback;
            return {};
        });
    }
    if (std::holds_alternative<Target::SlideBackground>(target.value)) {
        return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
            // The background is optional and is tested before its fill is read; a slide without
            // one is reported like a slide whose background is not a video.
            auto* video = slide.background ? std::get_if<VideoFill>(&slide.background->fill.value) : nullptr;
            if (!video) {
                return std::unexpected(PresentationEditError::noVideo(slideID));
            }
            video->playback = playback;
            return {};
        });
    }
    if (const auto* one = std::get_if<Target::OneLayer>(&target.value)) {
        return CommandSteps::updateLayerOfKind<VideoLayer>(presentation, slideID, one->layerID, setPlayback);
    }

    // SeveralLayers is the only alternative left, so std::get cannot throw. A new alternative
    // needs its own branch above this line.
    const QSet<ModelID<Layer>>& layerIDs = std::get<Target::SeveralLayers>(target.value).layerIDs;
    if (layerIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // Every layer is checked before the first one changes.
    if (auto checked = CommandSteps::checkLayerKinds<VideoLayer>(layerIDs, slideID, presentation); !checked) {
        return std::unexpected(std::move(checked.error()));
    }
    // All the layers change within one changeSlide call on the same slide. The set has no fixed
    // order, which does not matter because each layer gets the same playback.
    return CommandSteps::changeSlide(presentation, slideID, [&](Slide& slide) -> Checked {
        for (const ModelID<Layer>& id : layerIDs) {
            if (auto updated = CommandSteps::updateLayerOfKind<VideoLayer>(slide, id, setPlayback);
                !updated) {
                return updated;
            }
        }
        return {};
    });
}

size_t qHash(const SetVideoPlayback::Target& target, size_t seed)
{
    // The index keeps MediaSlide and SlideBackground apart, as neither has data to hash. The
    // leading :: is needed because the qHash overloads in qm hide the global one for a plain
    // integer.
    seed = ::qHash(target.value.index(), seed);
    if (const auto* one = std::get_if<Target::OneLayer>(&target.value)) {
        return qHash(one->layerID, seed);
    }
    if (const auto* several = std::get_if<Target::SeveralLayers>(&target.value)) {
        return qHash(several->layerIDs, seed);
    }
    return seed;
}

} // namespace qm
