/*
 * Corrects the offset of a dragged selection so that it lands on nearby alignments, and reports
 * the lines and spacing markers to draw. The selection's bounding box is shifted by the requested
 * offset, then each axis is handled alone: target positions are gathered from the slide, other
 * rectangles, guides, equal gaps and the grid, and the closest one in reach sets the correction.
 * Targets that the same correction also meets add their drawings. An axis names the direction of
 * the line, so a horizontal one concerns y. Coordinates that are not finite are filtered out
 * before they can become targets.
 */
#include "model/canvas/SnapSolver.h"

#include "model/content/OptionalHash.h"
#include "model/layers/Layer.h"
#include "model/presentation/ListHash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace qm::SnapSolver {
namespace {

using Axis = SlideGuide::Axis;

// Distances this close count as the same, so that arithmetic noise neither breaks a tie
// nor hides an alignment.
constexpr double kTolerance = 0.001;

// A lower rank wins when two targets are equally far away. Rank never beats distance: a grid
// position 2 points away wins over a slide edge 3 points away.
constexpr qint64 kSlideRank = 0;
constexpr qint64 kOtherRank = 1;
constexpr qint64 kGuideRank = 2;
constexpr qint64 kSpacingRank = 3;
constexpr qint64 kGridRank = 4;

// Indices into the array that values() returns, where 1 is the middle. They tie a target to one
// edge of the moved rectangle, so the two orders must stay in step.
constexpr qint64 kLeastValue = 0;
constexpr qint64 kGreatestValue = 2;

// Where a rectangle lies in one direction; a negative size collapses onto the origin.
struct Extent
{
    double least = 0;
    double greatest = 0;

    [[nodiscard]] CoordinateRange range() const { return {least, greatest}; }
};

// Measures along the direction in which a line of this axis can move: y for a horizontal line, x
// for a vertical one. A rectangle at x = 10 with width -5 gives 10 to 10 for the vertical axis.
Extent along(const SlideRect& rect, Axis axis)
{
    const double origin = axis == Axis::Horizontal ? rect.y : rect.x;
    const double size = axis == Axis::Horizontal ? rect.height : rect.width;
    return {origin, std::max(origin, origin + size)};
}

Extent across(const SlideRect& rect, Axis axis)
{
    return along(rect, SlideGuide::other(axis));
}

bool isFinite(const SlideRect& rect)
{
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width)
           && std::isfinite(rect.height);
}

// Zero is accepted, while a negative, infinite or NaN size is not.
bool isDrawableSize(double size)
{
    return std::isfinite(size) && size >= 0;
}

// Closed ranges that share at least one point overlap.
std::optional<CoordinateRange> overlap(const CoordinateRange& a, const CoordinateRange& b)
{
    const double lower = std::max(a.lower, b.lower);
    const double upper = std::min(a.upper, b.upper);
    if (lower <= upper) {
        return CoordinateRange{lower, upper};
    }
    return std::nullopt;
}

// Sums of huge coordinates can still overflow; a position that is not finite can never
// be reached and is left out.
void add(QList<Candidate>& candidates, Candidate candidate)
{
    if (std::isfinite(candidate.position)) {
        candidates.append(std::move(candidate));
    }
}

struct RowRect
{
    Extent along;
    Extent across;
};

