/*
 * Deletes a set of layers in one step: an empty set is refused before the slide is looked up, and
 * the rest runs on the copy that changeSlide stores back only on success.
 */
#include "model/commands/DeleteLayers.h"

namespace qm {

QString DeleteLayers::name() const
{
    return CommandSteps::countedTitle(u"Delete", layerIDs.size(), CommandSteps::CountedNoun::Layer);
}

PresentationEditResult DeleteLayers::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (layerIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        // Checked for the whole set first, so one unknown identifier means that no layer is
        // deleted.
        if (auto exist = CommandSteps::checkLayersExist(layerIDs, slide); !exist) {
            return exist;
        }
        // Marked while the layers are still there to tell a generated one.
        for (const ModelID<Layer>& id : layerIDs) {
            LayoutEngine::markLayoutCustom(slide, id);
        }
        slide.layers.removeIf([this](const Layer& layer) { return layerIDs.contains(layer.id); });
        return {};
    });
}

} // namespace qm
