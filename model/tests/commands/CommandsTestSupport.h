/*
 * Builds sample layers, slides and a small presentation for the command tests, and checks how a
 * command acts on them. The layer helpers go through layerOf, textSlide wraps their results, and
 * Service assembles a presentation while keeping the identifiers tests need to address its parts.
 * A test makes a command from those identifiers and hands it to expectApplied, which edits the
 * given presentation, or to expectRefused, which works on a copy. Slides are then read back and
 * compared with an expected value.
 */
#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/layers/Layer.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/PresentationChange.h"
#include "model/presentation/PresentationEditError.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideLayout.h"

#include <QString>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <variant>

namespace qm::test {

// A NaN is not equal even to itself, so tests match the error it leads to, never the value.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The hash is one character repeated 64 times, so two references differ in their hash when their
// digits differ: the image helper passes 'a', the video helper 'b'. Types other than Image get the
// .mov name.
inline MediaRef mediaRef(MediaRef::MediaType type, QChar digit)
{
    MediaRef media;
    media.contentHash = QString(64, digit);
    media.originalFilename =
            type == MediaRef::MediaType::Image ? QStringLiteral("sunrise.jpg") : QStringLiteral("loop.mov");
    media.mediaType = type;
    return media;
}

// Each layer starts with the same frame but an identifier of its own, so tests can tell layers
// apart by identifier and still predict their geometry. Without a slot the layer counts as the
// user's; with one it counts as generated.
inline Layer layerOf(Layer::Kind kind, const QString& name, std::optional<ContentSlot> slot = std::nullopt)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = name;
    layer.kind = std::move(kind);
    layer.frame = SlideRect{100, 200, 640, 360};
    layer.slot = std::move(slot);
    return layer;
}

inline Layer textLayer(
        const QString& name = QStringLiteral("Text"),
        std::optional<ContentSlot> slot = std::nullopt)
{
    TextStyle style;
    style.fontSize = 64;
    return layerOf(Layer::Kind::text(TextLayer{QStringLiteral("Words"), style}), name, std::move(slot));
}

// The fit starts as Cover. Tests rely on this: setting Cover again must count as no change, while
// Contain or Fill is a real one.
inline Layer imageLayer(
        const QString& name = QStringLiteral("Picture"),
        std::optional<ContentSlot> slot = std::nullopt)
{
    ImageLayer image;
    image.image = ImageFill{mediaRef(MediaRef::MediaType::Image, QLatin1Char('a')), MediaFit::Cover};
    return layerOf(Layer::Kind::image(image), name, std::move(slot));
}

inline Layer videoLayer(const QString& name = QStringLiteral("Film"))
{
    VideoLayer video;
    video.video.media = mediaRef(MediaRef::MediaType::Video, QLatin1Char('b'));
    return layerOf(Layer::Kind::video(video), name);
}

inline Layer shapeLayer(const QString& name = QStringLiteral("Shape"))
{
    ShapeLayer shape;
    shape.fill = RGBAColor{0.2, 0.3, 0.4, 1};
    return layerOf(Layer::Kind::shape(shape), name);
}

// The layers keep the order given, from back to front, so a test can address them by index.
inline Slide textSlide(SlideLayout layout, QList<Layer> layers)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content =
            SlideContent::text({QStringLiteral("Welcome"), QStringLiteral("Body"), QString(), std::nullopt});
    slide.layout = std::move(layout);
    slide.layers = std::move(layers);
    return slide;
}

// A small service: a top-level slide with a named layout and one layer of every kind
// (the first generated for the heading slot), then a group of two slides following
// their theme's default layout, the first with a generated body layer.
struct Service
{
    Presentation presentation;

    ModelID<Slide> namedSlide;   // top level, "text.title.centered"
    ModelID<Slide> groupedSlide; // in the group, theme default
    ModelID<Slide> otherSlide;   // in the group, theme default, one user layer
    ModelID<SlideGroup> group;

    ModelID<Layer> generatedText; // named slide, heading slot
    ModelID<Layer> userText;      // named slide
    ModelID<Layer> image;         // named slide
    ModelID<Layer> video;         // named slide
    ModelID<Layer> shape;         // named slide
    ModelID<Layer> generatedBody; // grouped slide, body slot
    ModelID<Layer> groupedImage;  // grouped slide, image slot of its own
    ModelID<Layer> otherShape;    // other slide