// Adds the positions at which the moved rectangle would make two equal gaps with a pair of its
// neighbours: centred between them, after the second or before the first. Each position is for the
// moved rectangle's least edge.
void addSpacingCandidates(
        QList<Candidate>& candidates,
        Axis axis,
        const SlideRect& moved,
        const QList<SlideRect>& others)
{
    const Extent movedAlong = along(moved, axis);
    const Extent movedAcross = across(moved, axis);

    QList<RowRect> row;
    for (const SlideRect& other : others) {
        if (!isFinite(other)) {
            continue;
        }
        const Extent otherAcross = across(other, axis);
        // Strict comparisons leave out a rectangle that merely touches the moved one's row, unlike
        // overlap(), which accepts a shared end.
        if (otherAcross.least < movedAcross.greatest && movedAcross.least < otherAcross.greatest) {
            row.append({along(other, axis), otherAcross});
        }
    }
    if (row.size() < 2) {
        return;
    }
    std::stable_sort(row.begin(), row.end(), [](const RowRect& a, const RowRect& b) {
        return a.along.least < b.along.least;
    });

    // A rectangle reaching past `a` stands between `a` and every partner that starts after
    // it; so only partners starting no later than the first such rectangle (in start
    // order) count. The running greatest end finds that rectangle by bisection.
    QList<double> reach;
    // The running maximum never decreases, even where the ends themselves do, and the binary
    // search below depends on that.
    reach.reserve(row.size());
    for (const RowRect& rect : row) {
        reach.append(reach.isEmpty() ? rect.along.greatest : std::max(reach.last(), rect.along.greatest));
    }

    const double movedSize = movedAlong.greatest - movedAlong.least;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const RowRect& a = row.at(i);
        // The rectangle found may come before `a` in the row. Its start is then no later than that
        // of `a`, so every partner lies beyond the limit and the pair loop stops at once. That is
        // right, since a rectangle covers the space behind `a`.
        const auto past = std::upper_bound(reach.cbegin(), reach.cend(), a.along.greatest);
        const double limit = past == reach.cend() ? std::numeric_limits<double>::infinity()
                                                  : row.at(past - reach.cbegin()).along.least;
        // Partners starting before `a` ends leave no gap.
        const auto firstApart =
                std::partition_point(row.cbegin() + i + 1, row.cend(), [&a](const RowRect& b) {
                    return b.along.least <= a.along.greatest;
                });
        // Partners from here on start strictly after `a` ends, so the gap is positive.
        for (qsizetype j = firstApart - row.cbegin(); j < row.size(); ++j) {
            const RowRect& b = row.at(j);
            if (b.along.least > limit) {
                break; // sorted by start: every later partner has the same rectangle between
            }
            const double gap = b.along.least - a.along.greatest;
            // The marker sits where all three rectangles overlap, if they do. With the moved one
            // at 0 to 100 and `a` at 0 to 40, a `b` at 20 to 100 gives 20 to 40 and a marker at
            // 30. A `b` at 60 to 100 shares nothing with that range, so it stays 0 to 40 and the
            // marker is at 20.
            CoordinateRange cross =
                    overlap(a.across.range(), movedAcross.range()).value_or(movedAcross.range());
            if (auto narrowed = overlap(cross, b.across.range())) {
                cross = *narrowed;
            }
            const double crossPosition = cross.middle();
            const auto marker = [&](CoordinateRange first, CoordinateRange second) {
                return SpacingMarker{axis, {first, second}, crossPosition};
            };
            const CoordinateRange between{a.along.greatest, b.along.least};

            // A rectangle larger than the gap cannot be centred in it. For `a` at 0 to 100, `b` at
            // 200 to 250 and a moved size of 40, p is 100 + 60 / 2 = 130, which leaves 30 on
            // either side.
            if (movedSize <= gap) {
                const double p = a.along.greatest + (gap - movedSize) / 2;
                add(candidates,
                    {p,
                     std::nullopt,
                     marker({a.along.greatest, p}, {p + movedSize, b.along.least}),
                     kSpacingRank,
                     kLeastValue});
            }
            // The same pair has a gap of 100, so the moved rectangle would start at 350, leaving
            // 250 to 350 free.
            const double after = b.along.greatest + gap;
            add(candidates,
                {after, std::nullopt, marker(between, {b.along.greatest, after}), kSpacingRank, kLeastValue});
            // On the other side it would start at 0 - 100 - 40 = -140 and end at -100. The moved
            // size is taken off because the target is for the least edge.
            const double before = a.along.least - gap - movedSize;
            add(candidates,
                {before,
                 std::nullopt,
                 marker({before + movedSize, a.along.least}, between),
                 kSpacingRank,
                 kLeastValue});
        }
    }
}

std::array<double, 3> values(const SlideRect& rect, Axis axis)
{
    const Extent extent = along(rect, axis);
    return {extent.least, (extent.least + extent.greatest) / 2, extent.greatest};
}

// Runs one axis from gathering to choosing and adds the outcome to the shared result. With nothing
// in reach, the result keeps the requested offset for this axis and gains no drawings.
void snapAxis(Axis axis, const SlideRect& moved, const MoveRequest& request, SnapResult& result)
{
    const std::array<double, 3> movedValues = values(moved, axis);
    const QList<double> valueList(movedValues.begin(), movedValues.end());
    const std::optional<AxisSnap> axisSnap =
            snap(valueList, candidates(axis, moved, request), request.threshold);
    if (!axisSnap) {
        return;
    }
    (axis == Axis::Horizontal ? result.offset.y : result.offset.x) += axisSnap->delta;
    result.lines.append(axisSnap->lines);
    result.spacings.append(axisSnap->spacings);
}

} // namespace

