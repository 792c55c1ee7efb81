/*
 * Sets a slide's own background, or clears it so that the theme's applies. A given background must
 * pass the savable check before the slide is reached.
 */
#include "model/commands/SetSlideBackground.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetSlideBackground::SetSlideBackground(std::optional<Background> value, ModelID<Slide> slide)
    : slideID(std::move(slide))
    , background(std::move(value))
{}

QString SetSlideBackground::name() const
{
    return background ? u"Change Background"_s : u"Reset Background to Theme"_s;
}

PresentationEditResult SetSlideBackground::apply(Presentation& presentation) const
{
    // Clearing skips the check, as there is no value to save, and the assignment further down then
    // empties the field.
    if (background) {
        if (auto savable = CommandSteps::checkSavable(*background, u"background"); !savable) {
            return std::unexpected(std::move(savable.error()));
        }
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) {
        slide.background = background;
    });
}

} // namespace qm
