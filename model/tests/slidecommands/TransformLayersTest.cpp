/*
 * Checks the command that writes placements and font sizes to layers of one slide. The fixture
 * builds a slide with a generated layer, a free text layer and a shape, and keeps their
 * identifiers so that cases can name them. The tests follow three things: the title made from the
 * number of placements, the values written along with their effect on the slide's layout, and the
 * refusals, which must leave nothing half written.
 */
#include "model/slidecommands/TransformLayers.h"

#include "model/tests/slidecommands/SlideCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace slidetest;

using Placements = QHash<ModelID<Layer>, LayerPlacement>;
using Sizes = QHash<ModelID<Layer>, double>;

// Each instance builds its own presentation and identifiers, so a case that edits one does not
// disturb the next.
struct TransformSlide
{
    Presentation presentation = presentationOf({});
    ModelID<Slide> slide;
    ModelID<Layer> generated; // body slot of "text.body.centered"
    ModelID<Layer> free;
    ModelID<Layer> shape;
    // This layer exists, but on the other slide. Naming it together with `slide` must fail, which
    // shows that layers are looked up within the given slide only.
    ModelID<Layer> elsewhere;

    TransformSlide()
    {
        Slide s = labelled(u"A"_s, SlideContent::text({u"Welcome"_s, u"Body"_s, QString(), std::nullopt}));
        // Starts as a named layout, so that a switch to custom can be seen after an edit.
        s.layout = SlideLayout::named(LayoutID::bodyCentered());
        TextStyle style;
        // The case that writes the generated layer's own values relies on this size: it passes 48
        // again and expects no switch to a custom layout.
        style.fontSize = 48;
        style.color = RGBAColor::white();
        const Layer g = textLayerOf(QString(), style, ContentSlot::body());
        const Layer f = textLayerOf(u"Caption"_s, style);
        const Layer h = shapeLayerOf();
        s.layers = {g, f, h};
        Slide other = labelled(u"B"_s);
        other.layers = {shapeLayerOf()};
        // The edited slide sits inside a group, so the command has to find slides below the top
        // level too.
        presentation.nodes = {SlideNode{group(u"G"_s, {s})}, SlideNode{other}};
        slide = s.id;
        generated = g.id;
        free = f.id;
        shape = h.id;
        elsewhere = other.layers.at(0).id;
    }

    // Reads the presentation at the moment of the call: before the command it gives the old layer,
    // afterwards the written one.
    [[nodiscard]] Layer layer(const ModelID<Layer>& id) const { return layerWithID(presentation, slide, id); }
    [[nodiscard]] SlideLayout layout() const { return slideWithID(presentation, slide).layout; }
};

TEST(TransformLayersTest, Titles)
{
    const ModelID<Slide> slide = ModelID<Slide>::generate();
    const LayerPlacement placed{SlideRect{0, 0, 10, 10}, 0};
    const Placements three{
            {ModelID<Layer>::generate(), placed},
            {ModelID<Layer>::generate(), placed},
            {ModelID<Layer>::generate(), placed}};
    EXPECT_EQ(TransformLayers({{ModelID<Layer>::generate(), placed}}, {}, slide).name(), u"Resize Layer"_s);
    EXPECT_EQ(TransformLayers(three, {}, slide).name(), u"Resize 3 Layers"_s);
    // Only placements are counted. One font size with no placement therefore gives 0 in the title,
    // although the command has something to write.
    EXPECT_EQ(TransformLayers({}, {{ModelID<Layer>::generate(), 40}}, slide).name(), u"Resize 0 Layers"_s);
    EXPECT_EQ(TransformLayers(three, {}, slide, TransformLayers::rotateName(3)).name(), u"Rotate 3 Layers"_s);
    EXPECT_EQ(TransformLayers(three, {}, slide, QString()).name(), QString());

    // Only a count of exactly 1 takes the singular without a number. Zero and negative counts are
    // not refused but printed as they are.
    const struct
    {
        qsizetype count;
        QString resize;
        QString rotate;
    } counts[] = {
            {1, u"Resize Layer"_s, u"Rotate Layer"_s},
            {2, u"Resize 2 Layers"_s, u"Rotate 2 Layers"_s},
            {0, u"Resize 0 Layers"_s, u"Rotate 0 Layers"_s},
            {-1, u"Resize -1 Layers"_s, u"Rotate -1 Layers"_s},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(TransformLayers::resizeName(c.count), c.resize);
        EXPECT_EQ(TransformLayers::rotateName(c.count), c.rotate);
    }
}

