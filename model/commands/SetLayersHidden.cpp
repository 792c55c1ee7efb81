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
                layer.isHidden = isHidden;
            }
        }
        return {};
    });
}

} // namespace qm
