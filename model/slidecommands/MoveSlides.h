#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/presentation/SlideNode.h"
#include "model/presentation/SlidePosition.h"
#include "model/slidecommands/SlideItems.h"

#include <QSet>
#include <QString>

namespace qm {

// Moves slides and groups to a place in the slide tree: top-level slides and whole
// groups between top-level places, grouped slides to the top level, slides from
// anywhere into a group.
//
// The destination counts the tree as the operator sees it before the move, moved
// items included. It becomes an anchor, the first node at or after it that does not
// move; the moved items, in document order, go directly before the anchor (at the end
// without one). So a destination inside or at either edge of a run of moved items
// leaves the run where it is, and scattered items are gathered.
struct MoveSlides final : PresentationCommand
{
    template<SlideNodeIDSequence R>
    MoveSlides(const R& ids, SlidePosition to)
        : items(SlideItems::idSet(ids))
        , destination(std::move(to))
    {}

    QSet<SlideNode::ID> items;
    SlidePosition destination;

    // "Move " and the items phrase.
    [[nodiscard]] QString name() const override;
    // In this order, before any change: `nothingToChange`; `slideNotFound` or
    // `groupNotFound` for an item; `groupInsideGroup` for a group moved into a group;
    // `groupNotFound` for the destination group; `positionOutOfRange`. The change lists
    // every moved slide, those of moved groups included.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
