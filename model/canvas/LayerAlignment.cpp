/*
 * Computes new frames for a selection of layers, either lined up on a shared edge or centre line
 * or spaced with equal gaps. Both operations work from the frames as given, change one coordinate
 * per layer, and collect results by layer identifier without touching the layers themselves. A
 * selection that is too small gives an empty result before any element is read.
 */
#include "model/canvas/LayerAlignment.h"

#include "model/layers/Layer.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qm::LayerAlignment {
namespace {

double leading(const SlideRect& frame, Axis axis)
{
    return axis == Axis::Horizontal ? frame.x : frame.y;
}

double extent(const SlideRect& frame, Axis axis)
{
    return axis == Axis::Horizontal ? frame.width : frame.height;
}

// A strict weak order even when a frame is not finite: such edges sort last. The
// placements they lead to are not finite either and SetLayerPlacements refuses them.
bool leadsBefore(double a, double b)
{
    // A plain comparison would make NaN equivalent to every number, which breaks the ordering that
    // the sort relies on. Here 5 comes before NaN, NaN never comes before 5, and two NaNs tie.
    if (std::isnan(a) || std::isnan(b)) {
        return !std::isnan(a) && std::isnan(b);
    }
    return a < b;
}

void place(Placements& placements, const Layer& layer, const SlideRect& frame)
{
    // QHash::insert replaces an existing entry, so this check is what lets the first placement of
    // a repeated identifier stand.
    if (!placements.contains(layer.id)) {
        placements.insert(layer.id, LayerPlacement{frame, layer.rotation});
    }
}

} // namespace

QString alignName()
{
    return u"Align Layers"_s;
}

QString distributeName()
{
    return u"Distribute Layers"_s;
}

Placements align(const QList<Layer>& layers, Edge edge)
{
    Placements placements;
    if (!canAlign(layers.size())) {
        return placements;
    }
    // Starting from the first layer and not from zero keeps the origin out of the box. This needs
    // the size check above.
    double minX = layers.first().frame.x;
    double minY = layers.first().frame.y;
    double maxX = layers.first().frame.maxX();
    double maxY = layers.first().frame.maxY();
    for (const Layer& layer : layers) {
        minX = std::min(minX, layer.frame.x);
        minY = std::min(minY, layer.frame.y);
        maxX = std::max(maxX, layer.frame.maxX());
        maxY = std::max(maxY, layer.frame.maxY());
    }
    const double boundsWidth = maxX - minX;
    const double boundsHeight = maxY - minY;

    placements.reserve(layers.size());
    for (const Layer& layer : layers) {
        SlideRect frame = layer.frame;
        switch (edge) {
        case Edge::Left:
            frame.x = minX;
            break;
        case Edge::Center:
            // With bounds from 100 to 500, a layer 80 wide gets x = 300 - 40 = 260.
            frame.x = (minX + boundsWidth * 0.5) - frame.width * 0.5;
            break;
        case Edge::Right:
            frame.x = maxX - frame.width;
            break;
        case Edge::Top:
            frame.y = minY;
            break;
        case Edge::Middle:
            frame.y = (minY + boundsHeight * 0.5) - frame.height * 0.5;
            break;
        case Edge::Bottom:
            frame.y = maxY - frame.height;
            break;
        }
        place(placements, layer, frame);
    }
    return placements;
}

Placements distribute(const QList<Layer>& layers, Axis axis)
{
    Placements placements;
    if (!canDistribute(layers.size())) {
        return placements;
    }
    // Sorting indices leaves the caller's list alone, and up to 32 of them need no heap
    // allocation.
    QVarLengthArray<qsizetype, 32> order;
    for (qsizetype i = 0; i < layers.size(); ++i) {
        order.append(i);
    }
    std::stable_sort(order.begin(), order.end(), [&layers, axis](qsizetype a, qsizetype b) {
        return leadsBefore(leading(layers.at(a).frame, axis), leading(layers.at(b).frame, axis));
    });

    // The last layer in that order closes the sequence, even when one before it reaches
    // further.
    const SlideRect& first = layers.at(order.front()).frame;
    const SlideRect& last = layers.at(order.back()).frame;
    const double start = leading(first, axis);
    const double end = leading(last, axis) + extent(last, axis);
    double total = 0;
    for (const Layer& layer : layers) {
        total += extent(layer.frame, axis);
    }
    // For layers at 0, 120 and 300 with widths 100, 50 and 100, the gap is (400 - 0 - 250) / 2 =
    // 75. The loop below then places them at 0, 175 and 300, so both ends stay put.
    const double gap = (end - start - total) / double(layers.size() - 1);

    placements.reserve(layers.size());
    double cursor = start;
    for (const qsizetype index : order) {
        const Layer& layer = layers.at(index);
        SlideRect frame = layer.frame;
        (axis == Axis::Horizontal ? frame.x : frame.y) = cursor;
        cursor += gap + extent(frame, axis);
        place(placements, layer, frame);
    }
    return placements;
}

} // namespace qm::LayerAlignment
