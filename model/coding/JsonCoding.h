/*
 * Maps C++ types to JSON and back through specialisations of one template, JsonCoding, picked at
 * compile time by the type of the value. Lists, maps and optionals call the coding of their
 * element type, so nested types need no code of their own. decodeJson parses bytes and then reads
 * the value; encodeJson writes the value and then serialises it. A read failure is passed up at
 * once as std::unexpected, while a write failure is kept in the writer and looked at after the
 * whole value has been written.
 */
#pragma once

#include "model/coding/DecodingError.h"
#include "model/coding/JsonReader.h"
#include "model/coding/JsonWriter.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <concepts>
#include <optional>
#include <type_traits>

namespace qm {

// How a type is read and written. A record provides
//     static Decoded<T> fromJson(const JsonReader&);
//     QJsonValue toJson(JsonWriter&) const;
// and is found by the primary template; enumerations without payloads declare a raw
// text table (see RawText below); other types specialise JsonCoding.
template<class T>
struct JsonCoding
{
    static Decoded<T> decode(const JsonReader& in) { return T::fromJson(in); }
    static QJsonValue encode(const T& value, JsonWriter& out) { return value.toJson(out); }
};

template<>
struct JsonCoding<QString>
{
    static Decoded<QString> decode(const JsonReader& in) { return in.readString(); }
    static QJsonValue encode(const QString& value, JsonWriter&) { return value; }
};

template<>
struct JsonCoding<bool>
{
    static Decoded<bool> decode(const JsonReader& in) { return in.readBool(); }
    static QJsonValue encode(bool value, JsonWriter&) { return value; }
};

template<>
struct JsonCoding<double>
{
    static Decoded<double> decode(const JsonReader& in) { return in.readDouble(); }
    // Goes through the writer, unlike strings and booleans, because a non-finite number has no
    // JSON form and has to be reported as a failure.
    static QJsonValue encode(double value, JsonWriter& out) { return out.writeDouble(value); }
};

// bool also satisfies std::integral; the constraint leaves it to its own specialisation above.
template<std::integral I>
    requires(!std::is_same_v<I, bool>)
struct JsonCoding<I>
{
    static Decoded<I> decode(const JsonReader& in) { return in.readInteger<I>(); }
    static QJsonValue encode(I value, JsonWriter& out)
    {
        // Only an unsigned type as wide as qint64 can hold a value above its maximum; for the
        // other types the cast below loses nothing. For example 9223372036854775808, one above
        // that maximum, takes the double form, which readUInt64 accepts again.
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(qint64)) {
            if (value > quint64(std::numeric_limits<qint64>::max())) {
                // QJsonValue has no unsigned 64-bit form; a double keeps the magnitude.
                return out.writeDouble(double(value));
            }
        }
        return QJsonValue(qint64(value));
    }
};

// Inside arrays and dictionaries an optional element is null when absent. Optional
// record fields go through JsonObjectReader::readOptional and writeOptional instead.
template<class T>
struct JsonCoding<std::optional<T>>
{
    static Decoded<std::optional<T>> decode(const JsonReader& in)
    {
        // Null has to be caught before T's own coding is asked, since most codings report it as
        // value-not-found. The empty optional returned here is a successful result, not an error.
        if (in.isNull() || in.isMissing()) {
            return std::optional<T>();
        }
        auto value = JsonCoding<T>::decode(in);
        if (!value) {
            return std::unexpected(std::move(value.error()));
        }
        return std::optional<T>(std::move(*value));
    }
    static QJsonValue encode(const std::optional<T>& value, JsonWriter& out)
    {
        // An absent element is written as null rather than left out, so the elements after it keep
        // their indexes.
        return value ? JsonCoding<T>::encode(*value, out) : QJsonValue(QJsonValue::Null);
    }
};

template<class T>
struct JsonCoding<QList<T>>
{
    static Decoded<QList<T>> decode(const JsonReader& in)
    {
        auto array = in.readArray();
        if (!array) {
            return std::unexpected(std::move(array.error()));
        }
        QList<T> result;
        result.reserve(array->size());
        for (qsizetype i = 0; i < array->size(); ++i) {
            // The first bad element fails the whole list, and no partial list is returned. The
            // read adds the index to the path, so an error in the third element names Index 2.
            auto element = array->template read<T>(i);
            if (!element) {
                return std::unexpected(std::move(element.error()));
            }
            result.append(std::move(*element));
        }
        return result;
    }
    static QJsonValue encode(const QList<T>& values, JsonWriter& out)
    {
        QJsonArray array;
        for (qsizetype i = 0; i < values.size(); ++i) {
            array.append(out.writeAt(i, values.at(i)));
        }
        return array;
    }
};

namespace detail {

// Shared by the QHash and QMap codings. Every key of the object is taken as an entry, so no key is
// unknown here, and one bad value fails the whole map.
template<class Map>
Decoded<Map> decodeStringKeyedMap(const JsonReader& in)
{
    using Value = typename Map::mapped_type;
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    Map result;
    const QJsonObject& json = object->object();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        // The reader made by member() keeps only a view of the key, so the string is held in a
        // local while the value is read.
        const QString key = it.key();
        auto value = object->member(key).template read<Value>();
        if (!value) {
            return std::unexpected(std::move(value.error()));
        }
        result.insert(key, std::move(*value));
    }
    return result;
}

