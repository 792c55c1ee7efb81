/*
 * Checks the commands that set one property of a layer: flip, opacity, shape fill, stroke and
 * corner radius, and video mute. A table of single-layer commands runs against a fixture twice,
 * once with free layers and once with layers that claim slots of the named layout, because only
 * the second kind turns the layout custom. Further tests cover what the constructors do to their
 * values, opacity on several layers, and the error each refused command gives. Values can thus be
 * stopped at two points: some are corrected on construction, others are refused when the command
 * is applied.
 */
#include "model/slidecommands/FlipImageLayer.h"
#include "model/slidecommands/SetLayerOpacity.h"
#include "model/slidecommands/SetShapeCornerRadius.h"
#include "model/slidecommands/SetShapeFill.h"
#include "model/slidecommands/SetShapeStroke.h"
#include "model/slidecommands/SetVideoMuted.h"
#include "model/tests/slidecommands/SlideCommandsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace slidetest;

// Chooses whether the fixture's layers belong to the layout, which decides if changing them
// affects the layout.
enum class Slots {
    Free,
    Generated, // every layer claims a content slot of the slide's named layout
};

// One slide on "text.body.centered" with a layer of each kind, inside a group.
struct LayerSlide
{
    Presentation presentation = presentationOf({});
    ModelID<Slide> slide;
    ModelID<Layer> text;
    ModelID<Layer> image;
    ModelID<Layer> video;
    ModelID<Layer> shape;
    ModelID<Layer> elsewhere; // on another slide

    explicit LayerSlide(Slots slots = Slots::Free)
    {
        const bool generated = slots == Slots::Generated;
        Slide s = labelled(u"A"_s, SlideContent::text({u"Welcome"_s, u"Body"_s, QString(), std::nullopt}));
        s.layout = SlideLayout::named(LayoutID::bodyCentered());
        // The text layer takes its slot when it is made; the other three get theirs in the branch
        // below.
        Layer t = textLayerOf(u"Words"_s, {}, generated ? std::optional(ContentSlot::body()) : std::nullopt);
        Layer i = imageLayerOf();
        Layer v = videoLayerOf();
        Layer h = shapeLayerOf();
        if (generated) {
            i.slot = ContentSlot::media(0);
            v.slot = ContentSlot::media(1);
            h.slot = ContentSlot::heading();
        }
        // The picture starts out flipped horizontally, so a horizontal flip must switch the flag
        // off and a vertical one must leave it on. The change has to be made before the layers are
        // copied into the slide, since the pointer refers to the local layer.
        ImageLayer* picture = i.kind.as<ImageLayer>();
        picture->isFlippedHorizontally = true;
        s.layers = {t, i, v, h};
        // Shares the group with the slide under test, so being in the same group must not make its
        // layer reachable.
        Slide other = labelled(u"B"_s);
        other.layers = {shapeLayerOf()};
        presentation.nodes = {SlideNode{group(u"G"_s, {other, s})}};
        slide = s.id;
        text = t.id;
        image = i.id;
        video = v.id;
        shape = h.id;
        elsewhere = other.layers.at(0).id;
    }

    [[nodiscard]] Layer layer(const ModelID<Layer>& id) const { return layerWithID(presentation, slide, id); }
    // Reads the layout afresh, since marking a generated layer replaces it.
    [[nodiscard]] SlideLayout layout() const { return slideWithID(presentation, slide).layout; }
};

// One single-layer command on one layer, with the layer it should give.
struct SingleCase
{
    const char* name;
    std::function<std::unique_ptr<PresentationCommand>(const LayerSlide&)> command;
    QString title;
    // A pointer to member, naming which identifier of the fixture to use; it is read with
    // s.*layer.
    ModelID<Layer> LayerSlide::*layer;
    // Edits a copy of the layer as it was before the command. An empty function states that
    // nothing should change.
    std::function<void(Layer&)> expect; // what the layer should become
};

// Fits commands whose constructor takes the value first, then the layer and the slide.
// FlipImageLayer takes its layer first, so its cases spell out their own lambdas.
template<class Command, class... Args>
std::function<std::unique_ptr<PresentationCommand>(const LayerSlide&)> make(
        ModelID<Layer> LayerSlide::*layer,
        Args... args)
{
    // Captures by copy, because the arguments are gone by the time the returned function is
    // called.
    return [=](const LayerSlide& s) -> std::unique_ptr<PresentationCommand> {
        return std::make_unique<Command>(args..., s.*layer, s.slide);
    };
}

