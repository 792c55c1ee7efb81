/*
 * Measures raw pasted bytes against the payload limit; decode runs this check ahead of the JSON
 * parser.
 */
#include "model/clipboard/ClipboardData.h"

using namespace Qt::StringLiterals;

namespace qm::ClipboardData {

std::optional<DecodingError> checkSize(const QByteArray& bytes)
{
    // The limit itself passes: 268435456 bytes are accepted, 268435457 are refused.
    if (bytes.size() <= maximumPayloadBytes) {
        return std::nullopt;
    }
    return DecodingError{
            DecodingError::Kind::DataCorrupted,
            {},
            u"The pasted data is larger than %1 MB and is not read."_s.arg(
                    maximumPayloadBytes / (1024 * 1024))};
}

} // namespace qm::ClipboardData
