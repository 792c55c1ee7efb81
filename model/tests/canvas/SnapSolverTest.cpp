/*
 * Tests how a dragged rectangle is pulled onto nearby positions and which lines and spacing
 * markers are shown for it. The pieces come first: the box of turned rectangles, the candidates
 * offered along one axis, and the choice of the nearest; solveMove is then tested as a whole, from
 * request to corrected offset. An axis names the direction of the line, so Horizontal candidates
 * are y positions and correct y, while Vertical ones correct x. Candidates carry a rank, lower
 * being preferred on a tie: 0 slide, 1 other rectangles, 2 guides, 3 equal spacing, 4 grid.
 */
#include "model/canvas/SnapSolver.h"

#include "model/layers/Layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace qm {
namespace {

using namespace SnapSolver;
using Axis = SlideGuide::Axis;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr SlideSize kCanvas{1920, 1080};

SlideGuide guide(Axis axis, double position)
{
    return SlideGuide{ModelID<SlideGuide>::generate(), axis, position};
}

// Builds a request with a reach of 6 on the shared canvas. The offset keeps its default, and the
// tests that read the resulting offset as the bare correction need that to be zero; those wanting
// another offset, reach or slide size set it afterwards.
MoveRequest request(
        QList<SlideRect> moving,
        QList<SlideRect> others = {},
        QList<SlideGuide> guides = {},
        std::optional<double> gridSpacing = std::nullopt)
{
    MoveRequest r;
    r.moving = std::move(moving);
    r.others = std::move(others);
    r.slideSize = kCanvas;
    r.guides = std::move(guides);
    r.gridSpacing = gridSpacing;
    r.threshold = 6;
    return r;
}

// The span of a vertical line runs along y, and that of a horizontal one along x. Lines compare
// equal only if their spans match too, so the tables state the exact extent.
SnapLine vertical(double x, double fromY, double toY)
{
    return {Axis::Vertical, x, {fromY, toY}};
}

SnapLine horizontal(double y, double fromX, double toX)
{
    return {Axis::Horizontal, y, {fromX, toX}};
}

// Spells out lines for failure messages, so that a mismatch shows position and span.
std::string describe(const QList<SnapLine>& lines)
{
    std::string text;
    for (const SnapLine& line : lines) {
        text += (line.axis == Axis::Horizontal ? "H " : "V ") + std::to_string(line.position) + " ["
                + std::to_string(line.span.lower) + ", " + std::to_string(line.span.upper) + "] ";
    }
    return text;
}

TEST(SnapSolverTest, UnionOfRectangles)
{
    EXPECT_EQ(unionOf({}), std::nullopt);
    EXPECT_EQ(unionOf({SlideRect{10, 20, 30, 40}}), (SlideRect{10, 20, 30, 40}));
    // The sides come from different rectangles: x 20...520 from the second, the top at 10 from the
    // third and the bottom at 305 from the second, giving a height of 295.
    EXPECT_EQ(
            unionOf({SlideRect{100, 50, 10, 10}, SlideRect{20, 300, 500, 5}, SlideRect{40, 10, 10, 10}}),
            (SlideRect{20, 10, 500, 295}));
}

TEST(SnapSolverTest, BoundsOfTurnedRectangles)
{
    const double diagonal = 100 * std::sqrt(2.0);
    // Turning is about the centre. A 100 by 20 rectangle at the origin has its centre at (50, 10);
    // a quarter turn swaps the sides, so the box starts at 50 - 10 = 40 and 10 - 50 = -40. Where
    // the rotation or the frame is not finite, the rectangle is expected back unturned.
    const struct
    {
        const char* name;
        SlideRect rect;
        double rotation;
        SlideRect expected;
    } cases[] = {
            {"no turn", {10, 20, 100, 20}, 0, {10, 20, 100, 20}},
            {"a whole turn", {10, 20, 100, 20}, 360, {10, 20, 100, 20}},
            {"two turns back", {10, 20, 100, 20}, -720, {10, 20, 100, 20}},
            {"a quarter turn", {0, 0, 100, 20}, 90, {40, -40, 20, 100}},
            {"a quarter turn back", {0, 0, 100, 20}, -90, {40, -40, 20, 100}},
            {"a half turn", {0, 0, 100, 20}, 180, {0, 0, 100, 20}},
            {"an eighth turn",
             {0, 0, 100, 100},
             45,
             {50 - diagonal / 2, 50 - diagonal / 2, diagonal, diagonal}},
            {"a rotation that is not a number", {1, 2, 3, 4}, kNaN, {1, 2, 3, 4}},
            {"an infinite rotation", {1, 2, 3, 4}, kInfinity, {1, 2, 3, 4}},
            {"a frame that is not finite", {kNaN, 2, 3, 4}, 30, {kNaN, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SlideRect box = bounds(c.rect, c.rotation);
        for (const auto& [actual, expected] :
             {std::pair{box.x, c.expected.x},
              {box.y, c.expected.y},
              {box.width, c.expected.width},
              {box.height, c.expected.height}}) {
            // NaN is unequal to everything including itself, so a near comparison could not pass
            // here.
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(actual));
            } else {
                EXPECT_NEAR(actual, expected, 1e-9);
            }
        }
    }
    // A whole number of turns gives the very rectangle, not a rounded copy of it.
    EXPECT_EQ(bounds(SlideRect{0.1, 0.2, 0.3, 0.7}, -360), (SlideRect{0.1, 0.2, 0.3, 0.7}));

    // The overload for a layer must use both its frame and its rotation, with the same result as
    // the quarter turn above.
    Layer layer;
    layer.frame = SlideRect{0, 0, 100, 20};
    layer.rotation = 90;
    const SlideRect box = bounds(layer);
    EXPECT_NEAR(box.x, 40, 1e-9);
    EXPECT_NEAR(box.y, -40, 1e-9);
    EXPECT_NEAR(box.width, 20, 1e-9);
    EXPECT_NEAR(box.height, 100, 1e-9);
}

TEST(SnapSolverTest, NothingToSolveLeavesTheOffset)
{
    const struct
    {
        const char* name;
        QList<SlideRect> moving;
        double threshold;
    } cases[] = {
            {"no moving rectangles", {}, 6},
            {"a negative threshold", {{2, 2, 100, 100}}, -1},
            {"a threshold that is not a number", {{2, 2, 100, 100}}, kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The guide, the other rectangle and the grid all lie close to the moved rectangle, so
        // with an ordinary reach the last two cases would snap. The odd offset shows that it is
        // handed back exactly, neither reset to zero nor rounded.
        MoveRequest r = request(c.moving, {{0, 0, 100, 100}}, {guide(Axis::Vertical, 0)}, 10);
        r.offset = {1.5, -2.5};
        r.threshold = c.threshold;
        const SnapResult result = solveMove(r);
        EXPECT_EQ(result, (SnapResult{{1.5, -2.5}, {}, {}}));
        EXPECT_FALSE(result.isSnapped());
    }
}

// Every source in its place: the slide, each other rectangle, the guides of the axis,
// equal spacing per pair (centred, after, before) and the grid.
TEST(SnapSolverTest, CandidatesComeInSourceOrder)
{
    const SlideRect moved{100, 112.5, 200, 100}; // x 100...300, y 112.5...212.5
    const MoveRequest r =
            request({moved},
                    {
                            {150, 0, 100, 20},   // y 0...20, in the row (x overlaps)
                            {200, 500, 200, 40}, // y 500...540, in the row
                            {1000, 300, 50, 50}, // outside the row
                    },
                    {guide(Axis::Horizontal, 300), guide(Axis::Vertical, 700)},
                    25);
    // 225 is the middle of x 200...250, the stretch shared by the moved rectangle (100...300) and
    // both neighbours (150...250 and 200...400).
    const auto spacing = [](CoordinateRange first, CoordinateRange second) {
        return SpacingMarker{Axis::Horizontal, {first, second}, 225};
    };
    // The fields are position, line, spacing marker, rank and value index. An empty index lets any
    // of the moved values meet the position; 0 ties it to the least edge and 2 to the greatest.
    // Lines from other rectangles span both extents, as 100...400 for the second. For the spacing,
    // centred is 20 + (480 - 100) / 2 = 210, after is 540 + 480 = 1020, and before is 0 - 480 -
    // 100 = -580. The vertical guide at 700 must not appear.
    const QList<Candidate> expected = {
            {0, horizontal(0, 0, 1920), {}, 0, {}},
            {540, horizontal(540, 0, 1920), {}, 0, {}},
            {1080, horizontal(1080, 0, 1920), {}, 0, {}},
            {0, horizontal(0, 100, 300), {}, 1, {}},
            {10, horizontal(10, 100, 300), {}, 1, {}},
            {20, horizontal(20, 100, 300), {}, 1, {}},
            {500, horizontal(500, 100, 400), {}, 1, {}},
            {520, horizontal(520, 100, 400), {}, 1, {}},
            {540, horizontal(540, 100, 400), {}, 1, {}},
            {300, horizontal(300, 100, 1050), {}, 1, {}},
            {325, horizontal(325, 100, 1050), {}, 1, {}},
            {350, horizontal(350, 100, 1050), {}, 1, {}},
            {300, horizontal(300, 0, 1920), {}, 2, {}},
            // gap 480, moved height 100
            {210, {}, spacing({20, 210}, {310, 500}), 3, 0},
            {1020, {}, spacing({20, 500}, {540, 1020}), 3, 0},
            {-580, {}, spacing({-480, 0}, {20, 500}), 3, 0},
            // 112.5 / 25 and 212.5 / 25 round away from zero
            {125, {}, {}, 4, 0},
            {225, {}, {}, 4, 2},
    };
    const QList<Candidate> actual = candidates(Axis::Horizontal, moved, r);
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The index is traced so that a failure names the entry in the list, which is also its
        // place in the source order.
        SCOPED_TRACE(i);
        EXPECT_EQ(actual.at(i), expected.at(i));
    }
}

TEST(SnapSolverTest, VerticalCandidatesUseTheSlideWidthAndTheirOwnGuides)
{
    const SlideRect moved{100, 100, 50, 50};
    const MoveRequest r =
            request({moved},
                    {},
                    {guide(Axis::Horizontal, 300), guide(Axis::Vertical, 700), guide(Axis::Vertical, 20)});
    // The slide offers both edges and the middle of its width, with lines running over its height.
    // Guides keep the order in which they were given, so 700 comes before 20, and the horizontal
    // one is left out.
    const QList<Candidate> expected = {
            {0, vertical(0, 0, 1080), {}, 0, {}},
            {960, vertical(960, 0, 1080), {}, 0, {}},
            {1920, vertical(1920, 0, 1080), {}, 0, {}},
            {700, vertical(700, 0, 1080), {}, 2, {}},
            {20, vertical(20, 0, 1080), {}, 2, {}},
    };
    EXPECT_EQ(candidates(Axis::Vertical, moved, r), expected);
}

TEST(SnapSolverTest, GridCandidatesRoundHalvesAwayFromZero)
{
    // Each edge is rounded on its own, so the two results need not be the moved size apart: 103 /
    // 25 = 4.12 gives 100, and 187 / 25 = 7.48 gives 175, for a height of 84. A half goes away
    // from zero: 12.5 becomes 25 and -37.5 becomes -50. A pitch that is missing, zero, negative or
    // NaN offers nothing.
    const struct
    {
        const char* name;
        SlideRect moved;
        std::optional<double> grid;
        QList<double> expected; // least edge's position, then greatest edge's
    } cases[] = {
            {"nearest lines", {0, 103, 10, 84}, 25, {100, 175}},
            {"halves upwards", {0, 12.5, 10, 25}, 25, {25, 50}},
            {"halves below zero downwards", {0, -37.5, 10, 25}, 25, {-50, -25}},
            {"no grid", {0, 103, 10, 84}, std::nullopt, {}},
            {"a zero pitch", {0, 103, 10, 84}, 0, {}},
            {"a negative pitch", {0, 103, 10, 84}, -25, {}},
            {"a pitch that is not a number", {0, 103, 10, 84}, kNaN, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<double> grid;
        for (const Candidate& candidate :
             candidates(Axis::Horizontal, c.moved, request({c.moved}, {}, {}, c.grid))) {
            // The slide's own candidates are in the list as well, so the grid's are picked out by
            // rank.
            if (candidate.rank == 4) {
                grid.append(candidate.position);
            }
        }
        EXPECT_EQ(grid, c.expected);
    }
}

// The choice among the candidates within reach, for a moved rectangle whose values are
// 100 (least edge), 150 (centre) and 200 (greatest edge).
TEST(SnapSolverTest, NearestCandidateWinsAndRankBreaksTies)
{
    // Leaves out line and marker, since the choice depends on position, rank and value index
    // alone.
    const auto at = [](double position, qint64 rank, std::optional<qint64> valueIndex = std::nullopt) {
        return Candidate{position, std::nullopt, std::nullopt, rank, valueIndex};
    };
    // The delta is the candidate's position less the moved value it meets. In "nearer wins" 97 is
    // 3 below 100 and 201 is 1 above 200, so the result is 1 despite the higher rank. A tolerance
    // of 0.001 applies both to ties and to the reach: 106.0009 is still taken with a threshold of
    // 6, 106.0011 is not. In "lower value index first" 125 lies 25 from both 100 and 150, and the
    // least edge wins, giving +25 rather than -25.
    const struct
    {
        const char* name;
        QList<Candidate> candidates;
        double threshold;
        std::optional<double> delta;
    } cases[] = {
            {"nothing offered", {}, 6, std::nullopt},
            {"nearer wins over earlier", {at(97, 0), at(201, 4)}, 6, 1},
            {"lower rank wins at equal distance", {at(98, 1), at(202, 0)}, 6, 2},
            {"distances within 0.001 are equal", {at(98, 1), at(202.0008, 0)}, 6, 202.0008 - 200},
            {"a difference of 0.002 is no tie", {at(98, 1), at(202.002, 0)}, 6, -2},
            {"earlier stays at equal rank", {at(98, 2), at(202, 2)}, 6, -2},
            {"higher rank later loses", {at(98, 2), at(202, 3)}, 6, -2},
            {"lower value index first", {at(125, 1)}, 30, 25},
            {"beyond reach", {at(106.0011, 0)}, 6, std::nullopt},
            {"within 0.001 of the threshold", {at(106.0009, 0)}, 6, 106.0009 - 100},
            {"zero threshold still takes 0.001", {at(100.0005, 1)}, 0, 100.0005 - 100},
            {"value index picks the edge", {at(151, 3, 0), at(199, 4, 2)}, 6, -1},
            {"value index past the values", {at(100, 0, 3)}, 6, std::nullopt},
            {"not a number offered", {at(kNaN, 0), at(103, 1)}, 6, 3},
            {"threshold not a number", {at(100, 0)}, kNaN, std::nullopt},
            {"infinite threshold takes the nearest", {at(900, 0), at(-700, 0)}, kInfinity, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the values matters, because a candidate's value index counts into this
        // list. Index 0 restricts 151 to the value 100, which puts it 51 away and out of reach,
        // although 150 is 1 away.
        const std::optional<AxisSnap> result = snap({100, 150, 200}, c.candidates, c.threshold);
        ASSERT_EQ(result.has_value(), c.delta.has_value());
        if (result) {
            EXPECT_DOUBLE_EQ(result->delta, *c.delta);
        }
    }
}

// The scenario of a rectangle near both a slide edge and another layer's edge, along x.
TEST(SnapSolverTest, SlideEdgeAndLayerEdge)
{
    const SlideRect moving{2, 500, 100, 100}; // x 2...102
    const SnapLine slideEdge = vertical(0, 0, 1080);
    // The slide edge always asks for -2. With the other layer at 100 the right edge, 102, needs -2
    // as well, so one correction meets both. At 104 it would need +2, a tie that the slide's lower
    // rank wins. At 103 it needs +1, which is nearer, and the slide edge is then no longer met or
    // drawn.
    const struct
    {
        const char* name;
        double otherX;
        double expectedX;
        QList<SnapLine> lines;
    } cases[] = {
            {"both 2 points away the same way: both drawn", 100, -2, {slideEdge, vertical(100, 500, 850)}},
            {"both 2 points away opposite ways: the slide wins", 104, -2, {slideEdge}},
            {"the layer 1 point away wins", 103, 1, {vertical(103, 500, 850)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SnapResult result = solveMove(request({moving}, {{c.otherX, 800, 50, 50}}));
        EXPECT_EQ(result.offset, (SlideOffset{c.expectedX, 0}));
        EXPECT_EQ(result.lines, c.lines) << describe(result.lines);
        EXPECT_TRUE(result.spacings.isEmpty());
        EXPECT_TRUE(result.isSnapped());
    }
}

// After the correction is chosen, everything the moved rectangle now meets is drawn,
// whatever its rank and however far it was before: guides and layers at the same place
// both, equal lines once.
TEST(SnapSolverTest, DrawsEveryAlignmentTheCorrectionMakes)
{
    // Along x the left edge is 3 short of 100 and the right edge 3 short of 200; along y the
    // centre, 537, is 3 short of 540. A correction of 3 on both axes therefore meets all of them
    // at once.
    const SlideRect moving{97, 487, 100, 100}; // x 97...197, y 487...587
    const MoveRequest r =
            request({moving},
                    {{100, 800, 150, 50}, {100, 800, 150, 50}, {200, 0, 10, 10}},
                    {guide(Axis::Vertical, 100), guide(Axis::Horizontal, 540)});
    const SnapResult result = solveMove(r);
    EXPECT_EQ(result.offset, (SlideOffset{3, 3}));
    // Horizontal lines come first, then vertical ones by source. Position 100 appears twice
    // because the layers' line and the guide's have different spans. The spans start at 487 and
    // end at 587, the extent before the vertical correction.
    const QList<SnapLine> expected = {
            horizontal(540, 0, 1920), // the slide's centre and the guide, once
            vertical(100, 487, 850),  // the two equal layers, once
            vertical(200, 0, 587),    // met by the right edge
            vertical(100, 0, 1080),   // the guide beside the layers' line
    };
    EXPECT_EQ(result.lines, expected) << describe(result.lines);
}

// The vertical pass starts from the rectangle as the pointer placed it: the horizontal
// correction does not reach the across extent of its lines.
TEST(SnapSolverTest, AxesAreSolvedFromTheSameRectangle)
{
    // The guide pulls y from 102 to 100, while x already stands exactly on the other rectangle and
    // needs no correction. Its three lines are drawn all the same, and their spans start at 102
    // rather than 100.
    MoveRequest r = request({{400, 90, 100, 100}}, {{500, 300, 100, 100}}, {guide(Axis::Horizontal, 100)});
    r.offset = {100, 12}; // moved to x 500, y 102...202
    const SnapResult result = solveMove(r);
    EXPECT_EQ(result.offset, (SlideOffset{100, 10}));
    const QList<SnapLine> expected = {
            horizontal(100, 0, 1920),
            vertical(500, 102, 400),
            vertical(550, 102, 400),
            vertical(600, 102, 400),
    };
    EXPECT_EQ(result.lines, expected) << describe(result.lines);
}

TEST(SnapSolverTest, GridMovesWithoutDrawing)
{
    // With a pitch of 50, 303 goes to 300 and 203 to 200. The right and bottom edges ask for the
    // same -3, so the choice of edge makes no difference here.
    const struct
    {
        const char* name;
        std::optional<double> grid;
        SlideOffset expected;
    } cases[] = {
            {"on the grid", 50, {-3, -3}},
            {"no grid", std::nullopt, {0, 0}},
            {"zero pitch", 0, {0, 0}},
            {"negative pitch", -50, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SnapResult result = solveMove(request({{303, 203, 100, 100}}, {}, {}, c.grid));
        EXPECT_EQ(result.offset, c.expected);
        EXPECT_TRUE(result.lines.isEmpty());
        // False even where the grid changed the offset: isSnapped() speaks of what is drawn, so it
        // cannot be used to tell whether the rectangle was moved.
        EXPECT_FALSE(result.isSnapped());
    }
}

// Equal spacing along x among others in the moved rectangle's row (y 520...620).
TEST(SnapSolverTest, EqualSpacingInTheRow)
{
    // 570 is the middle of the moved rectangle's y 520...620, which lies wholly within the
    // neighbours the markers belong to.
    const auto marker = [](CoordinateRange first, CoordinateRange second) {
        return SpacingMarker{Axis::Vertical, {first, second}, 570};
    };
    const SlideRect left{0, 400, 100, 400};
    const SlideRect right{300, 450, 100, 300};
    // Between left and right the gap is 200, so a 100 wide rectangle is centred at 100 + 50 = 150.
    // After the second it stands at 400 + 200 = 600, and before the first, with neighbours at 500
    // and 800, at 500 - 200 - 100 = 200. A neighbour starting at y 620 merely touches the row's
    // end and does not count as being in it.
    const struct
    {
        const char* name;
        QList<SlideRect> others;
        double movingX;
        double expectedX;
        QList<SpacingMarker> spacings;
    } cases[] = {
            {"centred between two", {left, right}, 148, 2, {marker({100, 150}, {250, 300})}},
            {"given in either order", {right, left}, 148, 2, {marker({100, 150}, {250, 300})}},
            {"after the second", {left, right}, 598, 2, {marker({100, 300}, {400, 600})}},
            {"before the first",
             {{500, 400, 100, 400}, {800, 450, 100, 300}},
             203,
             -3,
             {marker({300, 500}, {600, 800})}},
            {"one neighbour only", {left}, 148, 0, {}},
            {"touching neighbours", {left, {100, 450, 100, 300}}, 398, 0, {}},
            {"overlapping neighbours", {{0, 400, 150, 400}, {100, 450, 150, 300}}, 398, 0, {}},
            {"a neighbour outside the row", {left, {300, 620, 100, 300}}, 148, 0, {}},
            // the pair around the middle rectangle is skipped; its own edge is in reach
            {"a rectangle between", {left, {150, 450, 50, 300}, right}, 148, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SnapResult result = solveMove(request({{c.movingX, 520, 100, 100}}, c.others));
        EXPECT_EQ(result.offset, (SlideOffset{c.expectedX, 0}));
        // In the last case the offset is 2 as well, but it comes from the edge at 150. The empty
        // list of markers is what shows that the outer pair was not used.
        EXPECT_EQ(result.spacings, c.spacings);
    }
}

// The marker is drawn where the moved rectangle and both neighbours overlap across,
// falling back to what overlaps when one neighbour is beside the others.
TEST(SnapSolverTest, SpacingMarkerCrossPosition)
{
    // The moved rectangle covers y 520...620. In the first case all three share 560...620, whose
    // middle is 590. In the second it shares 520...550 with the first neighbour, and the other
    // begins at 580, so the middle of that part, 535, is kept.
    const struct
    {
        const char* name;
        SlideRect a;
        SlideRect b;
        double crossPosition;
    } cases[] = {
            {"all three overlap", {0, 500, 100, 200}, {300, 560, 100, 200}, 590},
            {"the second beside the first's overlap", {0, 400, 100, 150}, {300, 580, 100, 100}, 535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SnapResult result = solveMove(request({{148, 520, 100, 100}}, {c.a, c.b}));
        ASSERT_EQ(result.spacings.size(), 1);
        EXPECT_EQ(result.spacings.first().crossPosition, c.crossPosition);
    }
}

TEST(SnapSolverTest, ZeroSizeAndTurnedRectangles)
{
    Layer turned;
    turned.frame = SlideRect{500, 500, 100, 20};
    turned.rotation = 90; // its box is x 540...560
    // For a point, both edges and the centre coincide, and a zero-size neighbour offers the same
    // position three times; either way one line must remain. The turned layer is met at 540 by the
    // right edge, 533 + 4 = 537, hence 3.
    const struct
    {
        const char* name;
        SlideRect moving;
        QList<SlideRect> others;
        SlideOffset expected;
        QList<SnapLine> lines; // empty: one line, where turning leaves no exact position
    } cases[] = {
            {"a point snaps once", {497, 300, 0, 0}, {{500, 800, 50, 50}}, {3, 0}, {vertical(500, 300, 850)}},
            {"a zero-size other is one line",
             {697, 300, 20, 20},
             {{700, 700, 0, 0}},
             {3, 0},
             {vertical(700, 300, 700)}},
            {"a turned layer by its box", {533, 300, 4, 4}, {bounds(turned)}, {3, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SnapResult result = solveMove(request({c.moving}, c.others));
        // Near rather than equal, because the box of the turned layer comes from sine and cosine.
        // The offset along y takes no part in that and must be exactly zero.
        EXPECT_NEAR(result.offset.x, c.expected.x, 1e-9);
        EXPECT_EQ(result.offset.y, c.expected.y);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(result.lines, c.lines) << describe(result.lines);
        } else {
            EXPECT_EQ(result.lines.size(), 1);
        }
    }
}

TEST(SnapSolverTest, SourcesThatCannotBeDrawnOfferNothing)
{
    const SlideRect moved{97, 300, 100, 100};
    const SlideRect good{100, 800, 50, 50};
    // The plain request gives 3 positions from the slide, 3 from the good rectangle and 1 from the
    // guide. Of the rectangle at 1e308, the left edge is finite while its centre and right edge
    // overflow, so 1 is left beside the slide's 3. A bad width costs the slide's candidates but
    // not the guide; a bad height costs both, since their lines run over the height.
    const struct
    {
        const char* name;
        QList<SlideRect> others;
        QList<SlideGuide> guides;
        SlideSize slideSize;
        qsizetype expected; // candidates along x
    } cases[] = {
            {"the plain request", {good}, {guide(Axis::Vertical, 10)}, kCanvas, 7},
            {"others not finite", {{kNaN, 0, 10, 10}, good, {0, 0, kInfinity, 10}}, {}, kCanvas, 6},
            {"others too far out to add up", {{1e308, 0, 1.7e308, 10}}, {}, kCanvas, 4},
            {"a guide not finite", {}, {guide(Axis::Vertical, kNaN)}, kCanvas, 3},
            {"a negative slide width", {good}, {guide(Axis::Vertical, 10)}, {-1920, 1080}, 4},
            {"a negative slide height", {good}, {guide(Axis::Vertical, 10)}, {1920, -1080}, 3},
            {"a slide width not a number", {}, {guide(Axis::Vertical, 10)}, {kNaN, 1080}, 1},
            {"a slide height not a number", {}, {guide(Axis::Vertical, 10)}, {1920, kNaN}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveRequest r = request({moved}, c.others, c.guides);
        r.slideSize = c.slideSize;
        const QList<Candidate> offered = candidates(Axis::Vertical, moved, r);
        EXPECT_EQ(offered.size(), c.expected);
        for (const Candidate& candidate : offered) {
            EXPECT_TRUE(std::isfinite(candidate.position));
        }
        // The solver is run on the same input because one non-finite candidate slipping through
        // would show up in the offset.
        const SnapResult result = solveMove(r);
        EXPECT_TRUE(std::isfinite(result.offset.x));
        EXPECT_TRUE(std::isfinite(result.offset.y));
    }

    // The guide and the grid are there to offer something, so the empty list below is due to the
    // moved rectangle alone.
    MoveRequest lost = request({moved}, {good}, {guide(Axis::Vertical, 10)}, 10);
    lost.offset = {kNaN, 0};
    EXPECT_TRUE(candidates(Axis::Vertical, SlideRect{kNaN, 300, 100, 100}, lost).isEmpty());
    const SnapResult result = solveMove(lost);
    // A NaN offset is returned as it came, not replaced by a number, so the caller has to deal
    // with it; the other axis stays usable.
    EXPECT_TRUE(std::isnan(result.offset.x));
    EXPECT_EQ(result.offset.y, 0);
    EXPECT_FALSE(result.isSnapped());
}

} // namespace
} // namespace qm
