/*
 * Gives a set of slides one layout setting and rebuilds their layers through LayoutEngine. The
 * work takes two passes over the set: the first only looks for reasons to refuse, the second edits
 * a copy of each slide and stores it with CommandSteps::changeSlide. The result lists the whole
 * set, including slides that already had this layout.
 */
#include "model/documentcommands/SetLayout.h"

#include "model/layout/BuiltInLayouts.h"
#include "model/layout/LayoutEngine.h"

using namespace Qt::StringLiterals;

namespace qm {

QString SetLayout::name() const
{
    return u"Change Layout"_s;
}

PresentationEditResult SetLayout::apply(Presentation& presentation) const
{
    if (slideIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // Null for the theme default, which skips both layout checks; a missing slide is then the only
    // failure in the first pass.
    const auto* named = std::get_if<SlideLayout::Named>(&m_layout.value);
    if (named && !BuiltInLayouts::definition(named->id)) {
        return std::unexpected(PresentationEditError::unknownLayout(named->id));
    }
    // Every slide is checked before the first one changes, so a failure changes nothing.
    for (const ModelID<Slide>& id : slideIDs) {
        auto slide = CommandSteps::requireSlide(presentation, id);
        if (!slide) {
            return std::unexpected(std::move(slide.error()));
        }
        const SlideKind kind = (*slide)->kind();
        if (named && !LayoutID::builtIn(kind).contains(named->id)) {
            return std::unexpected(PresentationEditError::layoutNotForKind(named->id, kind));
        }
    }
    for (const ModelID<Slide>& id : slideIDs) {
        Slide changed = *CommandSteps::findSlide(presentation, id);
        changed.layout = m_layout;
        // The new layout must already be on the copy, because the layers are worked out from that
        // copy.
        changed.layers = LayoutEngine::layers(changed, presentation);
        if (auto updated = CommandSteps::changeSlide(
                    presentation,
                    id,
                    [&changed](Slide& slide) { slide = std::move(changed); });
            !updated) {
            return updated;
        }
    }
    PresentationChange change;
    change.slideIDs = slideIDs;
    return change;
}

} // namespace qm
