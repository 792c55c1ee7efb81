#pragma once

#include "model/core/LayoutID.h"
#include "model/core/ModelID.h"
#include "model/layers/Layer.h"
#include "model/layout/LayoutDefinition.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideLayout.h"
#include "model/theme/Theme.h"

#include <QList>

#include <optional>

namespace qm {

// Rebuilds the generated layers of a slide (those with a slot) from its layout and
// leaves the user's layers (without a slot) alone. Each operation returns the new
// layer list; the caller stores it in the slide.
namespace LayoutEngine {

// The slide's own choice, or its theme's default for the slide's kind: the theme's
// layout for text, scripture and song, the full-screen layout for media, none for
// blank.
[[nodiscard]] std::optional<LayoutID> layoutID(const Slide& slide, const Theme& theme);

[[nodiscard]] QList<Layer> layers(const Slide& slide, const Theme& theme);
// Under the layout of the slide's resolved style in the presentation, its group's
// theme included.
[[nodiscard]] QList<Layer> layers(const Slide& slide, const Presentation& presentation);
// No layout keeps only the user layers. A layout the catalogue does not have is logged
// and the slide's layers are returned unchanged.
[[nodiscard]] QList<Layer> layers(const Slide& slide, const std::optional<LayoutID>& layout);
// One layer per placement whose slot the content fills, as one run where the first
// generated layer stood (after the user layers when there was none). A rebuilt layer
// keeps the identifier, opacity, hidden and locked flags of the slot's previous layer
// and takes everything else from the layout; a generated text layer holds no text.
[[nodiscard]] QList<Layer> layers(const Slide& slide, const LayoutDefinition& definition);

// The slide has a generated layer with this identifier.
[[nodiscard]] bool isLayoutGenerated(const Slide& slide, const ModelID<Layer>& layer);
// After an edit of a generated layer: a named or theme-default layout becomes custom,
// remembering the layout it came from. True when the layout changed; the layers are
// not touched.
bool markLayoutCustom(Slide& slide, const ModelID<Layer>& layer);
// Where a reset returns: custom based on a layout becomes that named layout, custom
// without a base the theme's default; other layouts stay.
[[nodiscard]] SlideLayout layoutAfterReset(const Slide& slide);

// After a theme change or a grouping change made `before` into `presentation`: every
// slide that follows its theme's default layout, and was in `before`, gets its layers
// rebuilt when the layout its theme gives it has changed. Named and custom layouts,
// and slides that are new, keep their layers.
void refreshThemeDefaultLayouts(Presentation& presentation, const Presentation& before);

} // namespace LayoutEngine

} // namespace qm
