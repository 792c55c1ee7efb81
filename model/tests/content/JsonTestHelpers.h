#pragma once

#include "model/coding/JsonCoding.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace qm::test {

// The compact JSON text of a value, or the encoding error's description.
template<class T>
QByteArray compactJson(const T& value)
{
    auto written = encodeJson(value, JsonFormat::Compact);
    if (!written) {
        return "encoding failed: " + describe(written.error()).toUtf8();
    }
    return *written;
}

// Writes a value and reads it back.
template<class T>
Decoded<T> roundTrip(const T& value)
{
    auto written = encodeJson(value, JsonFormat::Compact);
    if (!written) {
        return std::unexpected(
                DecodingError{DecodingError::Kind::DataCorrupted, {}, describe(written.error())});
    }
    return decodeJson<T>(*written);
}

inline std::string text(const DecodingError& error)
{
    const QString message = describe(error) + u" at " + error.codingPath.join(u'/');
    return message.toStdString();
}

} // namespace qm::test
