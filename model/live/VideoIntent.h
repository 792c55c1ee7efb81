#pragma once

#include "model/content/VideoFill.h"
#include "model/core/ModelID.h"

#include <QHashFunctions>

#include <variant>

namespace qm {

struct Layer;

// One video an output must play for the picture it shows. Playback state is kept per
// role, so the role alone tells the videos of one picture apart.
struct VideoIntent
{
    struct Role
    {
        // The video fill of the slide's resolved background.
        struct Background
        {
            friend bool operator==(const Background&, const Background&) = default;
        };
        // The video of the slide's media content.
        struct Content
        {
            friend bool operator==(const Content&, const Content&) = default;
        };
        // The video of one video layer.
        struct Layer
        {
            ModelID<qm::Layer> layerID;
            friend bool operator==(const Layer&, const Layer&) = default;
        };

        // Declaration order fixes the hash.
        std::variant<Background, Content, Layer> value;

        [[nodiscard]] static Role background() { return {Background{}}; }
        [[nodiscard]] static Role content() { return {Content{}}; }
        [[nodiscard]] static Role layer(const ModelID<qm::Layer>& layerID) { return {Layer{layerID}}; }

        friend bool operator==(const Role&, const Role&) = default;
    };

    Role role;
    VideoFill video;

    friend bool operator==(const VideoIntent&, const VideoIntent&) = default;
};

[[nodiscard]] size_t qHash(const VideoIntent::Role& role, size_t seed = 0);
[[nodiscard]] size_t qHash(const VideoIntent& intent, size_t seed = 0);

} // namespace qm
