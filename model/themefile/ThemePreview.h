#pragma once

#include "model/presentation/Slide.h"
#include "model/styling/ResolvedSlideStyle.h"
#include "model/theme/Theme.h"
#include "model/themefile/ThemeEditorSamples.h"

namespace qm {

// A slide as a theme would show it: laid out afresh for the theme, with the style it
// resolves to. For drawing only; nothing of it is stored.
struct ThemePreview
{
    Slide slide;
    ResolvedSlideStyle style;

    // The slide made to follow the theme (its own background, overrides and layout
    // dropped; its transition kept) and its layers rebuilt for the theme's layout of its
    // kind, resolved as the only slide of a presentation that carries only the theme.
    [[nodiscard]] static ThemePreview of(const Theme& theme, const Slide& slide);
    // A sample with a layout of its own keeps that layout (its style source is the
    // slide); the others are previewed as above.
    [[nodiscard]] static ThemePreview of(const Theme& theme, const ThemeEditorSamples::Sample& sample);

    friend bool operator==(const ThemePreview&, const ThemePreview&) = default;
};

} // namespace qm
