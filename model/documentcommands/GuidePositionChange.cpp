/*
 * Checks the position first, then lets the slide lookup run the search for the guide inside its
 * callback. An error returned by the callback reports a missing guide.
 */
#include "model/documentcommands/GuidePositionChange.h"

#include "model/documentcommands/DocumentSteps.h"

namespace qm::GuidePositionChange {

PresentationEditResult apply(
        Presentation& presentation,
        const ModelID<Slide>& slideID,
        const ModelID<SlideGuide>& guideID,
        double position)
{
    if (auto checked = DocumentSteps::checkGuidePosition(position); !checked) {
        return std::unexpected(std::move(checked.error()));
    }
    return CommandSteps::changeSlide(presentation, slideID, [&](Slide& slide) -> CommandSteps::Checked {
        for (SlideGuide& guide : slide.guides) {
            if (guide.id == guideID) {
                // Only the first guide with the identifier is moved; the return ends the search.
                guide.position = position;
                return {};
            }
        }
        return std::unexpected(PresentationEditError::guideNotFound(guideID, slideID));
    });
}

} // namespace qm::GuidePositionChange
