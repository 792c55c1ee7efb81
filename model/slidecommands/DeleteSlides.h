#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/presentation/SlideNode.h"
#include "model/slidecommands/SlideItems.h"

#include <QSet>
#include <QString>

namespace qm {

// Removes slides and groups from the slide tree. A group goes with all its slides;
// a group whose slides are all deleted goes too.
struct DeleteSlides final : PresentationCommand
{
    template<SlideNodeIDSequence R>
    explicit DeleteSlides(const R& ids)
        : items(SlideItems::idSet(ids))
    {}
    // Each identifier as a `slide` item.
    template<std::ranges::input_range R>
    [[nodiscard]] static DeleteSlides slides(const R& slideIDs)
    {
        return DeleteSlides(SlideItems::slideIDSet(slideIDs));
    }

    QSet<SlideNode::ID> items;

    // "Delete " and the items phrase: "Delete Slide", "Delete 2 Groups" ...
    [[nodiscard]] QString name() const override;
    // `nothingToChange`, `slideNotFound` or `groupNotFound` before any change. The
    // change lists no slides.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
