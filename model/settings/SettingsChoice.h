#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>

#include <array>
#include <concepts>
#include <optional>
#include <type_traits>

namespace qm {

// The case a multiple-choice preference takes when its stored text is not one this
// build knows.
template<class E>
struct SettingsFallback
{
    E value;
};

// A multiple-choice preference: an enumeration without payloads with a raw-text table
// (its stored texts, in declaration order) and, in the same namespace,
//     constexpr SettingsFallback<Kind> settingsFallback(std::type_identity<Kind>)
//     { return {Kind::Standard}; }
// Reading is lenient so that a settings file written by a newer or older build stays
// readable: any text names a case, an unknown one the fallback. Only a value that is
// not text fails.
template<class E>
concept SettingsChoice = RawTextEnum<E> && requires
{
    {
        settingsFallback(std::type_identity<E>{})
        } -> std::same_as<SettingsFallback<E>>;
};

template<SettingsChoice E>
[[nodiscard]] constexpr E settingsChoiceFallback()
{
    return settingsFallback(std::type_identity<E>{}).value;
}

// Every case in declaration order.
template<SettingsChoice E>
[[nodiscard]] constexpr auto allSettingsChoiceCases()
{
    constexpr auto table = rawTexts(std::type_identity<E>{});
    std::array<E, table.size()> cases{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        cases[i] = table[i].value;
    }
    return cases;
}

// The stored text; `rawText` gives the same.
template<SettingsChoice E>
[[nodiscard]] QString settingsChoiceRawValue(E value)
{
    return rawText(value);
}

// The case whose stored text is exactly `text` (case-sensitive, untrimmed); none for
// any other text. Decoding uses the fallback instead.
template<SettingsChoice E>
[[nodiscard]] std::optional<E> settingsChoiceFromRawValue(QStringView text)
{
    return enumFromRawText<E>(text);
}

// The case for any text: a known text's case, else the fallback.
template<SettingsChoice E>
[[nodiscard]] E settingsChoiceReading(QStringView text)
{
    return enumFromRawText<E>(text).value_or(settingsChoiceFallback<E>());
}

template<SettingsChoice E>
[[nodiscard]] size_t qHash(E value, size_t seed = 0)
{
    return ::qHash(static_cast<std::underlying_type_t<E>>(value), seed);
}

// More constrained than the strict coding of raw-text enumerations, so it wins for
// every settings choice.
template<SettingsChoice E>
struct JsonCoding<E>
{
    static Decoded<E> decode(const JsonReader& in)
    {
        auto text = in.readString();
        if (!text) {
            return std::unexpected(std::move(text.error()));
        }
        return settingsChoiceReading<E>(*text);
    }
    static QJsonValue encode(E value, JsonWriter&) { return rawText(value); }
};

} // namespace qm
