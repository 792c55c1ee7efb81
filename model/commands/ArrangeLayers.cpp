/*
 * Turns a selection of layers into one reorder command, or into nothing when no move is due. Each
 * action first maps the identifiers to ascending positions, back to front, then looks only at the
 * first or last of them to decide and to compute the target. Targets are gaps in the list as it
 * stands before the move, from 0 to the layer count.
 */
#include "model/commands/ArrangeLayers.h"

#include "model/presentation/Slide.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace qm::ArrangeLayers {

namespace {

// The back-to-front positions of the slide's layers that the set names, ascending.
QList<qsizetype> selectedPositions(const QSet<ModelID<Layer>>& layerIDs, const Slide& slide)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < slide.layers.size(); ++i) {
        if (layerIDs.contains(slide.layers.at(i).id)) {
            positions.append(i);
        }
    }
    return positions;
}

ReorderLayers reorder(const QSet<ModelID<Layer>>& layerIDs, const Slide& slide, qsizetype index, QString name)
{
    return ReorderLayers(layerIDs, slide.id, index, std::move(name));
}

} // namespace

QString bringForwardName()
{
    return u"Bring Forward"_s;
}

QString sendBackwardName()
{
    return u"Send Backward"_s;
}

QString bringToFrontName()
{
    return u"Bring to Front"_s;
}

QString sendToBackName()
{
    return u"Send to Back"_s;
}

std::optional<ReorderLayers> bringForward(const QSet<ModelID<Layer>>& layerIDs, const Slide& slide)
{
    const QList<qsizetype> positions = selectedPositions(layerIDs, slide);
    // Testing for emptiness first matters, because last() needs an element.
    if (positions.isEmpty() || positions.last() == slide.layers.size() - 1) {
        return std::nullopt;
    }
    // With the frontmost selected layer at 1 the target is gap 3, just past the layer at 2. The
    // check above keeps this within the layer count.
    return reorder(layerIDs, slide, positions.last() + 2, bringForwardName());
}

std::optional<ReorderLayers> sendBackward(const QSet<ModelID<Layer>>& layerIDs, const Slide& slide)
{
    const QList<qsizetype> positions = selectedPositions(layerIDs, slide);
    if (positions.isEmpty() || positions.first() == 0) {
        return std::nullopt;
    }
    // With the backmost selected layer at 2 the target is gap 1, just behind the layer at 1.
    return reorder(layerIDs, slide, positions.first() - 1, sendBackwardName());
}

std::optional<ReorderLayers> bringToFront(const QSet<ModelID<Layer>>& layerIDs, const Slide& slide)
{
    const QList<qsizetype> positions = selectedPositions(layerIDs, slide);
    // Ascending and distinct, so the selection is the front block exactly when its
    // backmost member stands where the block would begin.
    if (positions.isEmpty() || positions.first() == slide.layers.size() - positions.size()) {
        return std::nullopt;
    }
    return reorder(layerIDs, slide, slide.layers.size(), bringToFrontName());
}

std::optional<ReorderLayers> sendToBack(const QSet<ModelID<Layer>>& layerIDs, const Slide& slide)
{
    const QList<qsizetype> positions = selectedPositions(layerIDs, slide);
    // Of positions 0 and 1 the last equals 2 - 1, so they already fill the back; 0 and 2 leave a
    // hole and still move.
    if (positions.isEmpty() || positions.last() == positions.size() - 1) {
        return std::nullopt;
    }
    return reorder(layerIDs, slide, 0, sendToBackName());
}

bool canArrange(const QSet<ModelID<Layer>>& layerIDs, const Slide& slide)
{
    const qsizetype selected = selectedPositions(layerIDs, slide).size();
    // With every layer selected, all four actions above give nothing.
    return selected > 0 && selected < slide.layers.size();
}

} // namespace qm::ArrangeLayers
