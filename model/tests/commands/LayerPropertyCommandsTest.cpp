/*
 * Tests the commands that change one property of one layer: its name, an image's fit, corner
 * radius or blend mode, and a shape's shadow. The image and shape commands share a table of
 * PropertyCase entries, each pairing a command with the edit it should amount to, so one test can
 * run the same steps over them. Expected slides are copied from a Service, edited by hand and
 * compared with the result. Further tests cover the values that are refused and when the layout
 * turns custom.
 */
#include "model/commands/RenameLayer.h"
#include "model/commands/SetImageLayerBlendMode.h"
#include "model/commands/SetImageLayerCornerRadius.h"
#include "model/commands/SetImageLayerFit.h"
#include "model/commands/SetShapeShadow.h"
#include "model/tests/commands/CommandsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace test;

// Used both for the command and for the expected layer, so the two can't drift apart. The blur is
// 8 and both offsets are negative, which is allowed.
DropShadow softShadow()
{
    return DropShadow{RGBAColor{0, 0, 0, 0.5}, 8, -3, -6};
}

TEST(RenameLayerTest, TrimsAndKeepsTheLayout)
{
    Service service;
    // The name has white space at both ends and two spaces inside. The ends are trimmed and the
    // inner spaces stay, which leaves "Main  title".
    const RenameLayer command(service.generatedText, service.namedSlide, u" \n Main  title\t\n"_s);
    EXPECT_EQ(command.name(), u"Rename Layer"_s);
    Slide expected = service.slide(service.namedSlide);
    // Index 0 is the heading, the generated layer of this slide.
    expected.layers[0].name = u"Main  title"_s;

    expectApplied(command, service.presentation, changeOf(service.namedSlide));
    // A name is no layout matter, even for a generated layer.
    EXPECT_EQ(service.slide(service.namedSlide), expected);

    // The present name again still succeeds.
    expectApplied(command, service.presentation, changeOf(service.namedSlide));
    EXPECT_EQ(service.slide(service.namedSlide), expected);
}

TEST(RenameLayerTest, Errors)
{
    // The first row has both a blank name and a missing slide, and the name's error wins. In the
    // last row the layer does exist, but on another slide, and the command must not look for it
    // there.
    const Service service;
    const auto missingSlide = ModelID<Slide>::generate();
    const struct
    {
        const char* name;
        RenameLayer command;
        PresentationEditError error;
    } cases[] = {
            {"blank name before the slide",
             RenameLayer(service.image, missingSlide, u" \n "_s),
             PresentationEditError::emptyName()},
            {"missing slide",
             RenameLayer(service.image, missingSlide, u"Logo"_s),
             PresentationEditError::slideNotFound(missingSlide)},
            {"layer of another slide",
             RenameLayer(service.otherShape, service.namedSlide, u"Logo"_s),
             PresentationEditError::layerNotFound(service.otherShape, service.namedSlide)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.command, service.presentation, c.error);
    }
}

// Each image or shape property command, made for any layer of any slide.
struct PropertyCase
{
    const char* name;
    // Takes the layer and slide as arguments, so one entry can make the good command and those
    // that must fail.
    std::function<std::unique_ptr<PresentationCommand>(const ModelID<Layer>&, const ModelID<Slide>&)> make;
    QString title;
    std::function<void(Layer&)> edit; // what the command does to a fitting layer
    // Makes the error for a layer of the wrong kind. The test also compares this pointer to tell
    // image commands from shape commands.
    PresentationEditError (*kindError)(const ModelID<Layer>&);
};

