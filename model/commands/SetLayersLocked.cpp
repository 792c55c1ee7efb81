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
    using CommandSteps::Checked;
    if (layerIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        if (auto exist = CommandSteps::checkLayersExist(layerIDs, slide); !exist) {
            return exist;
        }
        for (Layer& layer : slide.layers) {
            if (layerIDs.contains(layer.id)) {
                layer.isLocked = isLocked;
            }
        }
        return {};
    });
}

} // namespace qm