// The fields are folded into one running seed, with lists and optionals going through their own
// helpers. A field added to the type has to be added here if it is to affect the hash.
size_t qHash(const MoveRequest& request, size_t seed)
{
    seed = detail::qHashList(request.moving, seed);
    seed = qHashMulti(seed, request.offset);
    seed = detail::qHashList(request.others, seed);
    seed = qHashMulti(seed, request.slideSize);
    seed = detail::qHashList(request.guides, seed);
    seed = detail::qHashOptional(request.gridSpacing, seed);
    return qHashMulti(seed, request.threshold);
}

size_t qHash(const Candidate& candidate, size_t seed)
{
    seed = qHashMulti(seed, candidate.position);
    seed = detail::qHashOptional(candidate.line, seed);
    seed = detail::qHashOptional(candidate.spacing, seed);
    seed = qHashMulti(seed, candidate.rank);
    return detail::qHashOptional(candidate.valueIndex, seed);
}

size_t qHash(const AxisSnap& snap, size_t seed)
{
    seed = qHashMulti(seed, snap.delta);
    seed = detail::qHashList(snap.lines, seed);
    return detail::qHashList(snap.spacings, seed);
}

SnapResult solveMove(const MoveRequest& request)
{
    SnapResult result{request.offset, {}, {}};
    const std::optional<SlideRect> box = unionOf(request.moving);
    // The negated comparison also turns away a NaN threshold. Zero is allowed and still catches
    // alignments within the tolerance.
    if (!box || !(request.threshold >= 0)) {
        return result;
    }
    // Both axes start from the same moved rectangle: the second pass does not see the
    // first one's correction.
    const SlideRect moved{box->x + request.offset.x, box->y + request.offset.y, box->width, box->height};
    snapAxis(Axis::Horizontal, moved, request, result);
    snapAxis(Axis::Vertical, moved, request, result);
    return result;
}

QList<Candidate> candidates(Axis axis, const SlideRect& moved, const MoveRequest& request)
{
    QList<Candidate> result;
    if (!isFinite(moved)) {
        return result;
    }
    const Extent movedAlong = along(moved, axis);
    const Extent movedAcross = across(moved, axis);
    const double slideAlong = axis == Axis::Horizontal ? request.slideSize.height : request.slideSize.width;
    const double slideAcross = axis == Axis::Horizontal ? request.slideSize.width : request.slideSize.height;
    const bool slideSpans = isDrawableSize(slideAcross);
    // Counts three slide positions, three per rectangle, one per guide and two for the grid.
    // Spacing targets come on top, up to three per pair, so the list may still grow.
    result.reserve(3 + 3 * request.others.size() + request.guides.size() + 2);

    if (slideSpans && isDrawableSize(slideAlong)) {
        for (const double position : {0.0, slideAlong / 2, slideAlong}) {
            add(result, {position, SnapLine{axis, position, {0, slideAcross}}, std::nullopt, kSlideRank, {}});
        }
    }

    for (const SlideRect& other : request.others) {
        if (!isFinite(other)) {
            continue;
        }
        const Extent otherAlong = along(other, axis);
        const Extent otherAcross = across(other, axis);
        // The line covers both rectangles and whatever lies between them, so it visibly joins the
        // two. The moved one is measured before any snapping.
        const CoordinateRange span{
                std::min(otherAcross.least, movedAcross.least),
                std::max(otherAcross.greatest, movedAcross.greatest)};
        for (const double position :
             {otherAlong.least, (otherAlong.least + otherAlong.greatest) / 2, otherAlong.greatest}) {
            add(result, {position, SnapLine{axis, position, span}, std::nullopt, kOtherRank, {}});
        }
    }

    // Guide lines are drawn across the whole slide, so they need a usable size in that direction
    // only. The slide's own lines need both.
    if (slideSpans) {
        for (const SlideGuide& guide : request.guides) {
            if (guide.axis == axis) {
                add(result,
                    {guide.position,
                     SnapLine{axis, guide.position, {0, slideAcross}},
                     std::nullopt,
                     kGuideRank,
                     {}});
            }
        }
    }

    addSpacingCandidates(result, axis, moved, request.others);

    // The comparison keeps zero out of the divisions and rejects NaN. With a pitch of 40, edges at
    // 917.3 and 1077.3 get the targets 920 and 1080. Each is tied to its own edge, so the middle
    // never snaps to the grid.
    if (request.gridSpacing && *request.gridSpacing > 0) {
        const double pitch = *request.gridSpacing;
        // std::round takes halves away from zero.
        add(result,
            {pitch * std::round(movedAlong.least / pitch),
             std::nullopt,
             std::nullopt,
             kGridRank,
             kLeastValue});
        add(result,
            {pitch * std::round(movedAlong.greatest / pitch),
             std::nullopt,
             std::nullopt,
             kGridRank,
             kGreatestValue});
    }
    return result;
}