std::vector<PropertyCase> propertyCases()
{
    // Turns a change to an image into a change to a layer. The cast's result is dereferenced
    // unchecked, so the edit must be given an image layer.
    const auto imageEdit = [](auto change) {
        // Captures the change by value, because the returned function outlives this call.
        return [change](Layer& layer) {
            change(*layer.kind.as<ImageLayer>());
        };
    };
    return {
            {"fit",
             [](const auto& layer, const auto& slide) {
                 // Contain differs from the Cover that imageLayer sets, so the command has
                 // something to change.
                 return std::make_unique<SetImageLayerFit>(MediaFit::Contain, layer, slide);
             },
             u"Change Image Fit"_s,
             imageEdit([](ImageLayer& image) { image.image.fit = MediaFit::Contain; }),
             &PresentationEditError::notAnImageLayer},
            {"corner radius",
             [](const auto& layer, const auto& slide) {
                 return std::make_unique<SetImageLayerCornerRadius>(24, layer, slide);
             },
             u"Change Corner Radius"_s,
             imageEdit([](ImageLayer& image) { image.cornerRadius = 24; }),
             &PresentationEditError::notAnImageLayer},
            {"blend mode",
             [](const auto& layer, const auto& slide) {
                 return std::make_unique<SetImageLayerBlendMode>(LayerBlendMode::Screen, layer, slide);
             },
             u"Change Blend Mode"_s,
             imageEdit([](ImageLayer& image) { image.blendMode = LayerBlendMode::Screen; }),
             &PresentationEditError::notAnImageLayer},
            {"shadow",
             [](const auto& layer, const auto& slide) {
                 return std::make_unique<SetShapeShadow>(softShadow(), layer, slide);
             },
             u"Change Shadow"_s,
             [](Layer& layer) { layer.kind.as<ShapeLayer>()->shadow = softShadow(); },
             &PresentationEditError::notAShapeLayer},
    };
}

TEST(LayerPropertyCommandsTest, ChangeOneLayerAndMarkGeneratedLayouts)
{
    for (const PropertyCase& c : propertyCases()) {
        SCOPED_TRACE(c.name);
        // A new service for each entry, so that one command's edit can't reach the next entry's
        // comparison.
        Service service;
        const bool image = c.kindError == &PresentationEditError::notAnImageLayer;
        const ModelID<Layer> userLayer = image ? service.image : service.shape;

        // A user layer: the layer changes, the named layout stays.
        Slide expected = service.slide(service.namedSlide);
        // The picture is at index 2 of the named slide and the box at index 4, the order in which
        // Service lists them.
        c.edit(expected.layers[image ? 2 : 4]);
        const auto command = c.make(userLayer, service.namedSlide);
        EXPECT_EQ(command->name(), c.title);
        expectApplied(*command, service.presentation, changeOf(service.namedSlide));
        EXPECT_EQ(service.slide(service.namedSlide), expected);

        // Again: nothing changes, and the change is still reported.
        expectApplied(*command, service.presentation, changeOf(service.namedSlide));
        EXPECT_EQ(service.slide(service.namedSlide), expected);

        // Errors, in order: slide, layer, kind.
        const auto missingSlide = ModelID<Slide>::generate();
        // The same layer as before, so the slide is the one thing wrong.
        expectRefused(
                *c.make(userLayer, missingSlide),
                service.presentation,
                PresentationEditError::slideNotFound(missingSlide));
        expectRefused(
                *c.make(service.otherShape, service.namedSlide),
                service.presentation,
                PresentationEditError::layerNotFound(service.otherShape, service.namedSlide));
        // Layers of the wrong kind, on the right slide so that the lookup succeeds. An image
        // command gets the text, video and shape layers; the shadow command gets the text, video
        // and image layers.
        for (const ModelID<Layer>& other :
             {service.userText, service.video, image ? service.shape : service.image}) {
            expectRefused(*c.make(other, service.namedSlide), service.presentation, c.kindError(other));
        }
    }
}

TEST(LayerPropertyCommandsTest, GeneratedImageLayerTurnsTheLayoutCustom)
{
    Service service;
    // The grouped slide follows its theme's default layout; its slot picture is
    // generated and already has the cover fit.
    expectApplied(
            SetImageLayerFit(MediaFit::Cover, service.groupedImage, service.groupedSlide),
            service.presentation,
            changeOf(service.groupedSlide));
    EXPECT_EQ(service.slide(service.groupedSlide).layout, SlideLayout::themeDefault());

    // Fill differs from Cover, so a generated layer really changes. The theme's default has no
    // named layout to keep, so the custom layout has no base.
    expectApplied(
            SetImageLayerFit(MediaFit::Fill, service.groupedImage, service.groupedSlide),
            service.presentation,
            changeOf(service.groupedSlide));
    EXPECT_EQ(service.slide(service.groupedSlide).layout, SlideLayout::custom());
    EXPECT_EQ(
            service.layer(service.groupedSlide, service.groupedImage).kind.as<ImageLayer>()->image.fit,
            MediaFit::Fill);

    // On a named layout it becomes custom based on it.
    Layer slotPicture = imageLayer(u"Slot picture"_s, ContentSlot::media(0));
    // Service puts no generated image on its named slide, so one is added here directly. It goes
    // to the end and leaves the other indexes alone.
    ASSERT_TRUE(
            service.presentation
                    .updateSlide(service.namedSlide, [&](Slide& slide) { slide.layers.append(slotPicture); })
                    .has_value());
    expectApplied(
            SetImageLayerBlendMode(LayerBlendMode::Multiply, slotPicture.id, service.namedSlide),
            service.presentation,
            changeOf(service.namedSlide));
    EXPECT_EQ(service.slide(service.namedSlide).layout, SlideLayout::custom(LayoutID::titleCentered()));
}

