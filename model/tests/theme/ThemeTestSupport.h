#pragma once

#include "model/coding/JsonCoding.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace qm::themetest {

// The compact JSON text of a value (bare values too), or the encoding error's description.
// A standard string, so that a mismatch prints as text.
template<class T>
std::string compactJson(const T& value)
{
    auto written = encodeJsonValue(value);
    if (!written) {
        return "encoding failed: " + describe(written.error()).toStdString();
    }
    if (written->isObject() || written->isArray()) {
        return serializeJson(*written, JsonFormat::Compact).toStdString();
    }
    // A bare value cannot stand alone in a document: write it in an array, unwrapped.
    const QByteArray wrapped = serializeJson(QJsonArray{*written}, JsonFormat::Compact);
    return wrapped.mid(1, wrapped.size() - 2).toStdString();
}

// Writes a value and reads it back; an encoding failure shows as data corrupted.
template<class T>
Decoded<T> roundTrip(const T& value)
{
    auto written = encodeJsonValue(value);
    if (!written) {
        return std::unexpected(
                DecodingError{DecodingError::Kind::DataCorrupted, {}, describe(written.error())});
    }
    return decodeJsonValue<T>(*written);
}

inline std::string text(const DecodingError& error)
{
    const QString message = describe(error) + u" at " + error.codingPath.join(u'/');
    return message.toStdString();
}

inline QStringList path(std::initializer_list<const char16_t*> steps)
{
    QStringList result;
    for (const char16_t* step : steps) {
        result.append(QString::fromUtf16(step));
    }
    return result;
}

// One malformed input and how reading it must fail.
struct DecodeFailure
{
    const char* name;
    const char* json;
    DecodingError::Kind kind;
    QStringList codingPath;
    const char* description = nullptr; // checked when given
};

template<class T>
void expectDecodeFailures(std::initializer_list<DecodeFailure> cases)
{
    for (const DecodeFailure& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = decodeJson<T>(QByteArray(c.json));
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind, c.kind) << text(result.error());
        EXPECT_EQ(result.error().codingPath, c.codingPath) << text(result.error());
        if (c.description) {
            EXPECT_EQ(result.error().description, QString::fromUtf8(c.description));
        }
    }
}

} // namespace qm::themetest
