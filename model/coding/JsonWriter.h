#pragma once

#include "model/coding/DecodingError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringView>
#include <QVarLengthArray>

#include <optional>

namespace qm {

template<class T>
struct JsonCoding;

// Writing state: where in the document the writer is, and the first failure. Encoders
// return plain JSON values and report failure here; once failed, what they return is
// thrown away by the top-level call, so later writes need no checks.
class JsonWriter
{
public:
    [[nodiscard]] bool failed() const { return m_error.has_value(); }
    [[nodiscard]] const std::optional<EncodingError>& error() const { return m_error; }
    [[nodiscard]] QStringList codingPath() const;

    // Records the failure at the current path unless one was recorded before.
    void fail(const QString& description);

    // Refuses non-finite numbers: JSON has no form for them and Qt would write null,
    // which makes the saved file unreadable.
    [[nodiscard]] QJsonValue writeDouble(double value);

    template<class T>
    [[nodiscard]] QJsonValue write(const T& value)
    {
        return JsonCoding<T>::encode(value, *this);
    }

    // Writes `value` one step deeper in the path. The key must outlive the call.
    template<class T>
    [[nodiscard]] QJsonValue writeAt(QStringView key, const T& value)
    {
        m_path.append(Step{key, -1});
        QJsonValue result = JsonCoding<T>::encode(value, *this);
        m_path.removeLast();
        return result;
    }

    template<class T>
    [[nodiscard]] QJsonValue writeAt(qsizetype index, const T& value)
    {
        m_path.append(Step{{}, index});
        QJsonValue result = JsonCoding<T>::encode(value, *this);
        m_path.removeLast();
        return result;
    }

    // Adds a step to the path for as long as it lives, for values written by hand
    // (the payload of an enumeration case, say).
    class [[nodiscard]] Scope
    {
    public:
        Scope(JsonWriter& writer, QStringView key)
            : m_writer(writer)
        {
            m_writer.m_path.append(Step{key, -1});
        }
        ~Scope() { m_writer.m_path.removeLast(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonWriter& m_writer;
    };

private:
    struct Step
    {
        QStringView key;
        qsizetype index = -1;
    };
    QVarLengthArray<Step, 16> m_path;
    std::optional<EncodingError> m_error;
};

// Builds one JSON object: required fields always, optional fields only when present.
class JsonObjectWriter
{
public:
    explicit JsonObjectWriter(JsonWriter& writer)
        : m_writer(writer)
    {
    }

    template<class T>
    JsonObjectWriter& write(QStringView key, const T& value)
    {
        m_object.insert(key, m_writer.writeAt(key, value));
        return *this;
    }

    template<class T>
    JsonObjectWriter& writeOptional(QStringView key, const std::optional<T>& value)
    {
        if (value) {
            m_object.insert(key, m_writer.writeAt(key, *value));
        }
        return *this;
    }

    // A member that is already JSON.
    JsonObjectWriter& writeJson(QStringView key, QJsonValue value)
    {
        m_object.insert(key, std::move(value));
        return *this;
    }

    [[nodiscard]] JsonWriter& writer() { return m_writer; }
    [[nodiscard]] QJsonObject take() { return std::move(m_object); }

private:
    JsonWriter& m_writer;
    QJsonObject m_object;
};

// The written form of a case of an enumeration with payloads: {"name": payload}.
[[nodiscard]] QJsonObject jsonCase(QStringView caseName, QJsonObject payload = {});

} // namespace qm