// Works in two passes: the first finds the best correction, the second collects everything that
// this correction lines up. They are separate because the winner is known only after all targets
// have been compared.
std::optional<AxisSnap> snap(const QList<double>& values, const QList<Candidate>& targets, double threshold)
{
    std::optional<double> best;
    qint64 bestRank = 0;
    for (const Candidate& candidate : targets) {
        for (qsizetype index = 0; index < values.size(); ++index) {
            if (!candidate.appliesTo(index)) {
                continue;
            }
            const double d = candidate.position - values.at(index);
            // Written so that a distance or threshold that is not a number never reaches.
            if (!(std::abs(d) <= threshold + kTolerance)) {
                continue;
            }
            // A target wins by being closer by more than the tolerance, or by a lower rank at the
            // same distance. When both are equal the earlier one stays, so the order in which
            // targets were added matters.
            if (!best || std::abs(d) < std::abs(*best) - kTolerance
                || (std::abs(std::abs(d) - std::abs(*best)) <= kTolerance && candidate.rank < bestRank)) {
                best = d;
                bestRank = candidate.rank;
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }

    AxisSnap result{*best, {}, {}};
    for (const Candidate& candidate : targets) {
        for (qsizetype index = 0; index < values.size(); ++index) {
            // Compares signed distances. If the correction is 3, a target at -3 is just as near
            // but would not be met, so its line is not drawn.
            if (!candidate.appliesTo(index)
                || !(std::abs(candidate.position - values.at(index) - *best) <= kTolerance)) {
                continue;
            }
            // Two rectangles can give equal lines, for instance when their edges and spans match.
            // The check draws such a line once.
            if (candidate.line && !result.lines.contains(*candidate.line)) {
                result.lines.append(*candidate.line);
            }
            if (candidate.spacing && !result.spacings.contains(*candidate.spacing)) {
                result.spacings.append(*candidate.spacing);
            }
            // One matching value is enough, as the candidate has the same line and marker
            // whichever value meets it.
            break;
        }
    }
    return result;
}

// An empty list has no box, which makes solveMove return the offset as requested.
std::optional<SlideRect> unionOf(const QList<SlideRect>& rects)
{
    if (rects.isEmpty()) {
        return std::nullopt;
    }
    const SlideRect& first = rects.first();
    double minX = first.x;
    double minY = first.y;
    double maxX = first.maxX();
    double maxY = first.maxY();
    for (const SlideRect& rect : rects) {
        minX = std::min(minX, rect.x);
        minY = std::min(minY, rect.y);
        maxX = std::max(maxX, rect.maxX());
        maxY = std::max(maxY, rect.maxY());
    }
    return SlideRect{minX, minY, maxX - minX, maxY - minY};
}

SlideRect bounds(const Layer& layer)
{
    return bounds(layer.frame, layer.rotation);
}

// Gives the upright box around a rectangle turned about its centre. Full turns return the input
// itself, which spares unrotated layers the rounding of sine and cosine.
SlideRect bounds(const SlideRect& rect, double rotationDegrees)
{
    if (!isFinite(rect) || !std::isfinite(rotationDegrees) || std::fmod(rotationDegrees, 360.0) == 0) {
        return rect;
    }
    const double theta = rotationDegrees * std::numbers::pi / 180;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double cx = rect.x + rect.width / 2;
    const double cy = rect.y + rect.height / 2;
    const std::array<std::array<double, 2>, 4> corners{{
            {rect.x, rect.y},
            {rect.maxX(), rect.y},
            {rect.x, rect.maxY()},
            {rect.maxX(), rect.maxY()},
    }};
    // The infinities make the first corner replace all four limits.
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const auto& [px, py] : corners) {
        // Each corner is turned relative to the centre. A rectangle of 200 by 100 at the origin,
        // turned by 90 degrees, ends up at x 50 to 150 and y -50 to 150, apart from rounding.
        const double x = cx + (px - cx) * c - (py - cy) * s;
        const double y = cy + (px - cx) * s + (py - cy) * c;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace qm::SnapSolver
