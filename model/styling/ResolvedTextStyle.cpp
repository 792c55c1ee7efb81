/*
 * Fills the gaps in a text layer's style from its slide's style and from fixed defaults, and
 * hashes the result. The slot decides once whether heading or body values serve as the fallback,
 * and that choice then steers font, size and letter case alike.
 */
#include "model/styling/ResolvedTextStyle.h"

namespace qm {

ResolvedTextStyle ResolvedTextStyle::resolving(
        const TextStyle& style,
        const std::optional<ContentSlot>& slot,
        const ResolvedSlideStyle& slideStyle)
{
    const bool heading = slot && slot->usesHeadingFont();
    const FontChoice& font = heading ? slideStyle.headingFont.value : slideStyle.bodyFont.value;

    ResolvedTextStyle result;
    // Family and weight fall back separately: a style naming only a family takes the weight of the
    // slide's font. With no size of its own, a layer in a heading slot gets 96, any other 64.
    result.fontFamily = style.fontFamily.value_or(font.family);
    result.fontWeight = style.fontWeight.value_or(font.weight);
    result.fontSize = style.fontSize.value_or(heading ? defaultHeadingSize : defaultBodySize);
    // value_or() tests for presence, so an explicit false, or a 0 further down, counts as set and
    // is kept.
    result.isItalic = style.isItalic.value_or(false);
    result.isUnderlined = style.isUnderlined.value_or(false);
    result.color = style.color.value_or(slideStyle.textColor.value);
    result.alignment = style.alignment.value_or(TextStyle::Alignment::Center);
    result.lineHeight = style.lineHeight.value_or(defaultLineHeight);
    result.letterSpacing = style.letterSpacing.value_or(0);
    result.letterCase = style.letterCase.value_or(
            heading ? slideStyle.headingCase.value : TextStyle::LetterCase::AsTyped);
    result.effect = style.effect.value_or(slideStyle.textEffect.value);
    result.shrinksToFit = style.shrinksToFit.value_or(false);
    return result;
}

size_t qHash(const ResolvedTextStyle& style, size_t seed)
{
    seed = qHashMulti(
            seed,
            style.fontFamily,
            style.fontWeight,
            style.fontSize,
            style.isItalic,
            style.isUnderlined,
            style.color);
    return qHashMulti(
            seed,
            style.alignment,
            style.lineHeight,
            style.letterSpacing,
            style.letterCase,
            style.effect,
            style.shrinksToFit);
}

} // namespace qm