// The order in which a QHash yields its entries does not reach the JSON, because QJsonObject keeps
// its keys sorted.
template<class Map>
QJsonValue encodeStringKeyedMap(const Map& values, JsonWriter& out)
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        object.insert(it.key(), out.writeAt(it.key(), it.value()));
    }
    return object;
}

} // namespace detail

template<class T>
struct JsonCoding<QHash<QString, T>>
{
    static Decoded<QHash<QString, T>> decode(const JsonReader& in)
    {
        return detail::decodeStringKeyedMap<QHash<QString, T>>(in);
    }
    static QJsonValue encode(const QHash<QString, T>& values, JsonWriter& out)
    {
        return detail::encodeStringKeyedMap(values, out);
    }
};

template<class T>
struct JsonCoding<QMap<QString, T>>
{
    static Decoded<QMap<QString, T>> decode(const JsonReader& in)
    {
        return detail::decodeStringKeyedMap<QMap<QString, T>>(in);
    }
    static QJsonValue encode(const QMap<QString, T>& values, JsonWriter& out)
    {
        return detail::encodeStringKeyedMap(values, out);
    }
};

// Enumerations without payloads. Declare, in the enumeration's namespace,
//     constexpr auto rawTexts(std::type_identity<Kind>)
//     { return std::to_array<RawText<Kind>>({{Kind::Song, u"song"}, ...}); }
// The texts are read exactly and case-sensitively.
template<class E>
struct RawText
{
    E value;
    // A view, so the characters must outlive the table; string literals do.
    QStringView text;
};

// The table is found by argument-dependent lookup: std::type_identity<E> brings in the namespace
// of E, which is why rawTexts has to be declared there.
template<class E>
concept RawTextEnum = std::is_enum_v<E> && requires { rawTexts(std::type_identity<E>{}); };

// Searches the table from the start, so the first entry for a value decides the text that is
// written. A second entry with the same value and another text would be accepted on reading but
// never written.
template<RawTextEnum E>
[[nodiscard]] QString rawText(E value)
{
    for (const auto& entry : rawTexts(std::type_identity<E>{})) {
        if (entry.value == value) {
            return entry.text.toString();
        }
    }
    // A value without an entry gives a null string.
    return {};
}

template<RawTextEnum E>
[[nodiscard]] std::optional<E> enumFromRawText(QStringView text)
{
    for (const auto& entry : rawTexts(std::type_identity<E>{})) {
        if (entry.text == text) {
            return entry.value;
        }
    }
    return std::nullopt;
}

template<RawTextEnum E>
struct JsonCoding<E>
{
    static Decoded<E> decode(const JsonReader& in)
    {
        auto text = in.readString();
        if (!text) {
            return std::unexpected(std::move(text.error()));
        }
        if (auto value = enumFromRawText<E>(*text)) {
            return *value;
        }
        // The JSON type was right and only the text is unknown, so this is data corrupted rather
        // than a type mismatch.
        return std::unexpected(in.dataCorrupted(QStringLiteral("Cannot initialize from invalid String value %1").arg(*text)));
    }
    static QJsonValue encode(E value, JsonWriter&) { return rawText(value); }
};

enum class JsonFormat {
    Compact,
    // Indented with sorted keys, the form of every file the program writes.
    Pretty,
};

// Parses bytes into a JSON value; text that is not JSON is data corrupted at the root.
[[nodiscard]] Decoded<QJsonValue> parseJson(const QByteArray& bytes);

// Serialises an object or an array. Other values cannot stand at the top of a
// document.
[[nodiscard]] QByteArray serializeJson(const QJsonValue& value, JsonFormat format);

template<class T>
[[nodiscard]] Decoded<T> decodeJsonValue(const QJsonValue& value)
{
    // The reader starts with a root node, so error paths are counted from this value. It lives
    // until the end of the full expression, which covers every nested read that links to its node.
    return JsonReader(value).read<T>();
}

template<class T>
[[nodiscard]] Decoded<T> decodeJson(const QByteArray& bytes)
{
    auto value = parseJson(bytes);
    if (!value) {
        return std::unexpected(std::move(value.error()));
    }
    return decodeJsonValue<T>(*value);
}

template<class T>
[[nodiscard]] Encoded<QJsonValue> encodeJsonValue(const T& value)
{
    JsonWriter writer;
    QJsonValue json = writer.write(value);
    // The writer does not stop the call when something cannot be written, so the JSON returned by
    // write counts only after this check.
    if (writer.failed()) {
        return std::unexpected(*writer.error());
    }
    return json;
}

template<class T>
[[nodiscard]] Encoded<QByteArray> encodeJson(const T& value, JsonFormat format = JsonFormat::Pretty)
{
    auto json = encodeJsonValue(value);
    if (!json) {
        return std::unexpected(std::move(json.error()));
    }
    // A lone string or number encodes without error as a value but cannot be a document, so it is
    // refused here with an empty path.
    if (!json->isObject() && !json->isArray()) {
        return std::unexpected(EncodingError{{}, QStringLiteral("Only an object or an array can stand at the top of a JSON document.")});
    }
    return serializeJson(*json, format);
}

} // namespace qm
