/*
 * Measures how long SetImageLayerCornerRadius takes to apply to one image layer in a generated
 * presentation. Small builders make the layers, then a slide, then the whole presentation, which
 * is set up once before the timed loop. The loop changes the radius on a single command object and
 * applies it to that same presentation again and again. The command aims at the last layer of its
 * target slide, so the slide builder and the benchmark have to agree that this layer is the image.
 */
#include "model/commands/SetImageLayerCornerRadius.h"
#include "model/presentation/Presentation.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

Layer textLayer(std::optional<ContentSlot> slot, double y)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Text"_s;
    TextStyle style;
    style.fontSize = 72;
    layer.kind = Layer::Kind::text(TextLayer{u"Words on the slide"_s, style});
    layer.frame = SlideRect{96, y, 1728, 300};
    layer.slot = std::move(slot);
    return layer;
}

Layer imageLayer(int slide)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Logo"_s;
    ImageLayer image;
    // Writes the number as 64 hex digits padded with zeros, so 255 becomes 62 zeros and then ff,
    // and each slide's picture gets a different hash.
    image.image.media.contentHash = QStringLiteral("%1").arg(slide, 64, 16, QLatin1Char('0'));
    image.image.media.originalFilename = u"logo.png"_s;
    layer.kind = Layer::Kind::image(image);
    layer.frame = SlideRect{1600, 40, 280, 160};
    return layer;
}

Layer shapeLayer(double x)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Shape"_s;
    ShapeLayer shape;
    shape.fill = RGBAColor{0.1, 0.1, 0.2, 0.6};
    layer.kind = Layer::Kind::shape(shape);
    layer.frame = SlideRect{x, 40, 200, 120};
    return layer;
}

Slide slide(int index)
{
    Slide result;
    result.id = ModelID<Slide>::generate();
    result.content = SlideContent::text(
            TextContent{QStringLiteral("Heading %1").arg(index), u"Body"_s, u"Footer"_s, std::nullopt});
    result.layout = index % 3 == 0 ? SlideLayout::named(LayoutID::titleLeft()) : SlideLayout::themeDefault();
    // The image has to stay last, because the benchmark takes layers.last() as the layer to
    // change.
    result.layers = {
            textLayer(ContentSlot::heading(), 100),
            textLayer(ContentSlot::body(), 420),
            shapeLayer(40),
            shapeLayer(900),
            imageLayer(index)};
    result.notes = u"Speaker notes for this slide."_s;
    return result;
}

// Half the slides in groups of ten, half on their own, five layers each.
Presentation generated(int slideCount)
{
    Presentation presentation;
    presentation.id = ModelID<Presentation>::generate();
    presentation.name = u"Generated service"_s;
    presentation.themeID = ModelID<Theme>::clean();
    int made = 0;
    while (made < slideCount) {
        // An even ten makes a group and an odd ten makes loose slides: 1000 slides give 50 groups
        // and 500 loose slides, while 10 slides give a single group. The inner loops test
        // slideCount too, so a count of 25 ends in a group of five.
        if ((made / 10) % 2 == 0) {
            SlideGroup group;
            group.id = ModelID<SlideGroup>::generate();
            group.name = QStringLiteral("Song %1").arg(made);
            for (int i = 0; i < 10 && made < slideCount; ++i) {
                group.slides.append(slide(made++));
            }
            presentation.nodes.append(SlideNode{group});
        } else {
            for (int i = 0; i < 10 && made < slideCount; ++i) {
                presentation.nodes.append(SlideNode{slide(made++)});
            }
        }
    }
    return presentation;
}

// One layer property changed on one slide, either the slide halfway through the
// document or the last one, the farthest the lookup has to walk. Each run changes the
// value, so the layer is really rewritten every time.
void BM_SetImageLayerCornerRadius(benchmark::State& state)
{
    const int slideCount = int(state.range(0));
    Presentation presentation = generated(slideCount);
    const QList<Slide> slides = presentation.slides();
    // Refers into the slides list, which therefore has to outlive it. Of 1000 slides, the middle
    // one is index 500, the first slide of a group.
    const Slide& target = state.range(1) == 1 ? slides.last() : slides.at(slideCount / 2);
    SetImageLayerCornerRadius command(0, target.layers.last().id, target.id);
    double radius = 0;
    for (auto _ : state) {
        radius = radius == 8 ? 16 : 8;
        command.cornerRadius = radius;
        auto result = command.apply(presentation);
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(BM_SetImageLayerCornerRadius)->ArgNames({"slides", "last"})->ArgsProduct({{10, 1000}, {0, 1}});

} // namespace
} // namespace qm
