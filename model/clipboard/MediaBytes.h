#pragma once

#include "model/coding/JsonCoding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace qm {

// The bytes of media files as they travel inside JSON documents (clipboard payloads,
// theme files), and the check that bytes are the file a reference names.
namespace MediaBytes {

// Standard Base64: RFC 4648 alphabet, "=" padding, no line breaks.
[[nodiscard]] QString base64Text(const QByteArray& bytes);
// Only that exact form: a length that is a multiple of four, the alphabet, and at most
// two "=" at the very end. Anything else (line breaks, missing padding, the URL-safe
// alphabet) gives nothing.
[[nodiscard]] std::optional<QByteArray> fromBase64Text(QStringView text);
// Reads a Base64 string member; text that is not Base64 is data corrupted at its path.
[[nodiscard]] Decoded<QByteArray> readBase64(const JsonObjectReader& object, QStringView key);

// Lower-case hexadecimal SHA-256, the form of `MediaRef::contentHash`.
[[nodiscard]] QString sha256Text(const QByteArray& bytes);
// The bytes hash exactly to the content hash; a hash in another case or form never
// matches.
[[nodiscard]] bool matchContentHash(const QByteArray& bytes, const QString& contentHash);

} // namespace MediaBytes

} // namespace qm
