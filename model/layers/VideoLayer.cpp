/*
 * Converts a video layer to and from JSON; the video and the corner radius are both required, and
 * the first failure is returned.
 */
#include "model/layers/VideoLayer.h"

namespace qm {

Decoded<VideoLayer> VideoLayer::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto video = object->read<VideoFill>(u"video");
    if (!video) {
        return std::unexpected(std::move(video.error()));
    }
    auto cornerRadius = object->read<double>(u"cornerRadius");
    if (!cornerRadius) {
        return std::unexpected(std::move(cornerRadius.error()));
    }
    // The values fill the members in declaration order, video first, then cornerRadius.
    return VideoLayer{std::move(*video), *cornerRadius};
}

QJsonValue VideoLayer::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"video", video).write(u"cornerRadius", cornerRadius);
    return object.take();
}

} // namespace qm
