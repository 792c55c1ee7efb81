/*
 * Maps each theme property to the place where a slide keeps its own value, so that callers can
 * name, test, list and reset overrides without knowing the slide's fields. Testing and resetting
 * are a pair: both switches must point a property at the same field, or a reset would leave it
 * still reported as overridden. A new property needs a case in each of the three switches and an
 * entry in `allThemeProperties`, from which the list is built.
 */
#include "model/commands/ThemeProperty.h"

#include "model/presentation/Slide.h"

#include <variant>

using namespace Qt::StringLiterals;

namespace qm {

QString title(ThemeProperty property)
{
    switch (property) {
    case ThemeProperty::HeadingFont:
        return u"Heading font"_s;
    case ThemeProperty::BodyFont:
        return u"Body font"_s;
    case ThemeProperty::TextColor:
        return u"Text color"_s;
    case ThemeProperty::AccentColor:
        return u"Accent color"_s;
    case ThemeProperty::TextEffect:
        return u"Text effect"_s;
    case ThemeProperty::Legibility:
        return u"Legibility"_s;
    case ThemeProperty::Background:
        return u"Background"_s;
    case ThemeProperty::Layout:
        return u"Layout"_s;
    case ThemeProperty::Transition:
        return u"Transition"_s;
    }
    // Not reached for a declared property, since each case returns; a number cast to the enum from
    // outside its values gives an empty title.
    return {};
}

bool overrides(const Slide& slide, ThemeProperty property)
{
    switch (property) {
    case ThemeProperty::HeadingFont:
        return slide.overrides.headingFont.has_value();
    case ThemeProperty::BodyFont:
        return slide.overrides.bodyFont.has_value();
    case ThemeProperty::TextColor:
        return slide.overrides.textColor.has_value();
    case ThemeProperty::AccentColor:
        return slide.overrides.accentColor.has_value();
    case ThemeProperty::TextEffect:
        return slide.overrides.textEffect.has_value();
    case ThemeProperty::Legibility:
        return slide.overrides.legibility.has_value();
    case ThemeProperty::Background:
        return slide.background.has_value();
    case ThemeProperty::Layout:
        // The layout is a variant and not an optional, so "not overridden" is a case of its own,
        // `ThemeDefault`, instead of an absent value.
        return !std::holds_alternative<SlideLayout::ThemeDefault>(slide.layout.value);
    case ThemeProperty::Transition:
        return slide.transition.has_value();
    }
    return false;
}

QList<ThemeProperty> overriddenProperties(const Slide& slide)
{
    QList<ThemeProperty> result;
    // The order of the result is that of `allThemeProperties`: a slide with its own transition and
    // body font gives body font, then transition.
    for (ThemeProperty property : allThemeProperties()) {
        if (overrides(slide, property)) {
            result.append(property);
        }
    }
    return result;
}

// Resetting a property that the slide doesn't override leaves it as it was, so callers need not
// test first.
void resetOverride(Slide& slide, ThemeProperty property)
{
    switch (property) {
    case ThemeProperty::HeadingFont:
        slide.overrides.headingFont.reset();
        return;
    case ThemeProperty::BodyFont:
        slide.overrides.bodyFont.reset();
        return;
    case ThemeProperty::TextColor:
        slide.overrides.textColor.reset();
        return;
    case ThemeProperty::AccentColor:
        slide.overrides.accentColor.reset();
        return;
    case ThemeProperty::TextEffect:
        slide.overrides.textEffect.reset();
        return;
    case ThemeProperty::Legibility:
        slide.overrides.legibility.reset();
        return;
    case ThemeProperty::Background:
        slide.background.reset();
        return;
    case ThemeProperty::Layout:
        slide.layout = SlideLayout::themeDefault();
        // There is no empty state to reset to, so the theme's default case is assigned, the one
        // `overrides` tests for.
        return;
    case ThemeProperty::Transition:
        slide.transition.reset();
        return;
    }
}

} // namespace qm
