/*
 * Writes one visibility value to a set of layers through setLayersFlag, which is told by member
 * pointer which flag to set.
 */
#include "model/commands/SetLayersHidden.h"

namespace qm {

QString SetLayersHidden::name() const
{
    return CommandSteps::countedTitle(
            isHidden ? u"Hide" : u"Show",
            layerIDs.size(),
            CommandSteps::CountedNoun::Layer);
}

PresentationEditResult SetLayersHidden::apply(Presentation& presentation) const
{
    return CommandSteps::setLayersFlag(presentation, slideID, layerIDs, &Layer::isHidden, isHidden);
}

} // namespace qm
