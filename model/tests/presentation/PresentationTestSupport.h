/*
 * Supplies the JSON plumbing of the presentation tests: parsing literals, loading fixture files,
 * editing one spot deep in a document, and checking coding results. withValue and withoutKey both
 * rest on detail::editedAt, which copies its way down a path, so the object passed in is never
 * changed. A DecodeFailure row ties such an edited input to the error it must give.
 */
#pragma once

#include "model/coding/JsonCoding.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace qm::test {

inline QJsonObject jsonObject(const char* text)
{
    // Text that fails to parse, or is no object, yields an empty object without any report, so a
    // typo in a literal surfaces only in the caller's checks.
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

inline QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline QByteArray fixtureBytes(const char* name)
{
    QFile file(QStringLiteral(QM_SOURCE_DIR "/model/tests/data/presentation/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // Recorded as a failure without stopping the test, and the caller goes on with empty
        // bytes.
        ADD_FAILURE() << "cannot open fixture " << name;
        return {};
    }
    return file.readAll();
}

namespace detail {

// Steps are object keys, or array indexes written as decimal text.
inline QJsonValue editedAt(QJsonValue value, QStringList path, const std::function<void(QJsonValue&)>& edit)
{
    if (path.isEmpty()) {
        edit(value);
        return value;
    }
    const QString step = path.takeFirst();
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        // Must be a plain decimal within the array. toInt gives 0 for "Index 1", so the reader's
        // notation would edit the first element instead.
        const int index = step.toInt();
        array[index] = editedAt(array.at(index), path, edit);
        return array;
    }
    QJsonObject object = value.toObject();
    // A key that is not there yet is added, because the edit then starts from an undefined value.
    // Tests use this to insert unknown or surplus keys.
    object[step] = editedAt(object.value(step), path, edit);
    return object;
}

} // namespace detail

// A copy of `root` with the value at `path` replaced.
inline QJsonObject withValue(const QJsonObject& root, const QStringList& path, const QJsonValue& value)
{
    return detail::editedAt(root, path, [&value](QJsonValue& v) { v = value; }).toObject();
}

// A copy of `root` with the last key of `path` removed from its object.
inline QJsonObject withoutKey(const QJsonObject& root, QStringList path)
{
    // The path must not be empty. What remains after taking the key leads to the object that holds
    // it.
    const QString key = path.takeLast();
    return detail::editedAt(
                   root,
                   path,
                   [&key](QJsonValue& v) {
                       QJsonObject object = v.toObject();
                       object.remove(key);
                       v = object;
                   })
            .toObject();
}

// One malformed input and the error it must give.
struct DecodeFailure
{
    const char* name;
    QJsonObject json;
    DecodingError::Kind kind;
    QStringList path;
    const char* description = nullptr; // checked when given
};

inline void expectDecodingError(const DecodingError& error, const DecodeFailure& c)
{
    EXPECT_EQ(error.kind, c.kind) << describe(error).toStdString();
    EXPECT_EQ(error.codingPath, c.path) << error.codingPath.join(u'/').toStdString();
    if (c.description) {
        EXPECT_EQ(error.description, QString::fromUtf8(c.description));
    }
}

template<class T>
void expectDecodeFailures(std::initializer_list<DecodeFailure> cases)
{
    for (const DecodeFailure& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = decodeJsonValue<T>(c.json);
        // Being fatal, this ends the whole table at the first input that decodes, so later rows do
        // not run.
        ASSERT_FALSE(result.has_value());
        expectDecodingError(result.error(), c);
    }
}

// Encodes, checks the written object, and reads it back to the same value.
template<class T>
QJsonObject roundTrip(const T& value)
{
    auto written = encodeJsonValue(value);
    // The error may be read only when there is no value, hence the conditional.
    EXPECT_TRUE(written.has_value()) << (written ? std::string() : describe(written.error()).toStdString());
    if (!written) {
        return {};
    }
    auto read = decodeJsonValue<T>(*written);
    EXPECT_TRUE(read.has_value()) << (read ? std::string() : describe(read.error()).toStdString());
    if (read) {
        EXPECT_EQ(*read, value);
        EXPECT_EQ(qHash(*read), qHash(value));
    }
    return written->toObject();
}

} // namespace qm::test
