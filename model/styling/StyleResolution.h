#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/styling/ResolvedSlideStyle.h"
#include "model/theme/Theme.h"

#include <QString>

#include <optional>

namespace qm {

// Turns a slide and its presentation into the slide's concrete look. A slide's own
// value wins; otherwise its group's theme supplies everything when the group names one
// that can be found, else the presentation's theme does. Missing themes fall back and
// are logged once per identifier; nothing here fails.
namespace StyleResolution {

// Finds the group that holds the slide (a linear walk) and resolves under its theme.
[[nodiscard]] ResolvedSlideStyle resolve(const Slide& slide, const Presentation& presentation);

// For callers that know the group's theme identifier already (walks over all slides,
// comparisons of two versions of a presentation): no group search.
[[nodiscard]] ResolvedSlideStyle resolveWithGroupTheme(
        const Slide& slide,
        const std::optional<ModelID<Theme>>& groupThemeID,
        const Presentation& presentation);

// A new, unvalidated theme holding the look the slide shows now, based on the theme in
// effect for it.
[[nodiscard]] Theme captured(const Slide& slide, const Presentation& presentation, const QString& name);

} // namespace StyleResolution

} // namespace qm
