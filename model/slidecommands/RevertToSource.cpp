/*
 * Restores the generated content of the chosen slides in two passes: the first looks up every
 * slide and notes the edited ones, the second reverts those.
 */
#include "model/slidecommands/RevertToSource.h"

using namespace Qt::StringLiterals;

namespace qm {

QString RevertToSource::name() const
{
    return u"Revert to Source"_s;
}

PresentationEditResult RevertToSource::apply(Presentation& presentation) const
{
    if (slideIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    PresentationChange change;
    // Identifiers are kept rather than the slides found, and `updateSlide` looks each one up again
    // for writing.
    QList<ModelID<Slide>> edited;
    for (const ModelID<Slide>& id : slideIDs) {
        auto slide = CommandSteps::requireSlide(presentation, id);
        if (!slide) {
            return std::unexpected(std::move(slide.error()));
        }
        // Text, media and blank contents have no source; unedited ones are equal to it.
        if ((*slide)->content.isEdited()) {
            edited.append(id);
        }
    }
    for (const ModelID<Slide>& id : std::as_const(edited)) {
        auto reverted = presentation.updateSlide(id, [](Slide& slide) { slide.content.revertToSource(); });
        if (!reverted) {
            return std::unexpected(std::move(reverted.error()));
        }
        change.slideIDs.insert(id);
    }
    // When no slide was edited this is still a success, with an empty change.
    return change;
}

} // namespace qm
