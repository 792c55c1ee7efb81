#pragma once

#include "model/canvas/SlideOffset.h"
#include "model/canvas/SnapLine.h"
#include "model/canvas/SnapResult.h"
#include "model/canvas/SpacingMarker.h"
#include "model/core/SlideRect.h"
#include "model/core/SlideSize.h"
#include "model/layers/SlideGuide.h"

#include <QList>
#include <QtGlobal>

#include <optional>

namespace qm {

struct Layer;

// Magnetic moves of layers on the design canvas. The solver knows rectangles only: the
// caller decides what moves and what stays, turns rotated layers into their boxes with
// `bounds`, and gives its tolerance in design points. Everything here is pure.
//
// Coordinates are expected to be finite and the slide size not negative; a source of
// candidates that is not (a rectangle, a guide or a slide size that is not a finite
// number, a negative slide size) offers nothing rather than lines that cannot be drawn.
namespace SnapSolver {

struct MoveRequest
{
    QList<SlideRect> moving; // before the offset
    SlideOffset offset;      // as the pointer proposes it
    QList<SlideRect> others;
    SlideSize slideSize;
    QList<SlideGuide> guides;
    std::optional<double> gridSpacing; // absent: no grid
    double threshold = 0;              // design points

    friend bool operator==(const MoveRequest&, const MoveRequest&) = default;
};

[[nodiscard]] size_t qHash(const MoveRequest& request, size_t seed = 0);

// One position on one axis that a value of the moved rectangle may take. The value
// index picks which value: 0 the least edge, 1 the centre, 2 the greatest edge; absent,
// any of them.
struct Candidate
{
    double position = 0;
    std::optional<SnapLine> line;
    std::optional<SpacingMarker> spacing;
    qint64 rank = 0; // lower wins among equal distances
    std::optional<qint64> valueIndex;

    [[nodiscard]] bool appliesTo(qint64 index) const { return !valueIndex || *valueIndex == index; }

    friend bool operator==(const Candidate&, const Candidate&) = default;
};

[[nodiscard]] size_t qHash(const Candidate& candidate, size_t seed = 0);

// The correction on one axis and what it lines up with.
struct AxisSnap
{
    double delta = 0;
    QList<SnapLine> lines;
    QList<SpacingMarker> spacings;

    friend bool operator==(const AxisSnap&, const AxisSnap&) = default;
};

[[nodiscard]] size_t qHash(const AxisSnap& snap, size_t seed = 0);

// The request's offset corrected on both axes, horizontal lines (y) first. Nothing to
// move, or a threshold that is negative or not a number, leaves the offset as proposed.
[[nodiscard]] SnapResult solveMove(const MoveRequest& request);

// Every position `moved` may snap to along `axis`, in this order: the slide's edges and
// centre (rank 0), the others' edges and centres (1), the guides of the axis (2), equal
// spacing between two others in the moved rectangle's row (3), the grid (4).
[[nodiscard]] QList<Candidate> candidates(
        SlideGuide::Axis axis,
        const SlideRect& moved,
        const MoveRequest& request);

// The nearest candidate within the threshold; distances within 0.001 of each other count
// as equal and the lower rank then wins, then the earlier candidate. Every candidate the
// chosen correction also meets is drawn.
[[nodiscard]] std::optional<AxisSnap> snap(
        const QList<double>& values,
        const QList<Candidate>& targets,
        double threshold);

// The box around all rectangles; absent for none (`union` is a keyword).
[[nodiscard]] std::optional<SlideRect> unionOf(const QList<SlideRect>& rects);

// The axis-aligned box of the layer's frame turned by its rotation.
[[nodiscard]] SlideRect bounds(const Layer& layer);
// The axis-aligned box of `rect` turned about its centre. A rotation that is a whole
// number of turns, or a rectangle or rotation that is not finite, leaves the rectangle
// as it is.
[[nodiscard]] SlideRect bounds(const SlideRect& rect, double rotationDegrees);

} // namespace SnapSolver
} // namespace qm
