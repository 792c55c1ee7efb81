/*
 * Measures style resolution and layer rebuilding over a large generated presentation, next to the
 * cost of decoding the same presentation from JSON. The document and its encoded bytes are each
 * built once, on first use, and then shared read-only by the benchmarks. Each pass walks the
 * slides paired with their group's theme identifier, resolves a slide style, and feeds that style
 * to the text layers, to the layout engine or to both.
 */
#include "model/layout/LayoutEngine.h"
#include "model/presentation/Presentation.h"
#include "model/styling/BuiltInThemes.h"
#include "model/styling/PresentationThemes.h"
#include "model/styling/ResolvedTextStyle.h"
#include "model/styling/StyleResolution.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// Every text layer has the same frame width, height and font size, so only the text, the slot and
// the vertical position vary. An empty slot marks text that is tied to no part of the slide's
// content.
Layer slotText(const QString& text, std::optional<ContentSlot> slot, double y)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Text"_s;
    TextStyle style;
    style.fontSize = 72;
    layer.kind = Layer::Kind::text(TextLayer{text, style});
    layer.frame = SlideRect{96, y, 1728, 300};
    layer.slot = std::move(slot);
    return layer;
}

// A shape has no slot and no text, so the resolving passes skip it. It is there to give each slide
// layers that are not text.
Layer userShape(double x)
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

Slide makeSlide(SlideContent content, SlideLayout layout, QList<Layer> layers)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = std::move(content);
    slide.layout = std::move(layout);
    slide.layers = std::move(layers);
    return slide;
}

