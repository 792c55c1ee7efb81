/*
 * Reads and writes UUIDs as 36-character text for the typed identifiers. Reading accepts hex
 * digits in either case, while writing gives upper case, so lower-case input comes back changed in
 * spelling but equal in value.
 */
#include "model/core/ModelID.h"

namespace qm::detail {

bool isCanonicalUuidText(QStringView text)
{
    if (text.size() != 36) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-') {
                return false;
            }
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) {
            return false;
        }
    }
    return true;
}

Decoded<QUuid> readCanonicalUuid(const JsonReader& in)
{
    auto text = in.readString();
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    // Must come before the conversion: QUuid::fromString reports bad text merely by returning a
    // null UUID, which would pass as an identifier.
    if (!isCanonicalUuidText(*text)) {
        return std::unexpected(in.dataCorrupted(QStringLiteral("Attempted to decode UUID from invalid UUID string.")));
    }
    return QUuid::fromString(*text);
}

QString canonicalUuidText(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace qm::detail