TEST(LayerPropertyCommandsTest, CornerRadiusAndShadowValues)
{
    // Shared by the rows below, so accepted values replace one another on the same layers. Refused
    // ones must leave the presentation as the row before left it.
    Service service;
    const auto missingSlide = ModelID<Slide>::generate();
    const struct
    {
        const char* name;
        double radius;
        bool accepted;
    } radii[] = {
            {"zero", 0, true},
            {"negative zero", -0.0, true},
            {"large", 1e9, true},
            {"negative", -1, false},
            {"infinite", kInfinity, false},
            {"not a number", kNaN, false},
    };
    for (const auto& c : radii) {
        SCOPED_TRACE(c.name);
        if (c.accepted) {
            expectApplied(
                    SetImageLayerCornerRadius(c.radius, service.image, service.namedSlide),
                    service.presentation,
                    changeOf(service.namedSlide));
            // Negative zero equals zero in this comparison, so either sign passes.
            EXPECT_EQ(
                    service.layer(service.namedSlide, service.image).kind.as<ImageLayer>()->cornerRadius,
                    c.radius);
        } else {
            // Checked before the slide is looked up.
            expectRefused(
                    SetImageLayerCornerRadius(c.radius, service.image, missingSlide),
                    service.presentation,
                    PresentationEditError::valueOutOfRange(u"cornerRadius"_s));
        }
    }

    // Varies the blur alone, with a colour and offsets that are accepted, so an error can come
    // from nothing else.
    const auto withBlur = [](double blur) {
        return DropShadow{RGBAColor::black(), blur, 0, 4};
    };
    const struct
    {
        const char* name;
        std::optional<DropShadow> shadow;
        // The path of the refused field, or absent when the shadow is accepted. An absent shadow
        // is itself valid and removes the one set by the row before.
        std::optional<QString> error;
    } shadows[] = {
            {"blur zero, negative offsets", DropShadow{RGBAColor::black(), 0, -10, -20}, std::nullopt},
            {"no shadow", std::nullopt, std::nullopt},
            {"negative blur", withBlur(-2), u"shadow.blur"_s},
            {"blur not a number", withBlur(kNaN), u"shadow.blur"_s},
            {"infinite blur", withBlur(kInfinity), u"shadow.blur"_s},
            {"offset not a number", DropShadow{RGBAColor::black(), 4, kNaN, 0}, u"shadow.offsetX"_s},
            {"colour not finite",
             DropShadow{RGBAColor{0, 0, 0, -kInfinity}, 4, 0, 0},
             u"shadow.color.alpha"_s},
    };
    for (const auto& c : shadows) {
        SCOPED_TRACE(c.name);
        const SetShapeShadow command(c.shadow, service.shape, service.namedSlide);
        // The title depends on whether a shadow is given, not on its numbers, so it holds for the
        // refused rows too.
        EXPECT_EQ(command.name(), c.shadow ? u"Change Shadow"_s : u"Remove Shadow"_s);
        if (c.error) {
            // Made anew with a missing slide: the error must be the value's, which shows that the
            // shadow is checked before the slide is looked up.
            expectRefused(
                    SetShapeShadow(c.shadow, service.shape, missingSlide),
                    service.presentation,
                    PresentationEditError::valueOutOfRange(*c.error));
        } else {
            expectApplied(command, service.presentation, changeOf(service.namedSlide));
            EXPECT_EQ(
                    service.layer(service.namedSlide, service.shape).kind.as<ShapeLayer>()->shadow,
                    c.shadow);
        }
    }
}

} // namespace
} // namespace qm