// The lambdas that use red or thick copy them for the same reason: the list outlives this
// function's locals.
QList<SingleCase> singleCases()
{
    const RGBAColor red{1, 0, 0, 1};
    const ShapeLayer::Stroke thick{RGBAColor{0, 1, 0, 1}, 9};
    return {
            {"flip vertically adds the vertical flag",
             [](const LayerSlide& s) {
                 return std::make_unique<FlipImageLayer>(s.image, s.slide, FlipImageLayer::Axis::Vertical);
             },
             u"Flip Vertically"_s,
             &LayerSlide::image,
             [](Layer& l) {
                 // The horizontal flag stays true, so the two axes are independent of each other.
                 l.kind.as<ImageLayer>()->isFlippedVertically = true;
             }},
            {"flip horizontally turns the flag over",
             [](const LayerSlide& s) {
                 return std::make_unique<FlipImageLayer>(s.image, s.slide, FlipImageLayer::Axis::Horizontal);
             },
             u"Flip Horizontally"_s,
             &LayerSlide::image,
             [](Layer& l) {
                 // Flipping toggles: the flag was true in the fixture and becomes false.
                 l.kind.as<ImageLayer>()->isFlippedHorizontally = false;
             }},
            {"a fill",
             make<SetShapeFill>(&LayerSlide::shape, std::optional(red)),
             u"Change Fill"_s,
             &LayerSlide::shape,
             [=](Layer& l) {
                 l.kind.as<ShapeLayer>()->fill = red;
             }},
            {"no fill keeps the outline",
             make<SetShapeFill>(&LayerSlide::shape, std::optional<RGBAColor>()),
             u"Change Fill"_s,
             &LayerSlide::shape,
             [](Layer& l) {
                 // An absent fill is a value to set, not a request to leave the fill alone, and
                 // the stroke is not touched.
                 l.kind.as<ShapeLayer>()->fill.reset();
             }},
            {"an outline",
             make<SetShapeStroke>(&LayerSlide::shape, std::optional(thick)),
             u"Change Stroke"_s,
             &LayerSlide::shape,
             [=](Layer& l) {
                 l.kind.as<ShapeLayer>()->stroke = thick;
             }},
            {"an outline of no width removes it",
             make<SetShapeStroke>(
                     &LayerSlide::shape,
                     std::optional(ShapeLayer::Stroke{RGBAColor::white(), 0})),
             u"Change Stroke"_s,
             &LayerSlide::shape,
             [](Layer& l) {
                 // A width of 0 counts as no stroke at all, so the stroke is removed and not kept
                 // as an invisible one.
                 l.kind.as<ShapeLayer>()->stroke.reset();
             }},
            {"a corner radius",
             make<SetShapeCornerRadius>(&LayerSlide::shape, 30.0),
             u"Change Corner Radius"_s,
             &LayerSlide::shape,
             [](Layer& l) {
                 l.kind.as<ShapeLayer>()->cornerRadius = 30;
             }},
            {"a negative radius squares the corners",
             make<SetShapeCornerRadius>(&LayerSlide::shape, -4.0),
             u"Change Corner Radius"_s,
             &LayerSlide::shape,
             [](Layer& l) {
                 // The radius of -4 becomes 0 in the constructor, so the command runs instead of
                 // being refused.
                 l.kind.as<ShapeLayer>()->cornerRadius = 0;
             }},
            {"mute",
             make<SetVideoMuted>(&LayerSlide::video, true),
             u"Mute Video"_s,
             &LayerSlide::video,
             [](Layer& l) {
                 // The layer stores the opposite of what the command is given: muted means
                 // playsSound is false.
                 l.kind.as<VideoLayer>()->video.playback.playsSound = false;
             }},
            {"unmute leaves it sounding",
             make<SetVideoMuted>(&LayerSlide::video, false),
             u"Unmute Video"_s,
             &LayerSlide::video,
             [](Layer&) {
             }},
    };
}

