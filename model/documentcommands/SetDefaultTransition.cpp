/*
 * Stores the presentation's default transition and works out which slides that affects by
 * comparing the state before and after.
 */
#include "model/documentcommands/SetDefaultTransition.h"

#include "model/commands/CommandSteps.h"
#include "model/documentcommands/ThemeChangeSummary.h"

using namespace Qt::StringLiterals;

namespace qm {

QString SetDefaultTransition::name() const
{
    return u"Set Default Transition"_s;
}

PresentationEditResult SetDefaultTransition::apply(Presentation& presentation) const
{
    // With no transition set there is no duration to check.
    if (transition) {
        if (auto finite = CommandSteps::checkFinite(transition->duration, u"transition.duration"_s);
            !finite) {
            return std::unexpected(std::move(finite.error()));
        }
    }
    // Any finite duration, negative ones included, is stored as given.
    if (presentation.defaultTransition == transition) {
        // An equal value succeeds with an empty change instead of an error.
        return PresentationChange::none();
    }
    // Must be copied before the assignment, or the comparison would find no difference.
    const Presentation before = presentation;
    presentation.defaultTransition = transition;
    PresentationChange change;
    change.slideIDs = ThemeChangeSummary::between(before, presentation).updatedSlideIDs;
    change.presentationChanged = true;
    return change;
}

} // namespace qm