// A service of 1,000 slides, five layers each: 20 songs of 15 slides (some under a
// group theme of their own, embedded or built in), 10 readings of 20 verses, 200 media
// and 300 text slides, with a few slide overrides.
Presentation generatedService()
{
    // The copy is changed before it is put in the presentation's theme list, and its identifier is
    // what some song groups refer to below.
    Theme embedded = BuiltInThemes::clean().duplicated(u"Evening"_s);
    embedded.headingCase = TextStyle::LetterCase::Uppercase;
    embedded.song.bodyFont = FontChoice{u"Source Serif 4"_s, FontWeight::regular()};

    Presentation presentation;
    presentation.id = ModelID<Presentation>::generate();
    presentation.name = u"Generated service"_s;
    presentation.themeID = BuiltInThemes::reverentID();
    presentation.defaultTransition = TransitionSettings::crossfade(0.5);
    // Only the changed copy and the presentation's own theme are listed here. The quiet and grain
    // themes are named by song groups through their identifiers alone.
    presentation.themes = {embedded, *BuiltInThemes::theme(BuiltInThemes::reverentID())};

    const QList<std::optional<ModelID<Theme>>> groupThemes =
            {std::nullopt, embedded.id, BuiltInThemes::quietID(), std::nullopt, BuiltInThemes::grainID()};
    for (int song = 0; song < 20; ++song) {
        SlideGroup group;
        group.id = ModelID<SlideGroup>::generate();
        group.name = QStringLiteral("Song %1").arg(song);
        group.kind = SlideGroup::Kind::user();
        // Five entries repeat over 20 songs, so each is used four times. As two of them are empty,
        // eight songs carry no group theme.
        group.themeID = groupThemes.at(song % groupThemes.size());
        for (int page = 0; page < 15; ++page) {
            const QStringList lines = {
                    QStringLiteral("Line one of page %1").arg(page),
                    u"Line two"_s,
                    u"Line three"_s,
                    u"Line four"_s};
            // Three pages share a verse label: pages 0 to 2 are "Verse 1" and pages 12 to 14 are
            // "Verse 5". The lyrics layer repeats the content's lines joined by line breaks, so
            // content and layer agree.
            Slide slide = makeSlide(
                    SlideContent::song(SongSlideContent::make(
                            ModelID<Song>::generate(),
                            ModelID<SongSection>::generate(),
                            0,
                            QStringLiteral("Verse %1").arg(page / 3 + 1),
                            lines)),
                    SlideLayout::themeDefault(),
                    {userShape(40),
                     slotText(lines.join(u'\n'), ContentSlot::lyrics(), 300),
                     slotText(u"Verse"_s, ContentSlot::sectionLabel(), 100),
                     userShape(1680),
                     userShape(900)});
            // Pages 0, 5 and 10 of each song override the text colour, which makes 60 slides in
            // all.
            if (page % 5 == 0) {
                slide.overrides.textColor = RGBAColor{1, 0.9, 0.6, 1};
            }
            group.slides.append(slide);
        }
        presentation.nodes.append(SlideNode{group});
    }
    for (int passage = 0; passage < 10; ++passage) {
        SlideGroup group;
        group.id = ModelID<SlideGroup>::generate();
        group.name = QStringLiteral("Reading %1").arg(passage);
        // Verses count from 1 with 20 included, so a reading has 20 slides. These groups set
        // neither a kind nor a theme.
        for (int verse = 1; verse <= 20; ++verse) {
            const QString text =
                    QStringLiteral("The text of verse %1, long enough to wrap over two lines.").arg(verse);
            group.slides.append(makeSlide(
                    SlideContent::scripture(ScriptureContent::make(
                            VerseReference{BibleBook(u"PSA"_s), 23, verse},
                            std::nullopt,
                            TranslationID(u"kjv"_s),
                            text)),
                    SlideLayout::named(LayoutID::referenceBelow()),
                    {slotText(text, ContentSlot::verseText(), 200),
                     slotText(u"Psalm 23"_s, ContentSlot::reference(), 850),
                     userShape(40),
                     userShape(1680),
                     userShape(900)}));
        }
        presentation.nodes.append(SlideNode{group});
    }
    for (int i = 0; i < 200; ++i) {
        // The number is written in hexadecimal and padded with zeros to 64 characters, so each
        // image has its own identifier of equal length. For example, 199 ends in "c7" after 62
        // zeros.
        const MediaRef ref{
                QStringLiteral("%1").arg(i, 64, 16, QLatin1Char('0')),
                u"photo.jpg"_s,
                MediaRef::MediaType::Image,
                PixelSize{1920, 1080},
                std::nullopt};
        // The caption has no slot, so this is the one kind of slide here whose text layer is
        // resolved without one.
        Slide slide = makeSlide(
                SlideContent::media(MediaContent::image(ImageFill{ref, MediaFit::Contain})),
                SlideLayout::themeDefault(),
                {userShape(40),
                 slotText(u"Caption"_s, std::nullopt, 900),
                 userShape(1680),
                 userShape(900),
                 userShape(500)});
        slide.background = Background{Background::Fill{RGBAColor::black()}, Background::defaultDim()};
        presentation.nodes.append(SlideNode{slide});
    }
    for (int i = 0; i < 300; ++i) {
        // Every third slide names its layout, 100 in all, and the rest leave the choice to the
        // theme, so both ways of finding a layout are exercised.
        Slide slide = makeSlide(
                SlideContent::text(TextContent{
                        QStringLiteral("Announcement %1").arg(i),
                        u"Details of the event"_s,
                        u"Sunday"_s,
                        std::nullopt}),
                i % 3 == 0 ? SlideLayout::named(LayoutID::titleLeft()) : SlideLayout::themeDefault(),
                {slotText(u"Announcement"_s, ContentSlot::heading(), 100),
                 slotText(u"Details"_s, ContentSlot::body(), 400),
                 slotText(u"Sunday"_s, ContentSlot::footer(), 900),
                 userShape(40),
                 userShape(1680)});
        // These 75 slides override the heading font and the transition. Every twelfth slide, 25 in
        // all, has both this override and the named layout.
        if (i % 4 == 0) {
            slide.overrides.headingFont = FontChoice{u"Inter"_s, FontWeight::black()};
            slide.transition = TransitionSettings::cut();
        }
        presentation.nodes.append(SlideNode{slide});
    }
    return presentation;
}

// Built on the first call and kept until the program ends. Identifiers are generated afresh on
// each build, so sharing one instance also makes the benchmarks work on the same slides.
const Presentation& service()
{
    static const Presentation presentation = generatedService();
    return presentation;
}

// Encodes the shared presentation, so the decoding benchmark reads the same document that the
// other benchmarks resolve.
const QByteArray& serviceBytes()
{
    static const QByteArray bytes = encodeJson(service(), JsonFormat::Pretty).value();
    return bytes;
}