// Each case runs on free and on generated layers, with a new fixture each time so that no edit
// carries over.
TEST(LayerPropertyCommandsTest, ChangeOneLayerAndMarkAGeneratedOne)
{
    for (const SingleCase& c : singleCases()) {
        SCOPED_TRACE(c.name);
        for (const Slots slots : {Slots::Free, Slots::Generated}) {
            SCOPED_TRACE(slots == Slots::Free ? "free layer" : "generated layer");
            LayerSlide s(slots);
            const std::unique_ptr<PresentationCommand> command = c.command(s);
            EXPECT_EQ(command->name(), c.title);
            // The expected layer and the changes flag must be worked out before the command is
            // applied, while the fixture still holds the old layer.
            Layer expected = s.layer(s.*c.layer);
            c.expect(expected);
            const bool changes = expected != s.layer(s.*c.layer);

            const PresentationEditResult result = applied(*command, s.presentation);
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(*result, changeOf(s.slide));
            EXPECT_EQ(s.layer(s.*c.layer), expected);
            // Both conditions are needed. Unmuting a video that already has sound changes nothing,
            // so the layout stays named even with generated layers, although the command succeeds
            // and reports the slide.
            const bool marked = changes && slots == Slots::Generated;
            EXPECT_EQ(
                    s.layout(),
                    marked ? SlideLayout::custom(LayoutID::bodyCentered())
                           : SlideLayout::named(LayoutID::bodyCentered()));
        }
    }
}

// One command object is applied twice. The flip depends on the layer's current flag, not on a
// value stored in the command, so the second run undoes the first. The axis texts are matched with
// regard to case.
TEST(LayerPropertyCommandsTest, FlippingTwiceRestoresTheLayer)
{
    LayerSlide s;
    const Layer before = s.layer(s.image);
    const FlipImageLayer flip(s.image, s.slide, FlipImageLayer::Axis::Vertical);
    ASSERT_TRUE(applied(flip, s.presentation).has_value());
    ASSERT_TRUE(applied(flip, s.presentation).has_value());
    EXPECT_EQ(s.layer(s.image), before);
    EXPECT_EQ(enumFromRawText<FlipImageLayer::Axis>(u"vertical"), FlipImageLayer::Axis::Vertical);
    EXPECT_EQ(enumFromRawText<FlipImageLayer::Axis>(u"horizontal"), FlipImageLayer::Axis::Horizontal);
    EXPECT_EQ(enumFromRawText<FlipImageLayer::Axis>(u"Vertical"), std::nullopt);
}

// Looks at the commands' fields right after construction, without applying them. Opacity is held
// between 0 and 1, so 1.7 and infinity become 1 and -0.2 becomes 0. A radius that is negative or
// not a number becomes 0.
TEST(LayerPropertyCommandsTest, ValuesAreNormalisedWhenMade)
{
    const ModelID<Slide> slide = ModelID<Slide>::generate();
    const ModelID<Layer> layer = ModelID<Layer>::generate();
    const QList<ModelID<Layer>> one{layer};
    EXPECT_EQ(SetLayerOpacity(1.7, one, slide).opacity, 1);
    EXPECT_EQ(SetLayerOpacity(-0.2, one, slide).opacity, 0);
    EXPECT_EQ(SetLayerOpacity(0.3, one, slide).opacity, 0.3);
    EXPECT_EQ(SetLayerOpacity(kInfinity, one, slide).opacity, 1);
    EXPECT_EQ(SetShapeCornerRadius(-4, layer, slide).cornerRadius, 0);
    EXPECT_EQ(SetShapeCornerRadius(kNaN, layer, slide).cornerRadius, 0);
    EXPECT_EQ(SetShapeCornerRadius(-0.0, layer, slide).cornerRadius, 0);
    const ShapeLayer::Stroke thin{RGBAColor::white(), 0.5};
    EXPECT_EQ(SetShapeStroke(thin, layer, slide).stroke, thin);
    // A stroke needs a width above 0; a width that is not a number fails that test as well and
    // gives no stroke. The thin one of 0.5 above is kept as it is.
    for (const double width : {0.0, -1.0, kNaN}) {
        EXPECT_EQ(
                SetShapeStroke(ShapeLayer::Stroke{RGBAColor::white(), width}, layer, slide).stroke,
                std::nullopt);
    }
    // Fields set afterwards are stored as given.
    SetLayerOpacity command(0.5, one, slide);
    command.opacity = 3;
    // The limits belong to the constructor, so code that writes the field directly has to keep the
    // value in range itself.
    EXPECT_EQ(command.opacity, 3);
}

