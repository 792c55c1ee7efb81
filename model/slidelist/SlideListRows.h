#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/slidelist/SlideListRow.h"

#include <QList>
#include <QSet>

#include <optional>

namespace qm {

// The flat column of rows the slide list shows for a presentation's slide tree.
namespace SlideListRows {

// Rows in node order with running slide numbers. A collapsed group stands for the
// current slide when it holds it, otherwise (and always when expanded) for its first
// slide. Empty groups give no row. Collapsing a group does not renumber later rows.
[[nodiscard]] QList<SlideListRow> rows(
        const Presentation& presentation,
        const QSet<ModelID<SlideGroup>>& collapsedGroupIDs,
        const std::optional<ModelID<Slide>>& currentSlideID);

// The slides the column shows, in order: a collapsed group shows its stand-in, an
// expanded group's header shows nothing (its children do).
[[nodiscard]] QList<ModelID<Slide>> visibleSlideIDs(const QList<SlideListRow>& rows);

// The first row showing the slide; absent for a slide hidden in a collapsed group.
[[nodiscard]] std::optional<SlideListRow> rowShowing(
        const QList<SlideListRow>& rows,
        const ModelID<Slide>& slideID);

} // namespace SlideListRows

} // namespace qm
