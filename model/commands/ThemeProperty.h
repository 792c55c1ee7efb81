#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <array>
#include <type_traits>

namespace qm {

struct Slide;

// A look property that a slide may set for itself instead of following its theme.
// Six live in the slide's overrides; background, layout and transition are fields of
// the slide.
enum class ThemeProperty {
    HeadingFont,
    BodyFont,
    TextColor,
    AccentColor,
    TextEffect,
    Legibility,
    Background,
    Layout,
    Transition,
};

constexpr auto rawTexts(std::type_identity<ThemeProperty>)
{
    return std::to_array<RawText<ThemeProperty>>({
            {ThemeProperty::HeadingFont, u"headingFont"},
            {ThemeProperty::BodyFont, u"bodyFont"},
            {ThemeProperty::TextColor, u"textColor"},
            {ThemeProperty::AccentColor, u"accentColor"},
            {ThemeProperty::TextEffect, u"textEffect"},
            {ThemeProperty::Legibility, u"legibility"},
            {ThemeProperty::Background, u"background"},
            {ThemeProperty::Layout, u"layout"},
            {ThemeProperty::Transition, u"transition"},
    });
}

// In declaration order.
constexpr std::array<ThemeProperty, 9> allThemeProperties()
{
    return {ThemeProperty::HeadingFont,
            ThemeProperty::BodyFont,
            ThemeProperty::TextColor,
            ThemeProperty::AccentColor,
            ThemeProperty::TextEffect,
            ThemeProperty::Legibility,
            ThemeProperty::Background,
            ThemeProperty::Layout,
            ThemeProperty::Transition};
}

inline size_t qHash(ThemeProperty property, size_t seed = 0)
{
    return ::qHash(int(property), seed);
}

// The name shown to the user: "Heading font", "Text color" ...
[[nodiscard]] QString title(ThemeProperty property);

// The slide has its own value for the property. Any layout but the theme's default
// counts, custom layouts included.
[[nodiscard]] bool overrides(const Slide& slide, ThemeProperty property);
// The properties the slide sets for itself, in declaration order.
[[nodiscard]] QList<ThemeProperty> overriddenProperties(const Slide& slide);
// Makes the slide follow its theme for the property and touches nothing else: a layout
// reset this way keeps the slide's layers (the reset command rebuilds them).
void resetOverride(Slide& slide, ThemeProperty property);

} // namespace qm
