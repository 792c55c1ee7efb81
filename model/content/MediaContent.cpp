/*
 * Handles a slide's picture or video through one variant. Hashing and writing visit whichever fill
 * is held, while reading picks the type from the case name and passes the payload to that fill's
 * own reader.
 */
#include "model/content/MediaContent.h"

namespace qm {

const MediaRef& MediaContent::media() const
{
    // The return type must be spelled out: without it the lambda would return a copy, and the
    // method a reference to a temporary. The reference is valid only while this content lives and
    // keeps its fill.
    return std::visit([](const auto& fill) -> const MediaRef& { return fill.media; }, value);
}

size_t qHash(const MediaContent& content, size_t seed)
{
    // The index keeps a picture and a video with equal fields from starting their hash alike.
    seed = qHashMulti(seed, content.value.index());
    return std::visit([seed](const auto& fill) { return qHash(fill, seed); }, content.value);
}

Decoded<MediaContent> MediaContent::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    // The order of the names fixes the index tested below: 0 is a picture, 1 a video.
    auto chosen = object->readCase({u"image", u"video"});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    if (chosen->index == 0) {
        auto image = chosen->payload.read<ImageFill>(u"_0");
        if (!image) {
            return std::unexpected(std::move(image.error()));
        }
        return MediaContent::image(std::move(*image));
    }
    auto video = chosen->payload.read<VideoFill>(u"_0");
    if (!video) {
        return std::unexpected(std::move(video.error()));
    }
    return MediaContent::video(std::move(*video));
}

QJsonValue MediaContent::toJson(JsonWriter& out) const
{
    const QStringView name = std::holds_alternative<ImageFill>(value) ? u"image" : u"video";
    JsonWriter::Scope scope(out, name);
    JsonObjectWriter payload(out);
    std::visit([&payload](const auto& fill) { payload.write(u"_0", fill); }, value);
    return jsonCase(name, payload.take());
}

} // namespace qm
