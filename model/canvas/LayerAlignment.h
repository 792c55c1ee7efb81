#pragma once

#include "model/coding/JsonCoding.h"
#include "model/commands/LayerPlacement.h"
#include "model/core/ModelID.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <type_traits>

namespace qm {

struct Layer;

// Where selected layers go when they are aligned to a common edge or centre line, or
// spaced evenly. The selection is its own reference (its box for alignment, its first
// and last layer for distribution); the slide, guides and any key layer play no part.
// Unrotated frames are used. The result is applied as one SetLayerPlacements titled
// `alignName()` or `distributeName()`.
namespace LayerAlignment {

// Left, center and right move layers horizontally; top, middle and bottom vertically.
enum class Edge {
    Left,
    Center,
    Right,
    Top,
    Middle,
    Bottom,
};

enum class Axis {
    Horizontal, // along x
    Vertical,   // along y
};

constexpr std::array<Edge, 6> allEdges()
{
    return {Edge::Left, Edge::Center, Edge::Right, Edge::Top, Edge::Middle, Edge::Bottom};
}

constexpr std::array<Axis, 2> allAxes()
{
    return {Axis::Horizontal, Axis::Vertical};
}

constexpr auto rawTexts(std::type_identity<Edge>)
{
    return std::to_array<RawText<Edge>>({
            {Edge::Left, u"left"},
            {Edge::Center, u"center"},
            {Edge::Right, u"right"},
            {Edge::Top, u"top"},
            {Edge::Middle, u"middle"},
            {Edge::Bottom, u"bottom"},
    });
}

constexpr auto rawTexts(std::type_identity<Axis>)
{
    return std::to_array<RawText<Axis>>({{Axis::Horizontal, u"horizontal"}, {Axis::Vertical, u"vertical"}});
}

inline size_t qHash(Edge edge, size_t seed = 0)
{
    return ::qHash(int(edge), seed);
}

inline size_t qHash(Axis axis, size_t seed = 0)
{
    return ::qHash(int(axis), seed);
}

using Placements = QHash<ModelID<Layer>, LayerPlacement>;

// "Align Layers", "Distribute Layers".
[[nodiscard]] QString alignName();
[[nodiscard]] QString distributeName();

[[nodiscard]] inline bool canAlign(qsizetype count)
{
    return count > 1;
}

[[nodiscard]] inline bool canDistribute(qsizetype count)
{
    return count > 2;
}

// An entry for every layer, moved or not, each keeping its size and rotation; empty for
// fewer than two layers. A layer identifier given twice keeps its first placement.
[[nodiscard]] Placements align(const QList<Layer>& layers, Edge edge);

// Equal gaps between the layers in the order of their leading edges (ties in the given
// order), from the first one's leading edge to the last one's trailing edge; the gap may
// be negative. Empty for fewer than three layers.
[[nodiscard]] Placements distribute(const QList<Layer>& layers, Axis axis);

} // namespace LayerAlignment
} // namespace qm
