/*
 * Deletes one guide by searching the slide's list inside the slide-changing step, whose callback
 * reports a missing guide as an error.
 */
#include "model/documentcommands/RemoveGuide.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

QString RemoveGuide::name() const
{
    return u"Remove Guide"_s;
}

PresentationEditResult RemoveGuide::apply(Presentation& presentation) const
{
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> CommandSteps::Checked {
        for (qsizetype i = 0; i < slide.guides.size(); ++i) {
            if (slide.guides.at(i).id == guideID) {
                // Returning at once matters: the removal shifts later guides down, so the index no
                // longer fits the loop.
                slide.guides.removeAt(i);
                return {};
            }
        }
        return std::unexpected(PresentationEditError::guideNotFound(guideID, slideID));
    });
}

} // namespace qm
