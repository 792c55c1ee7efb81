/*
 * Hashes, reads and writes a video with its fit and playback. All three members are required on
 * reading; the defaults in the struct do not fill in for a missing one.
 */
#include "model/content/VideoFill.h"

namespace qm {

size_t qHash(const VideoFill& f, size_t seed)
{
    // The fit is hashed through its raw text, while the media and the playback bring their own
    // hashes.
    return qHashMulti(seed, f.media, rawText(f.fit), f.playback);
}

Decoded<VideoFill> VideoFill::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto media = object->read<MediaRef>(u"media");
    if (!media) {
        return std::unexpected(std::move(media.error()));
    }
    auto fit = object->read<MediaFit>(u"fit");
    if (!fit) {
        return std::unexpected(std::move(fit.error()));
    }
    auto playback = object->read<VideoPlayback>(u"playback");
    if (!playback) {
        return std::unexpected(std::move(playback.error()));
    }
    return VideoFill{std::move(*media), *fit, *playback};
}

QJsonValue VideoFill::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"media", media).write(u"fit", fit).write(u"playback", playback);
    return object.take();
}

} // namespace qm
