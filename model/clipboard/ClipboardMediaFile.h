#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/MediaRef.h"

#include <QByteArray>
#include <QHashFunctions>

namespace qm {

// One media file carried by a copied layer or slide, so that a paste into a
// presentation without that file still shows it. The file is keyed by its content
// hash; `media.originalFilename` is only a name to show.
struct ClipboardMediaFile
{
    MediaRef media;
    QByteArray data; // the whole file

    // The bytes are the file the reference names: their SHA-256 is its content hash.
    [[nodiscard]] bool isIntact() const;

    friend bool operator==(const ClipboardMediaFile&, const ClipboardMediaFile&) = default;

    // {"media": MediaRef, "data": Base64}. Pasted data comes from any program, and its
    // bytes end up stored under the hash they claim: bytes that do not hash to it are
    // refused, as is "data" that is not standard Base64.
    [[nodiscard]] static Decoded<ClipboardMediaFile> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const ClipboardMediaFile& file, size_t seed = 0);

} // namespace qm
