#include "model/commands/ResetThemeOverride.h"

#include "model/layout/LayoutEngine.h"

namespace qm {

QString ResetThemeOverride::name() const
{
    return QStringLiteral("Reset ") + title(property) + QStringLiteral(" to Theme");
}

PresentationEditResult ResetThemeOverride::apply(Presentation& presentation) const
{
    if (slideIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // Only a missing slide can fail, so finding them all first keeps a failure from
    // leaving some slides reset.
    for (const ModelID<Slide>& id : slideIDs) {
        if (auto found = CommandSteps::requireSlide(presentation, id); !found) {
            return std::unexpected(std::move(found.error()));
        }
    }
    PresentationChange change;
    for (const ModelID<Slide>& id : slideIDs) {
        const Slide* current = CommandSteps::findSlide(presentation, id);
        if (!current || !overrides(*current, property)) {
            continue;
        }
        if (property == ThemeProperty::Layout) {
            // The layers come from the layout engine under the theme in effect for
            // the slide now, slides reset before this one included.
            Slide reset = *current;
            reset.layout = SlideLayout::themeDefault();
            reset.layers = LayoutEngine::layers(reset, presentation);
            auto stored = presentation.updateSlide(id, [&reset](Slide& slide) { slide = std::move(reset); });
            if (!stored) {
                return std::unexpected(std::move(stored.error()));
            }
        } else {
            auto stored =
                    presentation.updateSlide(id, [this](Slide& slide) { resetOverride(slide, property); });
            if (!stored) {
                return std::unexpected(std::move(stored.error()));
            }
        }
        change.slideIDs.insert(id);
    }
    return change;
}

} // namespace qm
