/*
 * Writes one lock value to a set of layers through setLayersFlag, which is told by member pointer
 * which flag to set.
 */
#include "model/commands/SetLayersLocked.h"

namespace qm {

QString SetLayersLocked::name() const
{
    return CommandSteps::countedTitle(
            isLocked ? u"Lock" : u"Unlock",
            layerIDs.size(),
            CommandSteps::CountedNoun::Layer);
}

PresentationEditResult SetLayersLocked::apply(Presentation& presentation) const
{
    return CommandSteps::setLayersFlag(presentation, slideID, layerIDs, &Layer::isLocked, isLocked);
}

} // namespace qm
