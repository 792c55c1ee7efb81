#pragma once

#include "model/coding/DecodingError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringView>

#include <concepts>
#include <initializer_list>
#include <optional>

namespace qm {

template<class T>
struct JsonCoding;

namespace detail {

// One step of the coding path. Nodes live on the stack of the reading call chain and
// are turned into text only when a read fails, so a successful read pays nothing for
// knowing where it is.
struct JsonPathNode
{
    const JsonPathNode* parent = nullptr;
    QStringView key;      // used when index < 0
    qsizetype index = -1; // array element
    bool isStep = false;  // false for the root, which adds no component
};

[[nodiscard]] QStringList codingPath(const JsonPathNode& node);

} // namespace detail

class JsonObjectReader;
class JsonArrayReader;

// A view on one JSON value and where it sits in the document. Readers are views over
// the stack: use them inside the reading call, never store them. Each typed read
// reports null as value-not-found and another JSON type as a type mismatch.
class JsonReader
{
public:
    explicit JsonReader(QJsonValue value, detail::JsonPathNode node = {})
        : m_value(std::move(value))
        , m_node(node)
    {
    }

    [[nodiscard]] const QJsonValue& value() const { return m_value; }
    [[nodiscard]] bool isNull() const { return m_value.isNull(); }
    [[nodiscard]] bool isMissing() const { return m_value.isUndefined(); }
    [[nodiscard]] QStringList codingPath() const { return detail::codingPath(m_node); }
    [[nodiscard]] const detail::JsonPathNode& node() const { return m_node; }

    [[nodiscard]] Decoded<QString> readString() const;
    [[nodiscard]] Decoded<bool> readBool() const;
    [[nodiscard]] Decoded<double> readDouble() const;
    [[nodiscard]] Decoded<qint64> readInt64() const;
    [[nodiscard]] Decoded<quint64> readUInt64() const;
    [[nodiscard]] Decoded<JsonObjectReader> readObject() const;
    [[nodiscard]] Decoded<JsonArrayReader> readArray() const;

    // Any integer type: integral and inside the type's range, else data corrupted.
    template<std::integral I>
    [[nodiscard]] Decoded<I> readInteger() const;

    template<class T>
    [[nodiscard]] Decoded<T> read() const
    {
        return JsonCoding<T>::decode(*this);
    }

    // Errors at this value's path.
    [[nodiscard]] DecodingError typeMismatch(QStringView expectedType) const;
    [[nodiscard]] DecodingError valueNotFound(QStringView expectedType) const;
    [[nodiscard]] DecodingError dataCorrupted(const QString& description) const;

private:
    QJsonValue m_value;
    detail::JsonPathNode m_node;
};

// A JSON object being read. Required fields fail with key-not-found when missing and
// value-not-found when null; optional fields read as absent in both cases.
class JsonObjectReader
{
public:
    JsonObjectReader(QJsonObject object, detail::JsonPathNode node)
        : m_object(std::move(object))
        , m_node(node)
    {
    }

    [[nodiscard]] const QJsonObject& object() const { return m_object; }
    [[nodiscard]] QStringList codingPath() const { return detail::codingPath(m_node); }
    [[nodiscard]] bool contains(QStringView key) const { return m_object.contains(key); }
    // Present and not null.
    [[nodiscard]] bool hasValue(QStringView key) const;

    // The member's reader; its value is undefined when the key is missing. The key
    // must outlive the returned reader and everything read through it.
    [[nodiscard]] JsonReader member(QStringView key) const;

    template<class T>
    [[nodiscard]] Decoded<T> read(QStringView key) const
    {
        const JsonReader child = member(key);
        if (child.isMissing()) {
            return std::unexpected(keyNotFound(key));
        }
        return JsonCoding<T>::decode(child);
    }

    template<class T>
    [[nodiscard]] Decoded<std::optional<T>> readOptional(QStringView key) const
    {
        const JsonReader child = member(key);
        if (child.isMissing() || child.isNull()) {
            return std::optional<T>();
        }
        auto value = JsonCoding<T>::decode(child);
        if (!value) {
            return std::unexpected(std::move(value.error()));
        }
        return std::optional<T>(std::move(*value));
    }

    // The index into `caseNames` of the one key that names a case, with a reader on
    // that case's payload object. Keys naming no case are ignored.
    struct Case;
    [[nodiscard]] Decoded<Case> readCase(std::initializer_list<QStringView> caseNames) const;

    [[nodiscard]] DecodingError keyNotFound(QStringView key) const;
    [[nodiscard]] DecodingError typeMismatch(QStringView expectedType) const;
    [[nodiscard]] DecodingError dataCorrupted(const QString& description) const;

private:
    QJsonObject m_object;
    detail::JsonPathNode m_node;
};

struct JsonObjectReader::Case
{
    qsizetype index = 0;
    JsonObjectReader payload;
};

class JsonArrayReader
{
public:
    JsonArrayReader(QJsonArray array, detail::JsonPathNode node)
        : m_array(std::move(array))
        , m_node(node)
    {
    }

    [[nodiscard]] const QJsonArray& array() const { return m_array; }
    [[nodiscard]] qsizetype size() const { return m_array.size(); }
    [[nodiscard]] QStringList codingPath() const { return detail::codingPath(m_node); }
    [[nodiscard]] JsonReader element(qsizetype index) const;

    // Element `index`; null is value-not-found unless T reads null itself (optional).
    template<class T>
    [[nodiscard]] Decoded<T> read(qsizetype index) const
    {
        const JsonReader child = element(index);
        return JsonCoding<T>::decode(child);
    }

    [[nodiscard]] DecodingError dataCorrupted(const QString& description) const;

private:
    QJsonArray m_array;
    detail::JsonPathNode m_node;
};

template<std::integral I>
Decoded<I> JsonReader::readInteger() const
{
    if constexpr (std::is_same_v<I, bool>) {
        return readBool();
    } else if constexpr (std::is_signed_v<I>) {
        auto wide = readInt64();
        if (!wide) {
            return std::unexpected(std::move(wide.error()));
        }
        if (*wide < qint64(std::numeric_limits<I>::min()) || *wide > qint64(std::numeric_limits<I>::max())) {
            return std::unexpected(dataCorrupted(
                    QStringLiteral("Parsed JSON number <%1> does not fit in the integer type.").arg(*wide)));
        }
        return static_cast<I>(*wide);
    } else {
        auto wide = readUInt64();
        if (!wide) {
            return std::unexpected(std::move(wide.error()));
        }
        if (*wide > quint64(std::numeric_limits<I>::max())) {
            return std::unexpected(dataCorrupted(
                    QStringLiteral("Parsed JSON number <%1> does not fit in the integer type.").arg(*wide)));
        }
        return static_cast<I>(*wide);
    }
}

} // namespace qm
