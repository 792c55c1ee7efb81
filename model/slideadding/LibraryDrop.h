#pragma once

#include "model/content/MediaRef.h"
#include "model/core/ModelID.h"
#include "model/core/SlideSize.h"
#include "model/layers/Layer.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/SlidePosition.h"
#include "model/slideadding/AddContext.h"
#include "model/slideadding/AddPlacement.h"
#include "model/slideadding/SlideListDropTarget.h"
#include "model/slideadding/SlidePoint.h"
#include "model/slidelist/SlideListRow.h"
#include "model/slidelist/SlideListRowID.h"

#include <QList>

#include <optional>

namespace qm {

// Library items (songs, media, saved slides, themes) dropped on the slide list or the
// slide canvas. An absent result refuses the drop.
namespace LibraryDrop {

using Addition = AddPlacement::Addition;

// Where the content lands, by the same rules as a drag within the list: loose slides
// may go inside a group, a group goes before or after the group it is aimed into.
[[nodiscard]] std::optional<SlidePosition> position(
        const SlideListDropTarget& target,
        Addition addition,
        const QList<SlideListRow>& rows,
        const Presentation& presentation);

// The row a dropped theme applies to: a grouped slide passes the theme to its whole
// group.
[[nodiscard]] std::optional<SlideListRowID> themeTarget(
        const SlideListRowID& row,
        const Presentation& presentation);

// Below the last row means the end, or for an empty presentation the ordinary place
// for new slides.
[[nodiscard]] AddContext contextForDropOutsideRows(
        const Presentation& presentation,
        const std::optional<ModelID<Slide>>& selection);

// A new picture or video layer fitted into 960 by 540 with the media's proportions,
// centred on the point and kept within the slide.
[[nodiscard]] Layer mediaLayer(const MediaRef& media, const SlidePoint& point, const SlideSize& slide);

} // namespace LibraryDrop

} // namespace qm
