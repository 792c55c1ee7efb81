#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QUuid>

#include <concepts>

namespace qm {

struct Theme;

namespace detail {

// The exact canonical form 8-4-4-4-12; QUuid alone would also take braces and
// other spellings that files must not contain.
[[nodiscard]] bool isCanonicalUuidText(QStringView text);
[[nodiscard]] Decoded<QUuid> readCanonicalUuid(const JsonReader& in);
[[nodiscard]] QString canonicalUuidText(const QUuid& uuid);

} // namespace detail

// The identity of one kind of object. The marker type is never stored; it keeps an
// identifier of one kind from being compared with or assigned to another kind's.
template<class Marker>
class ModelID
{
public:
    ModelID() = default;
    explicit ModelID(const QUuid& rawValue)
        : m_rawValue(rawValue)
    {
    }

    // A fresh identifier from a random (version 4) UUID.
    [[nodiscard]] static ModelID generate() { return ModelID(QUuid::createUuid()); }

    // The built-in theme "clean": fifteen zero bytes, then 1.
    [[nodiscard]] static ModelID clean()
        requires std::same_as<Marker, Theme>
    {
        return ModelID(QUuid(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
    }

    [[nodiscard]] const QUuid& rawValue() const { return m_rawValue; }
    // Upper-case canonical text, 36 characters.
    [[nodiscard]] QString description() const { return detail::canonicalUuidText(m_rawValue); }

    friend bool operator==(const ModelID&, const ModelID&) = default;
    friend bool operator<(const ModelID& a, const ModelID& b) { return a.m_rawValue < b.m_rawValue; }
    friend size_t qHash(const ModelID& id, size_t seed = 0) { return qHash(id.m_rawValue, seed); }

    [[nodiscard]] static Decoded<ModelID> fromJson(const JsonReader& in)
    {
        auto uuid = detail::readCanonicalUuid(in);
        if (!uuid) {
            return std::unexpected(std::move(uuid.error()));
        }
        return ModelID(*uuid);
    }
    [[nodiscard]] QJsonValue toJson(JsonWriter&) const { return description(); }

private:
    QUuid m_rawValue;
};

} // namespace qm
