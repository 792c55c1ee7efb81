#pragma once

#include "model/coding/JsonReader.h"

#include <optional>

namespace qm {

// Reads a record's fields in order into their places and keeps the first failure;
// once a read has failed the later ones do nothing, so a record's reader is a plain
// list of its fields followed by `finish`.
class JsonFieldReader
{
public:
    explicit JsonFieldReader(const JsonObjectReader& object)
        : m_object(object)
    {}

    // The key must be present and hold the field's JSON type.
    template<class T>
    void required(QStringView key, T& field)
    {
        if (m_error) {
            return;
        }
        auto value = m_object.read<T>(key);
        if (!value) {
            m_error = std::move(value.error());
            return;
        }
        field = std::move(*value);
    }

    // Missing or null gives no value.
    template<class T>
    void optional(QStringView key, std::optional<T>& field)
    {
        if (m_error) {
            return;
        }
        auto value = m_object.readOptional<T>(key);
        if (!value) {
            m_error = std::move(value.error());
            return;
        }
        field = std::move(*value);
    }

    // Missing or null leaves the field as it is (its default); any other value must
    // read as the field's type.
    template<class T>
    void orDefault(QStringView key, T& field)
    {
        if (m_error) {
            return;
        }
        auto value = m_object.readOptional<T>(key);
        if (!value) {
            m_error = std::move(value.error());
            return;
        }
        if (*value) {
            field = std::move(**value);
        }
    }

    template<class T>
    [[nodiscard]] Decoded<T> finish(T value)
    {
        if (m_error) {
            return std::unexpected(std::move(*m_error));
        }
        return value;
    }

private:
    const JsonObjectReader& m_object;
    std::optional<DecodingError> m_error;
};

// Opens the record's object and hands its fields to `readFields`; the first failure
// is the result.
template<class T, class ReadFields>
[[nodiscard]] Decoded<T> decodeRecord(const JsonReader& in, ReadFields readFields)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    JsonFieldReader fields(*object);
    T result;
    readFields(fields, result);
    return fields.finish(std::move(result));
}

} // namespace qm