// Every slide's style, then every text layer's style against it, as drawing does.
qint64 resolveAll(const Presentation& presentation)
{
    // The count for the generated service is 2100: 600 for songs, 400 for readings, 200 for media
    // and 900 for text slides. Returning it gives the caller a result to keep alive.
    qint64 resolvedLayers = 0;
    for (const auto& pair : PresentationThemes::slidesWithGroupThemeIDs(presentation)) {
        // Resolved once per slide and reused for all its text layers. Moving this into the inner
        // loop would repeat the slide's work for each of them.
        const ResolvedSlideStyle style =
                StyleResolution::resolveWithGroupTheme(pair.slide, pair.groupThemeID, presentation);
        for (const Layer& layer : pair.slide.layers) {
            // The cast gives null for a shape, so only text layers go on.
            if (const auto* text = layer.kind.as<TextLayer>()) {
                benchmark::DoNotOptimize(ResolvedTextStyle::resolving(text->style, layer.slot, style));
                ++resolvedLayers;
            }
        }
    }
    return resolvedLayers;
}

// Every slide's generated layers rebuilt for the layout its resolved style names.
qint64 rebuildAllLayers(const Presentation& presentation)
{
    qint64 layers = 0;
    for (const auto& pair : PresentationThemes::slidesWithGroupThemeIDs(presentation)) {
        const ResolvedSlideStyle style =
                StyleResolution::resolveWithGroupTheme(pair.slide, pair.groupThemeID, presentation);
        // The layout comes from the resolved style and not from the slide, because a slide may
        // just say that the theme decides. Resolution therefore has to come first.
        const QList<Layer> rebuilt = LayoutEngine::layers(pair.slide, style.layout.value);
        layers += rebuilt.size();
        benchmark::DoNotOptimize(rebuilt);
    }
    return layers;
}

void BM_StyleResolutionDecodeService(benchmark::State& state)
{
    for (auto _ : state) {
        auto presentation = Presentation::decode(serviceBytes());
        if (!presentation) {
            state.SkipWithError("decode failed");
        }
        benchmark::DoNotOptimize(presentation);
    }
}
BENCHMARK(BM_StyleResolutionDecodeService)->Unit(benchmark::kMillisecond);

void BM_StyleResolutionResolveAllSlides(benchmark::State& state)
{
    const Presentation& presentation = service();
    for (auto _ : state) {
        benchmark::DoNotOptimize(resolveAll(presentation));
    }
}
BENCHMARK(BM_StyleResolutionResolveAllSlides)->Unit(benchmark::kMillisecond);

// Includes resolving each slide's style, since the rebuild needs the layout from it. The time is
// not that of the layout engine alone.
void BM_StyleResolutionRebuildAllLayers(benchmark::State& state)
{
    const Presentation& presentation = service();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rebuildAllLayers(presentation));
    }
}
BENCHMARK(BM_StyleResolutionRebuildAllLayers)->Unit(benchmark::kMillisecond);

// The goal: one pass that resolves every slide and text layer and rebuilds every
// slide's generated layers costs less than decoding the document.
void BM_StyleResolutionResolveAndRebuildTogether(benchmark::State& state)
{
    const Presentation& presentation = service();
    for (auto _ : state) {
        for (const auto& pair : PresentationThemes::slidesWithGroupThemeIDs(presentation)) {
            // One style serves both the text layers and the rebuild. Calling the two helpers in
            // turn would walk the slides and resolve each style twice.
            const ResolvedSlideStyle style =
                    StyleResolution::resolveWithGroupTheme(pair.slide, pair.groupThemeID, presentation);
            for (const Layer& layer : pair.slide.layers) {
                if (const auto* text = layer.kind.as<TextLayer>()) {
                    benchmark::DoNotOptimize(ResolvedTextStyle::resolving(text->style, layer.slot, style));
                }
            }
            benchmark::DoNotOptimize(LayoutEngine::layers(pair.slide, style.layout.value));
        }
    }
}
BENCHMARK(BM_StyleResolutionResolveAndRebuildTogether)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
