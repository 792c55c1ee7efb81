/*
 * A font weight is a wrapped integer that compares, hashes and codes as that bare number. Reading
 * takes any qint64, so a weight such as 950 decodes as it stands, and range checks are left to the
 * code that uses it.
 */
#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

#include <compare>

namespace qm {

// A numeric font weight. Any integer is a weight here; only themes hold weights to
// 100...900.
struct FontWeight
{
    // A default-constructed weight equals regular().
    qint64 rawValue = 400;

    [[nodiscard]] static constexpr FontWeight thin() { return {100}; }
    [[nodiscard]] static constexpr FontWeight light() { return {300}; }
    [[nodiscard]] static constexpr FontWeight regular() { return {400}; }
    [[nodiscard]] static constexpr FontWeight medium() { return {500}; }
    [[nodiscard]] static constexpr FontWeight semibold() { return {600}; }
    [[nodiscard]] static constexpr FontWeight bold() { return {700}; }
    [[nodiscard]] static constexpr FontWeight heavy() { return {800}; }
    [[nodiscard]] static constexpr FontWeight black() { return {900}; }

    friend bool operator==(const FontWeight&, const FontWeight&) = default;
    friend auto operator<=>(const FontWeight&, const FontWeight&) = default;
    // The leading :: reaches Qt's integer overload. Other qHash functions in qm could hide it, and
    // a plain integer has no namespace through which argument lookup would find it.
    friend size_t qHash(const FontWeight& w, size_t seed = 0) { return ::qHash(w.rawValue, seed); }

    // The bare integer.
    [[nodiscard]] static Decoded<FontWeight> fromJson(const JsonReader& in)
    {
        auto raw = in.readInteger<qint64>();
        if (!raw) {
            return std::unexpected(std::move(raw.error()));
        }
        return FontWeight{*raw};
    }
    [[nodiscard]] QJsonValue toJson(JsonWriter&) const { return QJsonValue(rawValue); }
};

} // namespace qm