// Opacity applies to text, image and shape alike, so no kind is passed over or refused.
TEST(LayerPropertyCommandsTest, OpacityOfEveryKind)
{
    LayerSlide s(Slots::Generated);
    // The text layer is listed twice and counted once, leaving three identifiers. The video is
    // left out on purpose, to show that layers not named stay as they are.
    const SetLayerOpacity command(0.4, QList{s.text, s.image, s.shape, s.text}, s.slide);
    EXPECT_EQ(command.name(), u"Change Opacity"_s);
    EXPECT_EQ(command.layerIDs.size(), 3);
    const Layer video = s.layer(s.video);
    const PresentationEditResult result = applied(command, s.presentation);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, changeOf(s.slide));
    for (const ModelID<Layer>& id : {s.text, s.image, s.shape}) {
        EXPECT_EQ(s.layer(id).opacity, 0.4);
    }
    EXPECT_EQ(s.layer(s.video), video);
    EXPECT_EQ(s.layout(), SlideLayout::custom(LayoutID::bodyCentered()));
}

// The slide is checked before the layer, and the layer's presence before its kind. An empty layer
// list comes before all of these, as the first case shows with a slide that is missing too.
TEST(LayerPropertyCommandsTest, Refusals)
{
    const LayerSlide s;
    const ModelID<Slide> gone = ModelID<Slide>::generate();
    const ModelID<Layer> elsewhere = s.elsewhere;
    using Axis = FlipImageLayer::Axis;
    // Some values pass construction and are refused on applying: an opacity that is not a number,
    // and an infinite stroke width or corner radius. The error names the field, and for a colour
    // its component as well, as in "fill.red".
    const struct
    {
        const char* name;
        // Owned through the base class so that one table can hold different commands. The entries
        // cannot be copied, so the loop below takes them by reference.
        std::unique_ptr<PresentationCommand> command;
        PresentationEditError error;
    } cases[] = {
            {"opacity of nothing, even on a missing slide",
             std::make_unique<SetLayerOpacity>(0.5, QList<ModelID<Layer>>{}, gone),
             PresentationEditError::nothingToChange()},
            {"opacity that is not a number",
             std::make_unique<SetLayerOpacity>(kNaN, QList{s.text}, s.slide),
             PresentationEditError::valueOutOfRange(u"opacity"_s)},
            {"opacity on a missing slide",
             std::make_unique<SetLayerOpacity>(0.5, QList{s.text}, gone),
             PresentationEditError::slideNotFound(gone)},
            {"opacity with a layer of another slide",
             std::make_unique<SetLayerOpacity>(0.5, QList{s.text, elsewhere, s.image}, s.slide),
             PresentationEditError::layerNotFound(elsewhere, s.slide)},
            {"flip on a missing slide",
             std::make_unique<FlipImageLayer>(s.image, gone, Axis::Vertical),
             PresentationEditError::slideNotFound(gone)},
            {"flip of a layer elsewhere",
             std::make_unique<FlipImageLayer>(elsewhere, s.slide, Axis::Vertical),
             PresentationEditError::layerNotFound(elsewhere, s.slide)},
            {"flip a shape",
             std::make_unique<FlipImageLayer>(s.shape, s.slide, Axis::Vertical),
             PresentationEditError::notAnImageLayer(s.shape)},
            {"fill a picture",
             std::make_unique<SetShapeFill>(RGBAColor::white(), s.image, s.slide),
             PresentationEditError::notAShapeLayer(s.image)},
            {"a fill that is not a number",
             std::make_unique<SetShapeFill>(RGBAColor{kNaN, 0, 0, 1}, s.shape, s.slide),
             PresentationEditError::valueOutOfRange(u"fill.red"_s)},
            {"stroke a text",
             std::make_unique<SetShapeStroke>(std::nullopt, s.text, s.slide),
             PresentationEditError::notAShapeLayer(s.text)},
            {"an endless stroke",
             std::make_unique<SetShapeStroke>(
                     ShapeLayer::Stroke{RGBAColor::white(), kInfinity},
                     s.shape,
                     s.slide),
             PresentationEditError::valueOutOfRange(u"stroke.width"_s)},
            {"round a video",
             std::make_unique<SetShapeCornerRadius>(4, s.video, s.slide),
             PresentationEditError::notAShapeLayer(s.video)},
            {"an endless radius",
             std::make_unique<SetShapeCornerRadius>(kInfinity, s.shape, s.slide),
             PresentationEditError::valueOutOfRange(u"cornerRadius"_s)},
            {"mute a picture",
             std::make_unique<SetVideoMuted>(true, s.image, s.slide),
             PresentationEditError::notAVideoLayer(s.image)},
            {"mute on a missing slide",
             std::make_unique<SetVideoMuted>(true, s.video, gone),
             PresentationEditError::slideNotFound(gone)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(*c.command, s.presentation, c.error);
    }
}

} // namespace
} // namespace qm