TEST(TransformLayersTest, WritesPlacementsThenFontSizes)
{
    // Values well outside the usual range show that nothing is clamped or normalised: -30 stays in
    // the frame, and a rotation of -725 is not reduced by full turns.
    const LayerPlacement offCanvas{SlideRect{-200, 900, 2400, -30}, -725};
    const struct
    {
        const char* name;
        // A function and not a value, because the layer identifiers exist only once the loop has
        // built the fixture for the case. The lambdas capture nothing, which lets them convert to
        // plain function pointers.
        Placements (*placements)(const TransformSlide&, const LayerPlacement&);
        Sizes (*sizes)(const TransformSlide&);
        bool marks; // the generated layer changed
    } cases[] = {
            {"a free layer off the canvas, written as given",
             [](const TransformSlide& s, const LayerPlacement& p) {
                 return Placements{{s.free, p}};
             },
             [](const TransformSlide&) { return Sizes{}; },
             false},
            {"a shape and the generated layer",
             [](const TransformSlide& s, const LayerPlacement& p) {
                 return Placements{{s.shape, p}, {s.generated, p}};
             },
             [](const TransformSlide&) { return Sizes{}; },
             true},
            {"a font size only",
             [](const TransformSlide&, const LayerPlacement&) { return Placements{}; },
             [](const TransformSlide& s) {
                 return Sizes{{s.free, 72}};
             },
             false},
            {"both for one layer",
             [](const TransformSlide& s, const LayerPlacement& p) {
                 return Placements{{s.generated, p}};
             },
             [](const TransformSlide& s) {
                 return Sizes{{s.generated, 36}};
             },
             true},
            {"the generated layer's own values change nothing",
             [](const TransformSlide& s, const LayerPlacement&) {
                 // Reads back the placement the layer already has. The command still succeeds and
                 // reports the slide as changed, but the layout stays named, since only a real
                 // difference in the generated layer makes it custom.
                 return Placements{{s.generated, LayerPlacement::of(s.layer(s.generated))}};
             },
             [](const TransformSlide& s) {
                 return Sizes{{s.generated, 48}};
             },
             false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransformSlide s;
        const Placements placements = c.placements(s, offCanvas);
        const Sizes sizes = c.sizes(s);
        // Worked out before the command is applied, from the layers as they are then. It holds all
        // three layers, so those a case does not name are checked to be unchanged.
        QHash<ModelID<Layer>, Layer> expected;
        for (const ModelID<Layer>& id : {s.generated, s.free, s.shape}) {
            Layer layer = s.layer(id);
            if (placements.contains(id)) {
                layer.frame = placements.value(id).frame;
                layer.rotation = placements.value(id).rotation;
            }
            if (sizes.contains(id)) {
                // The cast needs a text layer, and the sizes in this table name only `free` and
                // `generated`, which are both text.
                layer.kind.as<TextLayer>()->style.fontSize = sizes.value(id);
            }
            expected.insert(id, layer);
        }

        const PresentationEditResult result =
                applied(TransformLayers(placements, sizes, s.slide), s.presentation);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, changeOf(s.slide));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            EXPECT_EQ(s.layer(it.key()), it.value());
        }
        // Going custom keeps the identifier of the layout it came from. Changes to the free layer
        // or the shape alone do not cause it.
        EXPECT_EQ(
                s.layout(),
                c.marks ? SlideLayout::custom(LayoutID::bodyCentered())
                        : SlideLayout::named(LayoutID::bodyCentered()));
    }
}

TEST(TransformLayersTest, RefusesAndKeepsThePresentationWhole)
{
    const TransformSlide s;
    const ModelID<Slide> gone = ModelID<Slide>::generate();
    const LayerPlacement placed{SlideRect{10, 20, 300, 400}, 15};
    // The first case shows the order of the checks: it names a missing slide as well, yet the
    // error is that there is nothing to change. For values that are not finite, the error tells
    // which field was wrong.
    const struct
    {
        const char* name;
        Placements placements;
        Sizes sizes;
        ModelID<Slide> slide;
        PresentationEditError error;
    } cases[] = {
            {"nothing", {}, {}, gone, PresentationEditError::nothingToChange()},
            {"a frame that is not finite",
             {{s.free, LayerPlacement{SlideRect{kNaN, 0, 1, 1}, 0}}},
             {},
             s.slide,
             PresentationEditError::valueOutOfRange(u"frame.x"_s)},
            {"a rotation that is not finite",
             {{s.free, LayerPlacement{SlideRect{}, kInfinity}}},
             {},
             s.slide,
             PresentationEditError::valueOutOfRange(u"rotation"_s)},
            {"a font size that is not finite",
             {},
             {{s.free, kInfinity}},
             s.slide,
             PresentationEditError::valueOutOfRange(u"fontSize"_s)},
            {"a missing slide", {{s.free, placed}}, {}, gone, PresentationEditError::slideNotFound(gone)},
            {"a missing layer among the font sizes",
             {{s.free, placed}},
             {{s.elsewhere, 20}},
             s.slide,
             PresentationEditError::layerNotFound(s.elsewhere, s.slide)},
            // The shape's placement and the text's size would be written first.
            {"a font size for a shape",
             {{s.shape, placed}, {s.generated, placed}},
             {{s.free, 20}, {s.shape, 20}},
             s.slide,
             PresentationEditError::notATextLayer(s.shape)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(TransformLayers(c.placements, c.sizes, c.slide), s.presentation, c.error);
    }
}

} // namespace
} // namespace qm
