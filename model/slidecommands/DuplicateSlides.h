#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/presentation/SlideNode.h"
#include "model/slidecommands/SlideItems.h"

#include <QSet>
#include <QString>

namespace qm {

// Puts a copy of each chosen slide or group directly after it, under new identifiers:
// A, B duplicated give A, copy of A, B, copy of B. A copied group is never an anchor,
// and a slide of a group that is copied whole is not copied a second time.
struct DuplicateSlides final : PresentationCommand
{
    template<SlideNodeIDSequence R>
    explicit DuplicateSlides(const R& ids)
        : items(SlideItems::idSet(ids))
    {}
    // Each identifier as a `slide` item.
    template<std::ranges::input_range R>
    [[nodiscard]] static DuplicateSlides slides(const R& slideIDs)
    {
        return DuplicateSlides(SlideItems::slideIDSet(slideIDs));
    }

    QSet<SlideNode::ID> items;

    // "Duplicate " and the items phrase.
    [[nodiscard]] QString name() const override;
    // `nothingToChange`, `slideNotFound` or `groupNotFound` before any change. The
    // change lists the new slides.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
