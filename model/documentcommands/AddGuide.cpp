/*
 * Adds one guide to one slide, checking the position first and then, within the slide, that the
 * guide's identifier is new.
 */
#include "model/documentcommands/AddGuide.h"

#include "model/documentcommands/DocumentSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

QString AddGuide::name() const
{
    return u"Add Guide"_s;
}

PresentationEditResult AddGuide::apply(Presentation& presentation) const
{
    if (auto checked = DocumentSteps::checkGuidePosition(guide.position); !checked) {
        return std::unexpected(std::move(checked.error()));
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> CommandSteps::Checked {
        // The whole list is searched before the append, so a refused duplicate leaves the slide's
        // guides as they were.
        for (const SlideGuide& existing : slide.guides) {
            if (existing.id == guide.id) {
                return std::unexpected(PresentationEditError::duplicateID());
            }
        }
        slide.guides.append(guide);
        return {};
    });
}

} // namespace qm
