/*
 * Works in two passes over the identifiers: the first checks that the slides exist, the second
 * rebuilds those with a custom layout. A missing slide therefore fails the command before any
 * slide has changed.
 */
#include "model/documentcommands/ResetLayout.h"

#include "model/layout/LayoutEngine.h"

using namespace Qt::StringLiterals;

namespace qm {

QString ResetLayout::name() const
{
    return u"Reset Layout"_s;
}

PresentationEditResult ResetLayout::apply(Presentation& presentation) const
{
    if (slideIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    for (const ModelID<Slide>& id : slideIDs) {
        if (auto found = CommandSteps::requireSlide(presentation, id); !found) {
            return std::unexpected(std::move(found.error()));
        }
    }
    PresentationChange change;
    for (const ModelID<Slide>& id : slideIDs) {
        // Needs no null test, as the first pass found each identifier and the loop removes no
        // slide.
        const Slide* slide = CommandSteps::findSlide(presentation, id);
        if (!slide->layout.isCustom()) {
            continue;
        }
        Slide reset = *slide;
        // The layout is set before the layers, which are generated from the slide as it then
        // stands.
        reset.layout = LayoutEngine::layoutAfterReset(reset);
        reset.layers = LayoutEngine::layers(reset, presentation);
        if (auto updated = CommandSteps::changeSlide(
                    presentation,
                    id,
                    [&reset](Slide& target) { target = std::move(reset); });
            !updated) {
            return updated;
        }
        change.slideIDs.insert(id);
    }
    return change;
}

} // namespace qm
