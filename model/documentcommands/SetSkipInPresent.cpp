/*
 * Sets one skip flag on a whole set of slides, after a first pass has found them all. The flag is
 * fixed when the command is made: toggling asks anyShown once, and apply never looks at the
 * slides' current flags.
 */
#include "model/documentcommands/SetSkipInPresent.h"

#include "model/presentation/Presentation.h"

using namespace Qt::StringLiterals;

namespace qm {

bool SetSkipInPresent::anyShown(const QSet<ModelID<Slide>>& ids, const Presentation& presentation)
{
    for (const ModelID<Slide>& id : ids) {
        const Slide* slide = CommandSteps::findSlide(presentation, id);
        // An identifier without a slide does not count as shown. With one skipped slide and one
        // missing slide the answer is false, so toggling makes an unskip command, which apply then
        // refuses for the missing slide.
        if (slide && !slide->isSkippedInPresent) {
            return true;
        }
    }
    return false;
}

QString SetSkipInPresent::name() const
{
    // Counts the identifiers in the set, so duplicates passed to the constructor count once.
    return CommandSteps::countedTitle(
            isSkipped ? u"Skip" : u"Unskip",
            slideIDs.size(),
            CommandSteps::CountedNoun::Slide);
}

PresentationEditResult SetSkipInPresent::apply(Presentation& presentation) const
{
    if (slideIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // Every slide is found before the first one changes, so a failure changes nothing.
    for (const ModelID<Slide>& id : slideIDs) {
        if (auto found = CommandSteps::requireSlide(presentation, id); !found) {
            return std::unexpected(std::move(found.error()));
        }
    }
    for (const ModelID<Slide>& id : slideIDs) {
        if (auto updated = CommandSteps::changeSlide(
                    presentation,
                    id,
                    [this](Slide& slide) { slide.isSkippedInPresent = isSkipped; });
            !updated) {
            return updated;
        }
    }
    PresentationChange change;
    change.slideIDs = slideIDs;
    return change;
}

} // namespace qm
