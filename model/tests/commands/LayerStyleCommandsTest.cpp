/*
 * Checks the commands that move, resize, rotate and restyle layers on a slide, either one layer at
 * a time or through a hash from layer id to new value. The success cases usually edit a copy of
 * the stored layer or slide, run the command through expectApplied with the change it should
 * report, and compare what is stored with the copy. The refusal cases go through expectRefused
 * with the exact error, and some commands there carry two faults at once, which pins the order of
 * the checks. One rule runs through the success cases: a real change to a generated layer turns
 * the slide's layout into a custom one, while rewriting a present value, or changing a user layer,
 * leaves the layout as it was.
 */
#include "model/commands/SetImageLayerCornerRadii.h"
#include "model/commands/SetLayerFrame.h"
#include "model/commands/SetLayerTextStyle.h"
#include "model/commands/SetShapeShadows.h"
#include "model/commands/SetTextLayerStyles.h"
#include "model/tests/commands/CommandsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace test;
using Action = SetLayerFrame::Action;

// Sets three fields and leaves the others at their defaults. That matters because the commands
// replace a style instead of merging it: applied to the generated text, whose present style has a
// font size of 64, this style must also take that size away.
TextStyle boldStyle()
{
    TextStyle style;
    style.fontFamily = u"Inter"_s;
    style.fontWeight = FontWeight::bold();
    style.alignment = TextStyle::Alignment::Left;
    return style;
}

