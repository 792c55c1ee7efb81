/*
 * Sets a slide's own transition, or clears it so that the theme's applies. The duration is tested
 * first, and a failure returns before `changeSlide` is called.
 */
#include "model/commands/SetSlideTransition.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetSlideTransition::SetSlideTransition(std::optional<TransitionSettings> value, ModelID<Slide> slide)
    : slideID(std::move(slide))
    , transition(std::move(value))
{}

QString SetSlideTransition::name() const
{
    return transition ? u"Change Transition"_s : u"Reset Transition to Theme"_s;
}

PresentationEditResult SetSlideTransition::apply(Presentation& presentation) const
{
    // Not-a-number and infinity are refused too: the document could not be saved.
    if (transition) {
        if (auto length = CommandSteps::checkLength(transition->duration, u"transition.duration"_s);
            !length) {
            return std::unexpected(std::move(length.error()));
        }
    }
    // An absent transition gets here without a length check, and assigning it empties the slide's
    // field, so setting and resetting share this one path.
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) {
        slide.transition = transition;
    });
}

} // namespace qm
