/*
 * Checks the layers that NewLayerDefaults creates for a given slide size: their names, centred
 * frames, contents and fresh identifiers. One helper covers the properties that every kind shares,
 * and the tests add what differs between kinds. Expected values are written out in full, so a
 * change to a default shows up here.
 */
#include "model/slidecommands/NewLayerDefaults.h"

#include "model/tests/slidecommands/SlideCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace slidetest;

constexpr SlideSize kCanvas{1920, 1080};

// Holds for every kind of new layer: a real identifier, no rotation, full opacity, visible,
// unlocked and tied to no content slot.
void expectFreshFreeLayer(const Layer& layer)
{
    EXPECT_FALSE(layer.id.rawValue().isNull());
    EXPECT_EQ(layer.rotation, 0);
    EXPECT_EQ(layer.opacity, 1);
    EXPECT_FALSE(layer.isHidden);
    EXPECT_FALSE(layer.isLocked);
    EXPECT_EQ(layer.slot, std::nullopt);
}

// Frames have a fixed size and are centred on the slide. On 1920 by 1080 the text layer is 800 by
// 200, so x is (1920 - 800) / 2 = 560 and y is (1080 - 200) / 2 = 440. The 400 square shape lands
// at 760, 340 in the same way.
TEST(NewLayerDefaultsTest, EachKindOnTheDesignCanvas)
{
    const RGBAColor accent{0.9, 0.4, 0.1, 1};
    const MediaRef picture = media(MediaRef::MediaType::Image, u"Sunrise.final.jpg"_s);
    const MediaRef film = media(MediaRef::MediaType::Video, u"Loop.mov"_s);

    const Layer text = NewLayerDefaults::textLayer(kCanvas);
    expectFreshFreeLayer(text);
    EXPECT_EQ(text.name, u"Text"_s);
    EXPECT_EQ(text.frame, (SlideRect{560, 440, 800, 200}));
    EXPECT_EQ(text.kind, Layer::Kind::text(TextLayer{u"Text"_s, TextStyle{}}));

    const Layer shape = NewLayerDefaults::shapeLayer(kCanvas, accent);
    expectFreshFreeLayer(shape);
    EXPECT_EQ(shape.name, u"Shape"_s);
    EXPECT_EQ(shape.frame, (SlideRect{760, 340, 400, 400}));
    EXPECT_EQ(
            shape.kind,
            Layer::Kind::shape(
                    ShapeLayer{ShapeLayer::Shape::Rectangle, accent, std::nullopt, 0, std::nullopt}));

    const Layer image = NewLayerDefaults::imageLayer(picture, kCanvas);
    expectFreshFreeLayer(image);
    EXPECT_EQ(image.name, u"Sunrise.final"_s);
    EXPECT_EQ(image.frame, (SlideRect{480, 270, 960, 540}));
    EXPECT_EQ(
            image.kind,
            Layer::Kind::image(ImageLayer{
                    ImageFill{picture, MediaFit::Cover},
                    false,
                    false,
                    0,
                    LayerBlendMode::Normal}));

    const Layer video = NewLayerDefaults::videoLayer(film, kCanvas);
    expectFreshFreeLayer(video);
    EXPECT_EQ(video.name, u"Loop"_s);
    EXPECT_EQ(video.frame, (SlideRect{480, 270, 960, 540}));
    const VideoPlayback
            playback(VideoPlayback::Start::Autoplay, false, true, VideoPlayback::End::HoldLastFrame, 1);
    EXPECT_EQ(video.kind, Layer::Kind::video(VideoLayer{VideoFill{film, MediaFit::Cover, playback}, 0}));
}

// The layer keeps its size even when the slide is smaller, so its origin can be negative. A width
// of 1921 gives 560.5, which becomes 561, and a width of 499 gives -150.5, which becomes -151.
// Rounding halves upwards would give -150 there, and truncating would give 560 for the first.
TEST(NewLayerDefaultsTest, CentringRoundsHalvesAwayFromZero)
{
    const struct
    {
        const char* name;
        SlideSize slide;
        double x;
        double y;
    } cases[] = {
            {"odd sizes above the canvas go up", {1921, 1081}, 561, 441},
            {"odd sizes below the canvas go up too", {1919, 1079}, 560, 440},
            {"narrower than the layer", {500, 100}, -150, -50},
            {"a negative half goes down", {499, 99}, -151, -51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Layer layer = NewLayerDefaults::textLayer(c.slide);
        EXPECT_EQ(layer.frame, (SlideRect{c.x, c.y, 800, 200}));
    }
}

// Only the part from the last period on is dropped, and a period at the very start does not count
// as one. An empty filename falls back to a word for the media type, so the layer still gets a
// name.
TEST(NewLayerDefaultsTest, MediaLayerNames)
{
    using Type = MediaRef::MediaType;
    const struct
    {
        const char* name;
        Type type;
        QString filename;
        QString layerName;
    } cases[] = {
            {"the last extension goes", Type::Image, u"Sunrise.final.jpg"_s, u"Sunrise.final"_s},
            {"no period stays whole", Type::Image, u"Chorus"_s, u"Chorus"_s},
            {"an empty video name", Type::Video, QString(), u"Video"_s},
            {"an empty picture name", Type::Image, QString(), u"Image"_s},
            {"only an extension after a name", Type::Video, u"a."_s, u"a"_s},
            {"a leading period starts no extension", Type::Image, u".hidden"_s, u".hidden"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MediaRef ref = media(c.type, c.filename);
        EXPECT_EQ(NewLayerDefaults::layerName(ref), c.layerName);
        // The media's type decides the fallback, not the function used.
        EXPECT_EQ(NewLayerDefaults::imageLayer(ref, kCanvas).name, c.layerName);
        // An image reference is passed here as well, and with an empty filename it must still be
        // called "Image".
        EXPECT_EQ(NewLayerDefaults::videoLayer(ref, kCanvas).name, c.layerName);
    }
}

// Two calls with equal arguments must differ in their identifiers and in nothing else. Copying one
// identifier over the other lets a single comparison cover all the remaining fields.
TEST(NewLayerDefaultsTest, EveryLayerIsNew)
{
    Layer first = NewLayerDefaults::shapeLayer(kCanvas, RGBAColor::white());
    const Layer second = NewLayerDefaults::shapeLayer(kCanvas, RGBAColor::white());
    EXPECT_NE(first.id, second.id);
    first.id = second.id;
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace qm
