/*
 * Stores the new notes on the slide through CommandSteps::changeSlide; the callback has no check,
 * so it adds no failure.
 */
#include "model/documentcommands/SetSlideNotes.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

QString SetSlideNotes::name() const
{
    return u"Edit Notes"_s;
}

PresentationEditResult SetSlideNotes::apply(Presentation& presentation) const
{
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) { slide.notes = notes; });
}

} // namespace qm
