/*
 * Joins typed reading and writing to Qt's JSON parser and serialiser, working on whole documents.
 */
#include "model/coding/JsonCoding.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace qm {

Decoded<QJsonValue> parseJson(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The error carries an empty path, which stands for the document root; the offset tells where
    // in the bytes parsing stopped.
    if (error.error != QJsonParseError::NoError) {
        return std::unexpected(DecodingError{
                DecodingError::Kind::DataCorrupted,
                {},
                QStringLiteral("The given data was not valid JSON (%1 at offset %2).")
                        .arg(error.errorString())
                        .arg(error.offset)});
    }
    if (document.isArray()) {
        return QJsonValue(document.array());
    }
    return QJsonValue(document.object());
}

QByteArray serializeJson(const QJsonValue& value, JsonFormat format)
{
    const auto qtFormat = format == JsonFormat::Pretty ? QJsonDocument::Indented : QJsonDocument::Compact;
    if (value.isArray()) {
        return QJsonDocument(value.toArray()).toJson(qtFormat);
    }
    // A value that is neither array nor object would come out as an empty object, so encodeJson
    // refuses such values before calling this.
    return QJsonDocument(value.toObject()).toJson(qtFormat);
}

} // namespace qm
