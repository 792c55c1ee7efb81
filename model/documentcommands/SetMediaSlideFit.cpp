/*
 * Changes the fit of a media slide's fill in place, inside the callback that
 * CommandSteps::changeSlide runs on the slide.
 */
#include "model/documentcommands/SetMediaSlideFit.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

QString SetMediaSlideFit::name() const
{
    return u"Change Media Fit"_s;
}

PresentationEditResult SetMediaSlideFit::apply(Presentation& presentation) const
{
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> CommandSteps::Checked {
        // Null when the slide holds another kind of content; the error returned from the callback
        // becomes the command's result.
        auto* media = slide.content.as<MediaContent>();
        if (!media) {
            return std::unexpected(PresentationEditError::notAMediaSlide(slideID));
        }
        // The media reference and a video's playback stay.
        std::visit([this](auto& fill) { fill.fit = fit; }, media->value);
        return {};
    });
}

} // namespace qm
