/*
 * Pastes a copied look onto a set of slides in two passes: the first only checks that each slide
 * exists, the second restyles them one by one. For each slide the new layers are worked out first,
 * and then layout, layers and look fields are written in a single `updateSlide` call.
 */
#include "model/slidecommands/ApplyLook.h"

#include "model/layout/LayoutEngine.h"

using namespace Qt::StringLiterals;

namespace qm {

QString ApplyLook::name() const
{
    return u"Paste Style"_s;
}

PresentationEditResult ApplyLook::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (slideIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    if (auto savable = CommandSteps::checkSavable(look, {}); !savable) {
        return std::unexpected(std::move(savable.error()));
    }
    for (const ModelID<Slide>& id : slideIDs) {
        if (auto found = CommandSteps::requireSlide(presentation, id); !found) {
            return std::unexpected(std::move(found.error()));
        }
    }

    for (const ModelID<Slide>& id : slideIDs) {
        // Found anew on each round, so no pointer is kept across the `updateSlide` call of the
        // round before.
        const Slide* current = CommandSteps::findSlide(presentation, id);
        if (!current) {
            return std::unexpected(PresentationEditError::slideNotFound(id));
        }
        // A layout that does not fit the slide's kind falls back to the current one, which also
        // skips the rebuild below.
        const SlideLayout layout = look.layoutApplies(current->kind()) ? look.layout : current->layout;
        // Equal layouts keep the layers exactly as they are. The layers are built
        // within the presentation as it stands, while the slide still has its old
        // background, overrides and transition.
        std::optional<QList<Layer>> rebuilt;
        if (layout != current->layout) {
            // The engine gets a copy with the new layout, leaving the stored slide untouched until
            // the update.
            Slide relaid = *current;
            relaid.layout = layout;
            rebuilt = LayoutEngine::layers(relaid, presentation);
        }
        auto restyled = presentation.updateSlide(id, [&](Slide& slide) {
            if (rebuilt) {
                slide.layout = layout;
                slide.layers = std::move(*rebuilt);
            }
            slide.background = look.background;
            slide.overrides = look.overrides;
            slide.transition = look.transition;
        });
        if (!restyled) {
            return std::unexpected(std::move(restyled.error()));
        }
    }

    PresentationChange change;
    change.slideIDs = slideIDs;
    return change;
}

} // namespace qm
