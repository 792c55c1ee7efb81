/*
 * Moves the selected layers as one block to a gap that is counted in the list as it stands before
 * the move. The list is split into moving and remaining layers, each in its old order, and joined
 * again around an anchor.
 */
#include "model/commands/ReorderLayers.h"

namespace qm {

QString ReorderLayers::defaultName(qsizetype count)
{
    return CommandSteps::countedTitle(u"Reorder", count, CommandSteps::CountedNoun::Layer);
}

PresentationEditResult ReorderLayers::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (layerIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        if (auto exist = CommandSteps::checkLayersExist(layerIDs, slide); !exist) {
            return exist;
        }
        const qsizetype count = slide.layers.size();
        if (index < 0 || index > count) {
            return std::unexpected(PresentationEditError::layerIndexOutOfRange(index));
        }
        QList<Layer> moving;
        QList<Layer> remaining;
        // Where the block goes: before the first unselected layer at or after the gap.
        qsizetype anchor = -1;
        for (qsizetype i = 0; i < count; ++i) {
            const Layer& layer = slide.layers.at(i);
            if (layerIDs.contains(layer.id)) {
                moving.append(layer);
            } else {
                if (anchor < 0 && i >= index) {
                    // The anchor counts positions in remaining, not in the old list. With layers A
                    // B C D, A and C selected and index 3, D sets the anchor while remaining holds
                    // only B, so it is 1 and the result is B A C D.
                    anchor = remaining.size();
                }
                remaining.append(layer);
            }
        }
        // Without an unselected layer at or after the gap, the block goes to the end of the list.
        const qsizetype at = anchor < 0 ? remaining.size() : anchor;
        QList<Layer> reordered;
        reordered.reserve(count);
        reordered.append(remaining.first(at));
        reordered.append(moving);
        reordered.append(remaining.sliced(at));
        // Leaving here keeps a reorder that moves nothing from reaching markLayoutCustom.
        if (reordered == slide.layers) {
            return {};
        }
        slide.layers = std::move(reordered);
        for (const ModelID<Layer>& id : layerIDs) {
            LayoutEngine::markLayoutCustom(slide, id);
        }
        return {};
    });
}

} // namespace qm
