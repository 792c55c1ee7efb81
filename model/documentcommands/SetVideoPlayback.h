#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/content/VideoPlayback.h"
#include "model/core/ModelID.h"
#include "model/layers/Layer.h"

#include <QHashFunctions>
#include <QSet>
#include <QString>

#include <variant>

namespace qm {

// The playback settings of one video of a slide: its media video, its own video
// background, or video layers.
struct SetVideoPlayback final : PresentationCommand
{
    // Which video is meant.
    struct Target
    {
        struct MediaSlide
        {
            friend bool operator==(const MediaSlide&, const MediaSlide&) = default;
        };
        // The slide's own background, never one it inherits from a theme.
        struct SlideBackground
        {
            friend bool operator==(const SlideBackground&, const SlideBackground&) = default;
        };
        struct OneLayer
        {
            ModelID<Layer> layerID;
            friend bool operator==(const OneLayer&, const OneLayer&) = default;
        };
        struct SeveralLayers
        {
            QSet<ModelID<Layer>> layerIDs;
            friend bool operator==(const SeveralLayers&, const SeveralLayers&) = default;
        };

        std::variant<MediaSlide, SlideBackground, OneLayer, SeveralLayers> value;

        [[nodiscard]] static Target mediaSlide() { return {MediaSlide{}}; }
        [[nodiscard]] static Target background() { return {SlideBackground{}}; }
        [[nodiscard]] static Target layer(const ModelID<Layer>& id) { return {OneLayer{id}}; }
        template<IDSequence<Layer> IDs>
        [[nodiscard]] static Target layers(const IDs& ids)
        {
            return {SeveralLayers{CommandSteps::idSet<Layer>(ids)}};
        }

        friend bool operator==(const Target&, const Target&) = default;
    };

    ModelID<Slide> slideID;
    Target target;
    VideoPlayback playback;

    SetVideoPlayback(const VideoPlayback& newPlayback, Target which, const ModelID<Slide>& slide)
        : slideID(slide)
        , target(std::move(which))
        , playback(newPlayback)
    {}

    // "Change Video Playback", whatever the target.
    [[nodiscard]] QString name() const override;
    // By target: `slideNotFound`, then `noVideo` (media slide, background);
    // `layerNotFound`, `notAVideoLayer` (layers, an empty set first `nothingToChange`).
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

[[nodiscard]] size_t qHash(const SetVideoPlayback::Target& target, size_t seed = 0);

} // namespace qm
