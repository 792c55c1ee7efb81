/*
 * Compares and hashes resolved slide styles. The hash takes in each member together with its
 * source, in step with the defaulted equality, while looksSame() leaves the sources out. Two
 * styles that look the same may therefore be unequal and hash differently.
 */
#include "model/styling/ResolvedSlideStyle.h"

#include "model/content/OptionalHash.h"
#include "model/presentation/ListHash.h"

namespace qm {

bool ResolvedSlideStyle::looksSame(const ResolvedSlideStyle& other) const
{
    // A slide whose own text colour equals the theme's differs in source only and still matches.
    // The custom flag is compared as well because a custom layout based on a named one carries the
    // same layout value.
    return headingFont.value == other.headingFont.value && headingCase.value == other.headingCase.value
           && bodyFont.value == other.bodyFont.value && textColor.value == other.textColor.value
           && accentColor.value == other.accentColor.value && background.value == other.background.value
           && textEffect.value == other.textEffect.value && legibility.value == other.legibility.value
           && layout.value == other.layout.value && isCustomLayout == other.isCustomLayout
           && transition.value == other.transition.value;
}

size_t qHash(const ResolvedSlideStyle& style, size_t seed)
{
    seed = qHashMulti(
            seed,
            style.theme,
            style.headingFont,
            style.headingCase,
            style.bodyFont,
            style.textColor,
            style.accentColor);
    // qHashMulti() takes its seed first, so the list's hash carries along everything mixed in so
    // far.
    seed = qHashMulti(detail::qHashList(style.palette.value, seed), style.palette.source);
    seed = qHashMulti(seed, style.background, style.textEffect, style.legibility);
    seed = qHashMulti(detail::qHashOptional(style.layout.value, seed), style.layout.source);
    return qHashMulti(seed, style.isCustomLayout, style.linesPerLyricSlide, style.transition);
}

} // namespace qm
