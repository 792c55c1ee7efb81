#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/SlideNode.h"
#include "model/presentation/SlidePosition.h"
#include "model/slideadding/SlideListDropTarget.h"
#include "model/slidelist/SlideListRow.h"

#include <QList>
#include <QSet>

#include <optional>

namespace qm {

// Dragging slides and groups within the slide list: what a drag carries and where it
// lands. An absent destination refuses the drop.
namespace SlideListDrop {

// The selection as tree items: a group whose slides are all selected goes as the group,
// the others as their selected slides. A group without slides counts as wholly
// selected.
[[nodiscard]] QSet<SlideNode::ID> items(
        const QSet<ModelID<Slide>>& selection,
        const Presentation& presentation);

// Loose slides may land inside a group; a drag holding a group lands before or after
// the group it is aimed into, by which half of the group the pointer is over. After an
// expanded group's header is its first place inside; after a collapsed one, after it.
[[nodiscard]] std::optional<SlidePosition> destination(
        const QSet<SlideNode::ID>& items,
        const SlideListDropTarget& target,
        const QList<SlideListRow>& rows,
        const Presentation& presentation);

} // namespace SlideListDrop

} // namespace qm
