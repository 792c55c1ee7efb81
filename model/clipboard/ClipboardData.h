#pragma once

#include "model/coding/JsonCoding.h"

#include <QByteArray>

namespace qm {

// Reading clipboard payloads, which come from any program.
namespace ClipboardData {

// Larger data is refused before it is parsed: parsing holds the text, the parsed
// document and the decoded media at once, several times the data's size. Media that
// would not fit travel by reference only.
inline constexpr qsizetype maximumPayloadBytes = qsizetype(256) * 1024 * 1024;

// Data corrupted at the root when the data is too large.
[[nodiscard]] std::optional<DecodingError> checkSize(const QByteArray& bytes);

template<class Payload>
[[nodiscard]] Decoded<Payload> decode(const QByteArray& bytes)
{
    if (std::optional<DecodingError> tooLarge = checkSize(bytes)) {
        return std::unexpected(std::move(*tooLarge));
    }
    return decodeJson<Payload>(bytes);
}

// Compact: the payloads are not for people to read.
template<class Payload>
[[nodiscard]] Encoded<QByteArray> encode(const Payload& payload)
{
    return encodeJson(payload, JsonFormat::Compact);
}

} // namespace ClipboardData

} // namespace qm
