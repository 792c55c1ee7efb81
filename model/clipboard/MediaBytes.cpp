/*
 * Converts media bytes to Base64 text and back, and compares bytes with a content hash. readBase64
 * fetches a string member, passes it through the strict fromBase64Text and turns a refusal into an
 * error at that member's path.
 */
#include "model/clipboard/MediaBytes.h"

#include <QCryptographicHash>

namespace qm::MediaBytes {

namespace {

bool isBase64Letter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+'
           || u == u'/';
}

} // namespace

QString base64Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> fromBase64Text(QStringView text)
{
    // Qt's decoder takes unpadded and otherwise loose text, so the form is checked here.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    qsizetype padding = 0;
    // Counts at most two trailing signs: "QQ==" gives padding 2 and letters "QQ", while in "Q==="
    // the third sign stays among the letters and is refused below. Empty text skips both loops and
    // decodes to empty bytes.
    while (padding < 2 && padding < text.size() && text.at(text.size() - 1 - padding) == u'=') {
        ++padding;
    }
    const QStringView letters = text.first(text.size() - padding);
    for (const QChar c : letters) {
        if (!isBase64Letter(c)) {
            return std::nullopt;
        }
    }
    // Only ASCII is left by now, so toLatin1 loses nothing; the status check still catches
    // whatever the decoder itself rejects.
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok) {
        return std::nullopt;
    }
    return std::move(decoded.decoded);
}

Decoded<QByteArray> readBase64(const JsonObjectReader& object, QStringView key)
{
    auto text = object.read<QString>(key);
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    std::optional<QByteArray> bytes = fromBase64Text(*text);
    if (!bytes) {
        return std::unexpected(
                object.member(key).dataCorrupted(QStringLiteral("Encountered Data is not valid Base64.")));
    }
    return std::move(*bytes);
}

QString sha256Text(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool matchContentHash(const QByteArray& bytes, const QString& contentHash)
{
    return sha256Text(bytes) == contentHash;
}

} // namespace qm::MediaBytes
