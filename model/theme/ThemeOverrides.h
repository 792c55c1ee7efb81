#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/RGBAColor.h"
#include "model/theme/FontChoice.h"
#include "model/theme/LegibilityTreatment.h"
#include "model/theme/TextEffect.h"

#include <QHashFunctions>

#include <optional>

namespace qm {

// A slide's own values in place of its theme's. An absent field follows the theme;
// a present one stays in force even when it equals the theme's value.
struct ThemeOverrides
{
    std::optional<FontChoice> headingFont = std::nullopt;
    std::optional<FontChoice> bodyFont = std::nullopt;
    std::optional<RGBAColor> textColor = std::nullopt;
    std::optional<RGBAColor> accentColor = std::nullopt;
    std::optional<TextEffect> textEffect = std::nullopt;
    std::optional<LegibilityTreatment> legibility = std::nullopt;

    [[nodiscard]] bool isEmpty() const { return *this == ThemeOverrides{}; }

    friend bool operator==(const ThemeOverrides&, const ThemeOverrides&) = default;

    // Absent fields are left out; missing and null keys read as absent.
    [[nodiscard]] static Decoded<ThemeOverrides> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const ThemeOverrides& overrides, size_t seed = 0);

} // namespace qm
