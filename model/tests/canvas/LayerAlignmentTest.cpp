/*
 * Tests aligning layers to the box around a selection and spreading them evenly between the first
 * and the last. Both functions take layers and an edge or axis and return placements keyed by
 * layer id, without touching the layers. The early tests compare those placements with worked
 * tables; the last one passes them to SetLayerPlacements and applies that to a fixture
 * presentation, so it also covers how the command treats unchanged and non-finite frames.
 */
#include "model/canvas/LayerAlignment.h"

#include "model/commands/SetLayerPlacements.h"
#include "model/tests/commands/CommandsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace LayerAlignment;
using test::shapeLayer;
using test::textLayer;

// Works on a copy that keeps the layer's id, so passing an existing layer gives a second entry
// with the same id. The duplicate case below relies on that.
Layer placed(Layer layer, SlideRect frame, double rotation = 0)
{
    layer.frame = frame;
    layer.rotation = rotation;
    return layer;
}

// Changes a frame directly through updateSlide, to prepare a slide without using the command under
// test. The result tells whether updateSlide succeeded, not whether a layer matched: an unknown
// layer id edits nothing and is not reported.
template<class Edit>
bool editFrame(
        Presentation& presentation,
        const ModelID<Slide>& slideID,
        const ModelID<Layer>& layerID,
        Edit edit)
{
    return presentation
            .updateSlide(
                    slideID,
                    [&](Slide& slide) {
                        for (Layer& layer : slide.layers) {
                            if (layer.id == layerID) {
                                edit(layer.frame);
                            }
                        }
                    })
            .has_value();
}

TEST(LayerAlignmentTest, EnumerationsAndTitles)
{
    // The order matters as well as the spelling, because the loop compares allEdges() with this
    // list index by index. Parsing is exact: a capital letter or another spelling gives nullopt.
    const QList<QString> edges = {u"left"_s, u"center"_s, u"right"_s, u"top"_s, u"middle"_s, u"bottom"_s};
    ASSERT_EQ(allEdges().size(), edges.size());
    for (qsizetype i = 0; i < edges.size(); ++i) {
        EXPECT_EQ(rawText(allEdges().at(size_t(i))), edges.at(i));
        EXPECT_EQ(enumFromRawText<Edge>(edges.at(i)), allEdges().at(size_t(i)));
    }
    EXPECT_EQ(enumFromRawText<Edge>(u"Left"), std::nullopt);
    EXPECT_EQ(enumFromRawText<Edge>(u"centre"), std::nullopt);
    EXPECT_EQ(rawText(Axis::Horizontal), u"horizontal"_s);
    EXPECT_EQ(rawText(Axis::Vertical), u"vertical"_s);
    EXPECT_EQ(enumFromRawText<Axis>(u"Vertical"), std::nullopt);
    EXPECT_EQ(alignName(), u"Align Layers"_s);
    EXPECT_EQ(distributeName(), u"Distribute Layers"_s);

    // Aligning needs two layers. Distributing needs three, because the first and last stay where
    // they are and something must lie between them. Zero and negative counts answer false.
    const struct
    {
        qsizetype count;
        bool align;
        bool distribute;
    } counts[] =
            {{-1, false, false}, {0, false, false}, {1, false, false}, {2, true, false}, {3, true, true}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(canAlign(c.count), c.align);
        EXPECT_EQ(canDistribute(c.count), c.distribute);
    }
}

