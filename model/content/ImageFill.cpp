/*
 * Hashes a picture fill and converts it to and from JSON, an object with the media and the fit.
 * Reading stops at the first field that fails and passes its error on.
 */
#include "model/content/ImageFill.h"

namespace qm {

size_t qHash(const ImageFill& f, size_t seed)
{
    // The fit goes in as its text, so reordering the enumerators doesn't change the hash.
    return qHashMulti(seed, f.media, rawText(f.fit));
}

Decoded<ImageFill> ImageFill::fromJson(const JsonReader& in)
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
    return ImageFill{std::move(*media), *fit};
}

QJsonValue ImageFill::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"media", media).write(u"fit", fit);
    return object.take();
}

} // namespace qm
