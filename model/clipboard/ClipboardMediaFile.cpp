/*
 * Reads and writes one media file as JSON, tying its bytes to the reference that names it. Reading
 * takes the reference, then the Base64 text, and hands out a file only when isIntact agrees;
 * writing makes no such check.
 */
#include "model/clipboard/ClipboardMediaFile.h"

#include "model/clipboard/MediaBytes.h"

using namespace Qt::StringLiterals;

namespace qm {

bool ClipboardMediaFile::isIntact() const
{
    return MediaBytes::matchContentHash(data, media.contentHash);
}

Decoded<ClipboardMediaFile> ClipboardMediaFile::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto media = object->read<MediaRef>(u"media");
    if (!media) {
        return std::unexpected(std::move(media.error()));
    }
    auto data = MediaBytes::readBase64(*object, u"data");
    if (!data) {
        return std::unexpected(std::move(data.error()));
    }
    // Built before the check because isIntact works on the whole file; media and data are moved
    // from here on, so the message below takes the name from file.
    ClipboardMediaFile file{std::move(*media), std::move(*data)};
    if (!file.isIntact()) {
        return std::unexpected(object->member(u"data").dataCorrupted(
                u"The bytes of the media file “%1” do not match its content hash."_s.arg(
                        file.media.originalFilename)));
    }
    return file;
}

QJsonValue ClipboardMediaFile::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"media", media).writeJson(u"data", MediaBytes::base64Text(data));
    return object.take();
}

size_t qHash(const ClipboardMediaFile& file, size_t seed)
{
    return qHashMulti(seed, file.media, file.data);
}

} // namespace qm
