#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/LayoutID.h"

#include <QHashFunctions>

#include <optional>
#include <variant>

namespace qm {

// Which layout places a slide's content.
struct SlideLayout
{
    // The default layout of the slide's kind, as the theme names it.
    struct ThemeDefault
    {
        friend bool operator==(const ThemeDefault&, const ThemeDefault&) = default;
    };
    struct Named
    {
        LayoutID id;
        friend bool operator==(const Named&, const Named&) = default;
    };
    // Layers arranged by hand; `basedOn` is absent when they came from the theme's
    // default layout.
    struct Custom
    {
        std::optional<LayoutID> basedOn;
        friend bool operator==(const Custom&, const Custom&) = default;
    };

    std::variant<ThemeDefault, Named, Custom> value;

    [[nodiscard]] static SlideLayout themeDefault() { return {ThemeDefault{}}; }
    [[nodiscard]] static SlideLayout named(LayoutID id) { return {Named{std::move(id)}}; }
    [[nodiscard]] static SlideLayout custom(std::optional<LayoutID> basedOn = std::nullopt)
    {
        return {Custom{std::move(basedOn)}};
    }

    [[nodiscard]] bool isCustom() const { return std::holds_alternative<Custom>(value); }

    friend bool operator==(const SlideLayout&, const SlideLayout&) = default;

    [[nodiscard]] static Decoded<SlideLayout> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SlideLayout& layout, size_t seed = 0);

} // namespace qm
