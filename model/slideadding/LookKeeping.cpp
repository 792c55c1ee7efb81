/*
 * Copies a slide and pins on the copy what would otherwise change with its surroundings. The style
 * is resolved twice, with the source and with the destination, and the differences are written as
 * the slide's own values. Both resolutions use the untouched slide, so pinning one property cannot
 * affect the comparison of another. Layout and heading case need helpers because they are not
 * plain optional overrides.
 */
#include "model/slideadding/LookKeeping.h"

#include "model/styling/ResolvedSlideStyle.h"
#include "model/styling/StyleResolution.h"

#include <variant>

namespace qm::LookKeeping {

namespace {

// Fills an unset override with the source's value where the two places differ.
template<class T>
void keep(std::optional<T>& own, const Resolved<T>& source, const Resolved<T>& destination)
{
    // Where both sides agree the override stays unset, so the slide goes on following the
    // destination's theme for that property.
    if (!own && !(source.value == destination.value)) {
        own = source.value;
    }
}

void keepLayout(
        SlideLayout& layout,
        const std::optional<LayoutID>& source,
        const std::optional<LayoutID>& destination)
{
    if (!source || source == destination) {
        return;
    }
    // A theme-default layout becomes the named source layout, and a custom one without a base gets
    // it as its base. Other layouts are left as they are.
    if (std::holds_alternative<SlideLayout::ThemeDefault>(layout.value)) {
        layout = SlideLayout::named(*source);
    } else if (auto* custom = std::get_if<SlideLayout::Custom>(&layout.value); custom && !custom->basedOn) {
        custom->basedOn = *source;
    }
}

void keepHeadingCase(QList<Layer>& layers, TextStyle::LetterCase headingCase)
{
    for (Layer& layer : layers) {
        // Heading case is stored on text layers, so it is pinned on each layer whose slot uses the
        // heading font. Layers without a slot are passed over, and a case the layer sets itself
        // stays.
        if (!layer.slot || !layer.slot->usesHeadingFont()) {
            continue;
        }
        TextLayer* text = layer.kind.as<TextLayer>();
        if (text && !text->style.letterCase) {
            text->style.letterCase = headingCase;
        }
    }
}

} // namespace

Slide keepingLook(
        const Slide& slide,
        const Presentation& source,
        const std::optional<ModelID<Theme>>& sourceGroupThemeID,
        const Presentation& destination,
        const std::optional<ModelID<Theme>>& destinationGroupThemeID)
{
    const ResolvedSlideStyle from = StyleResolution::resolveWithGroupTheme(slide, sourceGroupThemeID, source);
    const ResolvedSlideStyle to =
            StyleResolution::resolveWithGroupTheme(slide, destinationGroupThemeID, destination);

    Slide copy = slide;
    ThemeOverrides& own = copy.overrides;
    keep(own.headingFont, from.headingFont, to.headingFont);
    keep(own.bodyFont, from.bodyFont, to.bodyFont);
    keep(own.textColor, from.textColor, to.textColor);
    keep(own.accentColor, from.accentColor, to.accentColor);
    keep(own.textEffect, from.textEffect, to.textEffect);
    keep(own.legibility, from.legibility, to.legibility);
    keep(copy.background, from.background, to.background);
    keep(copy.transition, from.transition, to.transition);
    keepLayout(copy.layout, from.layout.value, to.layout.value);
    if (from.headingCase.value != to.headingCase.value) {
        keepHeadingCase(copy.layers, from.headingCase.value);
    }
    return copy;
}

} // namespace qm::LookKeeping
