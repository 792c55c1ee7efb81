/*
 * Hashes a media reference and converts it to and from JSON. Digest, file name and type are read
 * as required fields, pixel size and duration as optional ones. Reading fills a local value field
 * by field and returns the first error, so a caller never gets a half-filled reference.
 */
#include "model/content/MediaRef.h"

#include "model/content/OptionalHash.h"

namespace qm {

QString MediaRef::noun(MediaType type)
{
    // The noun is the text also written to files, so changing that text for display would change
    // the file format.
    return rawText(type);
}

size_t qHash(const MediaRef& m, size_t seed)
{
    // All five fields go in, as they do in equality, and each result seeds the next step. Two
    // references to the same file under different names are therefore different keys.
    seed = qHashMulti(seed, m.contentHash, m.originalFilename, rawText(m.mediaType));
    seed = detail::qHashOptional(m.pixelSize, seed);
    return detail::qHashOptional(m.duration, seed);
}

Decoded<MediaRef> MediaRef::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    MediaRef result;
    auto contentHash = object->read<QString>(u"contentHash");
    if (!contentHash) {
        return std::unexpected(std::move(contentHash.error()));
    }
    result.contentHash = std::move(*contentHash);
    auto originalFilename = object->read<QString>(u"originalFilename");
    if (!originalFilename) {
        return std::unexpected(std::move(originalFilename.error()));
    }
    result.originalFilename = std::move(*originalFilename);
    auto mediaType = object->read<MediaType>(u"mediaType");
    if (!mediaType) {
        return std::unexpected(std::move(mediaType.error()));
    }
    result.mediaType = *mediaType;
    // Two layers are unpacked here: the outer result tells whether reading failed, and the inner
    // optional whether there is a size. An absent size is no error and stays absent in the result.
    auto pixelSize = object->readOptional<PixelSize>(u"pixelSize");
    if (!pixelSize) {
        return std::unexpected(std::move(pixelSize.error()));
    }
    result.pixelSize = *pixelSize;
    auto duration = object->readOptional<double>(u"duration");
    if (!duration) {
        return std::unexpected(std::move(duration.error()));
    }
    result.duration = *duration;
    return result;
}

QJsonValue MediaRef::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"contentHash", contentHash)
            .write(u"originalFilename", originalFilename)
            .write(u"mediaType", mediaType)
            .writeOptional(u"pixelSize", pixelSize)
            .writeOptional(u"duration", duration);
    return object.take();
}

} // namespace qm