// Three layers whose box is x 100...700 and y 50...450. The turned, hidden and locked
// ones move by their unrotated frames like any other and keep their rotation.
TEST(LayerAlignmentTest, AlignsToTheSelectionsBox)
{
    Layer hidden = placed(shapeLayer(), {100, 200, 200, 100});
    hidden.isHidden = true;
    Layer locked = placed(textLayer(), {400, 50, 300, 100}, 30);
    locked.isLocked = true;
    const Layer small = placed(shapeLayer(), {250, 400, 100, 50}, -90);
    const QList<Layer> layers = {hidden, locked, small};

    // The box's centre is x 400, y 250. For Center the 200 wide layer goes to 400 - 100 = 300 and
    // the 100 wide one to 350; for Middle the 50 high one goes to 250 - 25 = 225. Each edge
    // changes one coordinate and leaves the other and the size alone.
    const struct
    {
        Edge edge;
        SlideRect hidden;
        SlideRect locked;
        SlideRect small;
    } cases[] = {
            {Edge::Left, {100, 200, 200, 100}, {100, 50, 300, 100}, {100, 400, 100, 50}},
            {Edge::Center, {300, 200, 200, 100}, {250, 50, 300, 100}, {350, 400, 100, 50}},
            {Edge::Right, {500, 200, 200, 100}, {400, 50, 300, 100}, {600, 400, 100, 50}},
            {Edge::Top, {100, 50, 200, 100}, {400, 50, 300, 100}, {250, 50, 100, 50}},
            {Edge::Middle, {100, 200, 200, 100}, {400, 200, 300, 100}, {250, 225, 100, 50}},
            {Edge::Bottom, {100, 350, 200, 100}, {400, 350, 300, 100}, {250, 400, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawText(c.edge).toStdString());
        const Placements expected = {
                {hidden.id, {c.hidden, 0}},
                {locked.id, {c.locked, 30}},
                {small.id, {c.small, -90}},
        };
        EXPECT_EQ(align(layers, c.edge), expected);
    }
}

TEST(LayerAlignmentTest, UnusualSelections)
{
    const Layer one = placed(shapeLayer(), {10, 10, 10, 10});
    const Layer two = placed(shapeLayer(), {50, 10, 10, 10});
    for (const Edge edge : allEdges()) {
        EXPECT_TRUE(align({}, edge).isEmpty());
        EXPECT_TRUE(align({one}, edge).isEmpty());
    }
    // Two layers are both ends of the run, so there is nothing to place between them.
    for (const Axis axis : allAxes()) {
        EXPECT_TRUE(distribute({one, two}, axis).isEmpty());
    }

    // The same layer given twice: the box counts both, the first placement stays.
    const Layer again = placed(one, {100, 10, 10, 10});
    // The second entry stretches the box to x 10...110, so a 10 wide layer ends up at 100. Without
    // it the box would end at 60 and the layer would stand at 50. Two placements come back for
    // three entries because they share an id.
    const Placements right = align({one, two, again}, Edge::Right);
    EXPECT_EQ(right.size(), 2);
    EXPECT_EQ(right.value(one.id).frame, (SlideRect{100, 10, 10, 10}));

    // A frame that is not a number leaves the order sound; what it yields is not finite,
    // and SetLayerPlacements refuses that.
    const Layer lost = placed(shapeLayer(), {std::numeric_limits<double>::quiet_NaN(), 10, 10, 10});
    // Four entries hold three ids, hence three placements. The expectations need the NaN frame
    // sorted behind the finite ones: it then ends the run, which makes the gap, and with it the
    // position of the layer between, NaN.
    const Placements spread = distribute({two, lost, one, lost}, Axis::Horizontal);
    EXPECT_EQ(spread.size(), 3);
    EXPECT_EQ(spread.value(one.id).frame.x, 10); // first by leading edge: it stays
    EXPECT_TRUE(std::isnan(spread.value(two.id).frame.x));
}

TEST(LayerAlignmentTest, DistributesFromFirstToLastLeadingEdge)
{
    // The gap is the run's length less the sum of the sizes, divided by the number of gaps. In
    // "three across" the run is 0...600 and the widths add up to 500, so two gaps of 50 put the
    // middle layer at 100 + 50 = 150. A gap may be negative: in "crowded layers" (500 - 700) / 2 =
    // -100, and the middle layer starts at 300 - 100 = 200.
    const struct
    {
        const char* name;
        Axis axis;
        QList<SlideRect> frames;
        QList<SlideRect> expected; // in the order given
    } cases[] = {
            {"three across",
             Axis::Horizontal,
             {{0, 10, 100, 50}, {500, 20, 100, 50}, {200, 30, 300, 50}},
             {{0, 10, 100, 50}, {500, 20, 100, 50}, {150, 30, 300, 50}}},
            {"three down",
             Axis::Vertical,
             {{10, 0, 50, 100}, {20, 500, 50, 100}, {30, 200, 50, 300}},
             {{10, 0, 50, 100}, {20, 500, 50, 100}, {30, 150, 50, 300}}},
            // the last by leading edge ends the run, though the middle one reaches further
            {"the last is narrower",
             Axis::Horizontal,
             {{0, 0, 100, 10}, {100, 0, 600, 10}, {500, 0, 100, 10}},
             {{0, 0, 100, 10}, {0, 0, 600, 10}, {500, 0, 100, 10}}},
            {"equal leading edges in the given order",
             Axis::Horizontal,
             {{0, 0, 100, 10}, {300, 0, 100, 10}, {300, 0, 50, 10}, {1000, 0, 100, 10}},
             {{0, 0, 100, 10}, {350, 0, 100, 10}, {700, 0, 50, 10}, {1000, 0, 100, 10}}},
            {"crowded layers overlap evenly",
             Axis::Horizontal,
             {{0, 0, 300, 10}, {100, 0, 300, 10}, {400, 0, 100, 10}},
             {{0, 0, 300, 10}, {200, 0, 300, 10}, {400, 0, 100, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Layer> layers;
        Placements expected;
        for (qsizetype i = 0; i < c.frames.size(); ++i) {
            // A different rotation per layer (0, 15, 30 and so on) shows that each placement
            // carries its own layer's rotation.
            layers.append(placed(shapeLayer(), c.frames.at(i), double(i) * 15));
            expected.insert(layers.last().id, LayerPlacement{c.expected.at(i), double(i) * 15});
        }
        EXPECT_EQ(distribute(layers, c.axis), expected);
    }
}

// The caller's step: the placements applied as one command on a slide.
TEST(LayerAlignmentTest, AppliedAsOneCommand)
{
    test::Service service;
    // Reads the layers anew on every call, so the second alignment sees the frame edited in
    // between.
    const auto layersOnSlide = [&service] {
        return QList<Layer>{
                service.layer(service.namedSlide, service.generatedText),
                service.layer(service.namedSlide, service.userText),
                service.layer(service.namedSlide, service.shape)};
    };
    // Every layer of the fixture stands at the same place: aligned already.
    const SetLayerPlacements unchanged(align(layersOnSlide(), Edge::Left), service.namedSlide, alignName());
    // Layers that need no move still get a placement; applying them must leave the presentation
    // equal to what it was.
    EXPECT_EQ(unchanged.placements.size(), 3);
    const Presentation before = service.presentation;
    test::expectApplied(unchanged, service.presentation, test::changeOf(service.namedSlide));
    EXPECT_EQ(service.presentation, before);

    // Moves one layer to the left of the other two, so that 40 becomes the box's left edge and the
    // others have to follow.
    ASSERT_TRUE(editFrame(service.presentation, service.namedSlide, service.userText, [](SlideRect& frame) {
        frame.x = 40;
    }));
    const SetLayerPlacements moved(align(layersOnSlide(), Edge::Left), service.namedSlide, alignName());
    EXPECT_EQ(moved.name(), u"Align Layers"_s);
    test::expectApplied(moved, service.presentation, test::changeOf(service.namedSlide));
    EXPECT_EQ(service.layer(service.namedSlide, service.generatedText).frame.x, 40);
    EXPECT_EQ(service.layer(service.namedSlide, service.shape).frame.x, 40);
    EXPECT_EQ(service.slide(service.namedSlide).layout, SlideLayout::custom(LayoutID::titleCentered()));

    // A frame that is not finite spreads into every placement, and the command refuses.
    Presentation broken = service.presentation;
    // The infinite width makes the box's right edge infinite, so aligning right gives no layer a
    // finite x, including those whose own frames are sound.
    ASSERT_TRUE(editFrame(broken, service.namedSlide, service.shape, [](SlideRect& frame) {
        frame.width = std::numeric_limits<double>::infinity();
    }));
    const std::optional<Slide> brokenSlide = broken.slide(service.namedSlide);
    ASSERT_TRUE(brokenSlide.has_value());
    const QList<Layer> brokenLayers = brokenSlide->layers;
    const SetLayerPlacements refused(align(brokenLayers, Edge::Right), service.namedSlide, alignName());
    // Applied to a copy, so that the comparison at the end can show that a refused command changed
    // nothing.
    Presentation edited = broken;
    const PresentationEditResult result = refused.apply(edited);
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(std::holds_alternative<PresentationEditError::ValueOutOfRange>(result.error().value));
    EXPECT_EQ(edited, broken);
}

} // namespace
} // namespace qm
