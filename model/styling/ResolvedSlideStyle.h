#pragma once

#include "model/content/TransitionSettings.h"
#include "model/core/LayoutID.h"
#include "model/core/ModelID.h"
#include "model/core/RGBAColor.h"
#include "model/styling/Resolved.h"
#include "model/theme/Background.h"
#include "model/theme/FontChoice.h"
#include "model/theme/TextEffect.h"
#include "model/theme/TextStyle.h"
#include "model/theme/Theme.h"

#include <QHashFunctions>
#include <QList>

#include <optional>

namespace qm {

// The concrete look of one slide, each value with where it came from. Computed for
// drawing and never stored.
struct ResolvedSlideStyle
{
    Resolved<ModelID<Theme>> theme; // the theme in effect; never from the slide
    Resolved<FontChoice> headingFont;
    Resolved<TextStyle::LetterCase> headingCase;
    Resolved<FontChoice> bodyFont;
    Resolved<RGBAColor> textColor;
    Resolved<RGBAColor> accentColor;
    Resolved<QList<RGBAColor>> palette;
    Resolved<Background> background;
    Resolved<TextEffect> textEffect;
    Resolved<LegibilityTreatment> legibility;
    Resolved<std::optional<LayoutID>> layout; // absent for a blank slide following its theme
    bool isCustomLayout = false;
    Resolved<LyricLineCount> linesPerLyricSlide;
    Resolved<TransitionSettings> transition;

    // Whether the two draw alike: values only, without the theme identifier, palette
    // and lyric line count. A theme change restyles a slide when this turns false.
    [[nodiscard]] bool looksSame(const ResolvedSlideStyle& other) const;

    friend bool operator==(const ResolvedSlideStyle&, const ResolvedSlideStyle&) = default;
};

[[nodiscard]] size_t qHash(const ResolvedSlideStyle& style, size_t seed = 0);

} // namespace qm