TEST(SetLayerFrameTest, ActionsAndTitles)
{
    const struct
    {
        Action action;
        const char* raw;
        QString title;
    } cases[] = {
            {Action::Move, "move", u"Move Layer"_s},
            {Action::Resize, "resize", u"Resize Layer"_s},
            {Action::Rotate, "rotate", u"Rotate Layer"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(rawText(c.action), QString::fromUtf8(c.raw));
        // Text and enum have to convert both ways: "move" comes from Action::Move and leads back
        // to it.
        EXPECT_EQ(enumFromRawText<Action>(QString::fromUtf8(c.raw)), c.action);
        // Each action gets a fresh Service. With a shared one, Resize and Rotate would find the
        // frame and the 90 degrees already stored by Move, and the checks below would pass even if
        // they wrote nothing.
        Service service;
        const SetLayerFrame command(service.video, service.namedSlide, SlideRect{1, 2, 3, 4}, 90, c.action);
        EXPECT_EQ(command.name(), c.title);
        // The action chooses the title only.
        expectApplied(command, service.presentation, changeOf(service.namedSlide));
        const Layer layer = service.layer(service.namedSlide, service.video);
        EXPECT_EQ(layer.frame, (SlideRect{1, 2, 3, 4}));
        EXPECT_EQ(layer.rotation, 90);
    }
    // The lookup is case-sensitive: "move" is found above, "Move" gives no value instead of
    // falling back to some action.
    EXPECT_EQ(enumFromRawText<Action>(u"Move"), std::nullopt);
}

TEST(SetLayerFrameTest, StoresAnyFiniteFrameAndMarksRealChanges)
{
    const struct
    {
        const char* name;
        bool generated;
        SlideRect frame;
        // No value means that the layer keeps its rotation, while 0.0 is a rotation to be stored.
        // Both appear with the present frame, so neither may count as a change on a layer that
        // already stands at 0.
        std::optional<double> rotation;
        // True where the slide's named layout must become a custom one that keeps titleCentered as
        // its base. It takes both a generated layer and a value that differs from the present one;
        // the two user layer rows change the frame and still expect false.
        bool marks;
    } cases[] = {
            {"present frame, generated", true, SlideRect{100, 200, 640, 360}, std::nullopt, false},
            {"present frame and rotation, generated", true, SlideRect{100, 200, 640, 360}, 0.0, false},
            {"new frame, generated", true, SlideRect{0, 0, 1920, 1080}, std::nullopt, true},
            {"new rotation only, generated", true, SlideRect{100, 200, 640, 360}, 45.0, true},
            {"zero size, user layer", false, SlideRect{5, 5, 0, 0}, std::nullopt, false},
            {"negative size off the canvas", false, SlideRect{-4000, 9000, -10, -20}, -720.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Service service;
        const ModelID<Layer> layerID = c.generated ? service.generatedText : service.shape;
        // The copy has to be taken before the command runs, since it supplies what must survive,
        // such as the text or shape itself and, when no rotation is given, the old rotation.
        Layer expected = service.layer(service.namedSlide, layerID);
        expected.frame = c.frame;
        // The rotation is expected back exactly as given: -720.0 stays -720.0 and is not wrapped
        // into a single turn. Likewise the frame with width -10 and height -20 is stored without
        // being flipped or clamped.
        expected.rotation = c.rotation.value_or(expected.rotation);

        // The slide is expected in the reported change even in the rows that write the frame
        // already present. A layout that stays named therefore doesn't mean an empty change.
        expectApplied(
                SetLayerFrame(layerID, service.namedSlide, c.frame, c.rotation, Action::Resize),
                service.presentation,
                changeOf(service.namedSlide));
        EXPECT_EQ(service.layer(service.namedSlide, layerID), expected);
        EXPECT_EQ(
                service.slide(service.namedSlide).layout,
                c.marks ? SlideLayout::custom(LayoutID::titleCentered())
                        : SlideLayout::named(LayoutID::titleCentered()));
    }

    // On a theme-default slide a generated layer makes the layout custom without a base.
    Service service;
    expectApplied(
            SetLayerFrame(
                    service.generatedBody,
                    service.groupedSlide,
                    SlideRect{0, 0, 10, 10},
                    std::nullopt,
                    Action::Move),
            service.presentation,
            changeOf(service.groupedSlide));
    EXPECT_EQ(service.slide(service.groupedSlide).layout, SlideLayout::custom());
}

TEST(SetLayerFrameTest, Errors)
{
    // One const Service serves all the rows, because a refused command has nothing to store and no
    // row can affect the next.
    const Service service;
    // A fresh identifier that belongs to no slide. Paired with a bad value it shows which check
    // comes first: an x that is not a number on this slide must give valueOutOfRange for frame.x,
    // and only a finite frame gets as far as slideNotFound.
    const auto missingSlide = ModelID<Slide>::generate();
    const struct
    {
        const char* name;
        SetLayerFrame command;
        PresentationEditError error;
    } cases[] = {
            {"x not a number, before the slide",
             SetLayerFrame(service.image, missingSlide, SlideRect{kNaN, 0, 1, 1}, std::nullopt, Action::Move),
             PresentationEditError::valueOutOfRange(u"frame.x"_s)},
            {"infinite height",
             SetLayerFrame(
                     service.image,
                     service.namedSlide,
                     SlideRect{0, 0, 1, kInfinity},
                     std::nullopt,
                     Action::Resize),
             PresentationEditError::valueOutOfRange(u"frame.height"_s)},
            {"rotation not a number",
             SetLayerFrame(service.image, service.namedSlide, SlideRect{0, 0, 1, 1}, kNaN, Action::Rotate),
             PresentationEditError::valueOutOfRange(u"rotation"_s)},
            {"missing slide",
             SetLayerFrame(service.image, missingSlide, SlideRect{0, 0, 1, 1}, std::nullopt, Action::Move),
             PresentationEditError::slideNotFound(missingSlide)},
            {"layer of another slide",
             SetLayerFrame(
                     service.otherShape,
                     service.namedSlide,
                     SlideRect{0, 0, 1, 1},
                     std::nullopt,
                     Action::Move),
             PresentationEditError::layerNotFound(service.otherShape, service.namedSlide)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.command, service.presentation, c.error);
    }
}

TEST(SetLayerTextStyleTest, ReplacesTheWholeStyle)
{
    const struct
    {
        const char* name;
        bool generated;
        TextStyle style;
        bool marks;
    } cases[] = {
            {"new style, generated", true, boldStyle(), true},
            {"present style, generated",
             true,
             [] {
                 // Equals the style that the generated text already has, so the command writes it
                 // without making the layout custom. If the fixture's font size moves away from
                 // 64, this row turns into a real change and its last column no longer fits.
                 TextStyle style;
                 style.fontSize = 64;
                 return style;
             }(),
             false},
            {"empty style clears every field", false, TextStyle{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Service service;
        const ModelID<Layer> layerID = c.generated ? service.generatedText : service.userText;
        Layer expected = service.layer(service.namedSlide, layerID);
        // The whole style is assigned, so a field left unset in the new style must end up unset in
        // the layer too; the row with an empty TextStyle depends on this. The layer has to be a
        // text layer for the pointer to be usable.
        expected.kind.as<TextLayer>()->style = c.style;

        const SetLayerTextStyle command(c.style, layerID, service.namedSlide);
        EXPECT_EQ(command.name(), u"Change Text Style"_s);
        expectApplied(command, service.presentation, changeOf(service.namedSlide));
        EXPECT_EQ(service.layer(service.namedSlide, layerID), expected);
        EXPECT_EQ(
                service.slide(service.namedSlide).layout,
                c.marks ? SlideLayout::custom(LayoutID::titleCentered())
                        : SlideLayout::named(LayoutID::titleCentered()));
    }
}

TEST(SetLayerTextStyleTest, Errors)
{
    const Service service;
    const auto missingSlide = ModelID<Slide>::generate();
    TextStyle unsavable;
    // An infinite line height is enough to make the style unfit for saving. The first row pairs it
    // with the missing slide and expects the style error, so values are checked before the slide
    // is looked up.
    unsavable.lineHeight = kInfinity;
    const struct
    {
        const char* name;
        SetLayerTextStyle command;
        PresentationEditError error;
    } cases[] = {
            {"unsavable style, before the slide",
             SetLayerTextStyle(unsavable, service.userText, missingSlide),
             PresentationEditError::valueOutOfRange(u"style.lineHeight"_s)},
            {"missing slide",
             SetLayerTextStyle(boldStyle(), service.userText, missingSlide),
             PresentationEditError::slideNotFound(missingSlide)},
            {"layer of another slide",
             SetLayerTextStyle(boldStyle(), service.otherShape, service.namedSlide),
             PresentationEditError::layerNotFound(service.otherShape, service.namedSlide)},
            {"image layer",
             SetLayerTextStyle(boldStyle(), service.image, service.namedSlide),
             PresentationEditError::notATextLayer(service.image)},
            {"video layer",
             SetLayerTextStyle(boldStyle(), service.video, service.namedSlide),
             PresentationEditError::notATextLayer(service.video)},
            {"shape layer",
             SetLayerTextStyle(boldStyle(), service.shape, service.namedSlide),
             PresentationEditError::notATextLayer(service.shape)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.command, service.presentation, c.error);
    }
}

TEST(MultiLayerStyleCommandsTest, ShapeDefaultShadow)
{
    // The second member is the blur, here 12, over black at half opacity. The values are spelled
    // out so that a change to the default has to be made knowingly here as well.
    EXPECT_EQ(shapeDefaultShadow(), (DropShadow{RGBAColor{0, 0, 0, 0.5}, 12, 0, 4}));
}

TEST(MultiLayerStyleCommandsTest, TextStylesPerLayer)
{
    Service service;
    QHash<ModelID<Layer>, TextStyle> styles;
    styles.insert(service.generatedText, boldStyle());
    styles.insert(service.userText, TextStyle{});
    Slide expected = service.slide(service.namedSlide);
    // Positions 0 and 1 must be the generated text and the user text, in that order. The command
    // finds layers by identifier, so these indexes matter only to the expected slide and have to
    // follow the fixture.
    expected.layers[0].kind.as<TextLayer>()->style = boldStyle();
    expected.layers[1].kind.as<TextLayer>()->style = TextStyle{};
    // One generated layer among those changed is enough to make the layout custom, even though the
    // other layer belongs to the user.
    expected.layout = SlideLayout::custom(LayoutID::titleCentered());

    const SetTextLayerStyles command(styles, service.namedSlide);
    EXPECT_EQ(command.name(), u"Change Text Style"_s);
    expectApplied(command, service.presentation, changeOf(service.namedSlide));
    EXPECT_EQ(service.slide(service.namedSlide), expected);
}

TEST(MultiLayerStyleCommandsTest, CornerRadiiPerLayer)
{
    Service service;
    ASSERT_TRUE(service.presentation
                        .updateSlide(
                                service.groupedSlide,
                                [](Slide& slide) { slide.layers.append(imageLayer()); })
                        .has_value());
    // The slide holds two layers before the append, so the new image sits at index 2. Its
    // identifier is read back from the slide because the layer was created inside the lambda.
    const ModelID<Layer> userImage = service.slide(service.groupedSlide).layers.at(2).id;
    QHash<ModelID<Layer>, double> radii;
    radii.insert(userImage, 16);
    radii.insert(service.groupedImage, 0); // already 0: the theme-default layout stays
    Slide expected = service.slide(service.groupedSlide);
    // Only the new image differs in the expected slide. Its radius goes to 16 without touching the
    // layout, as it is not a generated layer.
    expected.layers[2].kind.as<ImageLayer>()->cornerRadius = 16;

    const SetImageLayerCornerRadii command(radii, service.groupedSlide);
    EXPECT_EQ(command.name(), u"Change Corner Radius"_s);
    expectApplied(command, service.presentation, changeOf(service.groupedSlide));
    EXPECT_EQ(service.slide(service.groupedSlide), expected);

    // QHash::insert replaces the value of a key that is present, so the generated image goes from
    // 0 to 8 while the user image keeps 16. This time a generated layer really changes, and the
    // layout becomes custom without a base.
    radii.insert(service.groupedImage, 8);
    expectApplied(
            SetImageLayerCornerRadii(radii, service.groupedSlide),
            service.presentation,
            changeOf(service.groupedSlide));
    EXPECT_EQ(service.slide(service.groupedSlide).layout, SlideLayout::custom());
}

TEST(MultiLayerStyleCommandsTest, ShadowsPerLayerAndTitles)
{
    Service service;
    Layer secondShape = shapeLayer();
    // The second shape starts with a shadow; otherwise removing it would leave nothing to observe.
    secondShape.kind.as<ShapeLayer>()->shadow = shapeDefaultShadow();
    ASSERT_TRUE(
            service.presentation
                    .updateSlide(service.namedSlide, [&](Slide& slide) { slide.layers.append(secondShape); })
                    .has_value());

    QHash<ModelID<Layer>, std::optional<DropShadow>> shadows;
    // With no entries there is no shadow to set, so the title is the one for removal. Only the
    // title is asked for here: applying such a command is refused with nothingToChange.
    EXPECT_EQ(SetShapeShadows(shadows, service.namedSlide).name(), u"Remove Shadow"_s);
    shadows.insert(service.shape, std::nullopt);
    shadows.insert(secondShape.id, std::nullopt);
    SetShapeShadows command(shadows, service.namedSlide);
    EXPECT_EQ(command.name(), u"Remove Shadow"_s);
    expectApplied(command, service.presentation, changeOf(service.namedSlide));
    EXPECT_EQ(service.layer(service.namedSlide, secondShape.id).kind.as<ShapeLayer>()->shadow, std::nullopt);

    const DropShadow offsetShadow{RGBAColor::black(), 2, -8, -8};
    // The title follows the hash as it stands when name() is called. One entry with a shadow is
    // enough for "Change Shadow", even though the second shape's entry still removes its own.
    command.shadows.insert(service.shape, offsetShadow);
    EXPECT_EQ(command.name(), u"Change Shadow"_s);
    expectApplied(command, service.presentation, changeOf(service.namedSlide));
    EXPECT_EQ(service.layer(service.namedSlide, service.shape).kind.as<ShapeLayer>()->shadow, offsetShadow);
    EXPECT_EQ(service.layer(service.namedSlide, secondShape.id).kind.as<ShapeLayer>()->shadow, std::nullopt);
}

TEST(MultiLayerStyleCommandsTest, ErrorsComeBeforeAnyChange)
{
    const Service service;
    const auto missingSlide = ModelID<Slide>::generate();
    const auto text = [](const ModelID<Layer>& a, const ModelID<Layer>& b, TextStyle style = TextStyle{}) {
        // The first entry always has a savable style, so a refusal for a bad value can come only
        // from the second. A command that looked at just one entry could miss it, as QHash
        // promises no order.
        return QHash<ModelID<Layer>, TextStyle>{{a, boldStyle()}, {b, style}};
    };
    const auto radii = [](const ModelID<Layer>& a, double radius) {
        return QHash<ModelID<Layer>, double>{{a, radius}};
    };
    const auto shadows =
            [](const ModelID<Layer>& a, const ModelID<Layer>& b, std::optional<DropShadow> shadow) {
                // When both identifiers are the same, the later entry wins. The missing slide row
                // passes one shape twice and so ends up with a single entry whose blur is 1.
                return QHash<ModelID<Layer>, std::optional<DropShadow>>{{a, std::nullopt}, {b, shadow}};
            };
    TextStyle unsavableStyle;
    unsavableStyle.letterSpacing = kNaN;
    const auto blur = [](double value) {
        return DropShadow{RGBAColor::black(), value, -1, -1};
    };

    const struct
    {
        const char* name;
        // Held through the base class so that three kinds of command fit in one table. The rows
        // pin the order of the checks: an empty hash is reported first, then bad values, both even
        // with a missing slide, then the slide, and only after it the layers. A radius of -1 is
        // out of range, while 0 is accepted in the test above.
        std::shared_ptr<PresentationCommand> command;
        PresentationEditError error;
    } cases[] = {
            {"no styles",
             std::make_shared<SetTextLayerStyles>(QHash<ModelID<Layer>, TextStyle>{}, missingSlide),
             PresentationEditError::nothingToChange()},
            {"no radii",
             std::make_shared<SetImageLayerCornerRadii>(QHash<ModelID<Layer>, double>{}, missingSlide),
             PresentationEditError::nothingToChange()},
            {"no shadows",
             std::make_shared<SetShapeShadows>(
                     QHash<ModelID<Layer>, std::optional<DropShadow>>{},
                     missingSlide),
             PresentationEditError::nothingToChange()},
            {"negative radius, before the slide",
             std::make_shared<SetImageLayerCornerRadii>(radii(service.image, -1), missingSlide),
             PresentationEditError::valueOutOfRange(u"cornerRadius"_s)},
            {"infinite radius",
             std::make_shared<SetImageLayerCornerRadii>(radii(service.image, kInfinity), missingSlide),
             PresentationEditError::valueOutOfRange(u"cornerRadius"_s)},
            {"blur not a number, before the slide",
             std::make_shared<SetShapeShadows>(
                     shadows(service.shape, service.otherShape, blur(kNaN)),
                     missingSlide),
             PresentationEditError::valueOutOfRange(u"shadow.blur"_s)},
            {"unsavable style, before the slide",
             std::make_shared<SetTextLayerStyles>(
                     text(service.userText, service.generatedText, unsavableStyle),
                     missingSlide),
             PresentationEditError::valueOutOfRange(u"style.letterSpacing"_s)},
            {"missing slide",
             std::make_shared<SetShapeShadows>(shadows(service.shape, service.shape, blur(1)), missingSlide),
             PresentationEditError::slideNotFound(missingSlide)},
            {"layer of another slide",
             std::make_shared<SetImageLayerCornerRadii>(radii(service.groupedImage, 4), service.namedSlide),
             PresentationEditError::layerNotFound(service.groupedImage, service.namedSlide)},
            // The text layer would be changed first in some orders; it is not.
            {"an image among text layers",
             std::make_shared<SetTextLayerStyles>(text(service.userText, service.image), service.namedSlide),
             PresentationEditError::notATextLayer(service.image)},
            {"a text layer among images",
             std::make_shared<SetImageLayerCornerRadii>(
                     QHash<ModelID<Layer>, double>{{service.image, 3}, {service.userText, 3}},
                     service.namedSlide),
             PresentationEditError::notAnImageLayer(service.userText)},
            {"a video among shapes",
             std::make_shared<SetShapeShadows>(
                     shadows(service.shape, service.video, blur(1)),
                     service.namedSlide),
             PresentationEditError::notAShapeLayer(service.video)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(*c.command, service.presentation, c.error);
    }
}

} // namespace
} // namespace qm