    // Builds from the inside out: layers, slides, group, then the node list. The locals stay alive
    // to the end so that their identifiers can be noted.
    Service()
    {
        Layer heading = textLayer(QStringLiteral("Heading"), ContentSlot::heading());
        Layer words = textLayer(QStringLiteral("Words"));
        Layer picture = imageLayer();
        Layer film = videoLayer();
        Layer box = shapeLayer();
        // Tests index into this list: the heading is 0, the picture 2 and the box 4. Adding a
        // layer before them shifts those indexes.
        Slide first = textSlide(
                SlideLayout::named(LayoutID::titleCentered()),
                {heading, words, picture, film, box});

        Layer body = textLayer(QStringLiteral("Body"), ContentSlot::body());
        Layer slotPicture = imageLayer(QStringLiteral("Slot picture"), ContentSlot::media(0));
        Slide second = textSlide(SlideLayout::themeDefault(), {body, slotPicture});
        Layer otherBox = shapeLayer(QStringLiteral("Other shape"));
        Slide third = textSlide(SlideLayout::themeDefault(), {otherBox});

        SlideGroup songs;
        songs.id = ModelID<SlideGroup>::generate();
        songs.name = QStringLiteral("Songs");
        // The group is filled before it goes into the node list below, so the presentation holds
        // both of its slides.
        songs.slides = {second, third};

        presentation.id = ModelID<Presentation>::generate();
        presentation.name = QStringLiteral("Sunday");
        presentation.themeID = ModelID<Theme>::clean();
        presentation.nodes = {SlideNode{first}, SlideNode{songs}};

        namedSlide = first.id;
        groupedSlide = second.id;
        otherSlide = third.id;
        group = songs.id;
        generatedText = heading.id;
        userText = words.id;
        image = picture.id;
        video = film.id;
        shape = box.id;
        generatedBody = body.id;
        groupedImage = slotPicture.id;
        otherShape = otherBox.id;
    }

    // The slide as it stands now; fails the test when it is gone.
    [[nodiscard]] Slide slide(const ModelID<Slide>& id) const
    {
        // Goes through node.slides(), so slides at the top level and slides in a group are found
        // alike. The result is a copy: it can be edited into an expected value, and later commands
        // leave it alone.
        for (const SlideNode& node : presentation.nodes) {
            for (const Slide& slide : node.slides()) {
                if (slide.id == id) {
                    return slide;
                }
            }
        }
        ADD_FAILURE() << "no slide " << id.description().toStdString();
        return {};
    }

    [[nodiscard]] Layer layer(const ModelID<Slide>& slideID, const ModelID<Layer>& layerID) const
    {
        // The list is a member of the temporary slide, and binding it here keeps that temporary
        // alive for the whole loop.
        for (const Layer& layer : slide(slideID).layers) {
            if (layer.id == layerID) {
                return layer;
            }
        }
        ADD_FAILURE() << "no layer " << layerID.description().toStdString();
        return {};
    }
};

// Just the one slide is named and the other fields keep their defaults, so comparing with this
// also fails when a command reports something more.
inline PresentationChange changeOf(const ModelID<Slide>& slide)
{
    PresentationChange change;
    change.slideIDs.insert(slide);
    return change;
}

inline std::string text(const QString& value)
{
    return value.toStdString();
}

// Applies the command and expects it to succeed with the change given.
inline void expectApplied(
        const PresentationCommand& command,
        Presentation& presentation,
        const PresentationChange& expected)
{
    const PresentationEditResult result = command.apply(presentation);
    // The assertion returns from this helper before the result is dereferenced. The calling test
    // carries on after it.
    ASSERT_TRUE(result.has_value()) << text(command.name());
    EXPECT_EQ(*result, expected);
}

// Applies the command to a copy and expects the error, with the copy unchanged.
inline void expectRefused(
        const PresentationCommand& command,
        const Presentation& presentation,
        const PresentationEditError& expected)
{
    // The command edits its argument in place, so it gets a copy and the original serves as the
    // reference for the comparison below.
    Presentation edited = presentation;
    const PresentationEditResult result = command.apply(edited);
    ASSERT_FALSE(result.has_value()) << text(command.name());
    EXPECT_EQ(result.error(), expected);
    // Compares the whole presentation, so a command that changes some layers before it finds the
    // error fails here.
    EXPECT_EQ(edited, presentation);
}

} // namespace qm::test
