/*
 * Replaces a slide's whole set of style overrides by one assignment, once the new set has passed
 * the savable check.
 */
#include "model/commands/SetSlideOverrides.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetSlideOverrides::SetSlideOverrides(ThemeOverrides value, ModelID<Slide> slide)
    : slideID(std::move(slide))
    , overrides(std::move(value))
{}

QString SetSlideOverrides::name() const
{
    return u"Change Slide Style"_s;
}

PresentationEditResult SetSlideOverrides::apply(Presentation& presentation) const
{
    if (auto savable = CommandSteps::checkSavable(overrides, u"overrides"); !savable) {
        return std::unexpected(std::move(savable.error()));
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) {
        // A field absent here wipes the one the slide had; a caller who wants to keep it must copy
        // it into the command first.
        slide.overrides = overrides;
    });
}

} // namespace qm
