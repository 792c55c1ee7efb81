/*
 * Writes a frame and a rotation to each layer named in a hash. All the placements are checked
 * without the slide, then all the layers are checked to exist, and then the values are stored.
 */
#include "model/commands/SetLayerPlacements.h"

#include "model/commands/CommandSteps.h"

namespace qm {

SetLayerPlacements::SetLayerPlacements(
        QHash<ModelID<Layer>, LayerPlacement> values,
        ModelID<Slide> slide,
        QString name)
    : slideID(std::move(slide))
    , placements(std::move(values))
    , m_name(std::move(name))
{}

PresentationEditResult SetLayerPlacements::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (placements.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    for (const LayerPlacement& placement : placements) {
        // The empty prefix lets an error name the bare field, "frame.x" or "rotation".
        if (auto savable = CommandSteps::checkSavable(placement, {}); !savable) {
            return std::unexpected(std::move(savable.error()));
        }
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        if (auto exist = CommandSteps::checkLayersExist(placements.keys(), slide); !exist) {
            return exist;
        }
        for (auto it = placements.cbegin(); it != placements.cend(); ++it) {
            auto placed = CommandSteps::updateLayer(slide, it.key(), [&it](Layer& layer) {
                layer.frame = it.value().frame;
                // Unlike in SetLayerFrame, the rotation is not optional here. A placement meant
                // only to move a layer must carry the layer's present rotation, since one left at
                // its default of 0 would undo a turn.
                layer.rotation = it.value().rotation;
            });
            if (!placed) {
                return placed;
            }
        }
        return {};
    });
}

} // namespace qm
