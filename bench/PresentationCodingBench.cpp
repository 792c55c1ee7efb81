/*
 * Measures decoding and encoding a whole presentation of 1,000 slides against plain QJsonDocument
 * work on the same bytes. The builders make media references, layers and slides, and
 * generatedPresentation joins them into a document that is encoded once and then shared. The
 * slides differ by kind in content, layout, transition, background, notes and guides, so the
 * coding meets optional fields both filled and left out. The encode benchmark starts from a
 * presentation decoded out of the shared bytes, which means a document that can't be read back
 * stops it before the loop.
 */
#include "model/presentation/Presentation.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// Everything that sets one reference apart comes from n and the type. The hash is n as 64 hex
// digits padded with zeros, so 500 ends in 1f4, and the file is media-500.jpg or media-500.mov. A
// picture and a video with the same n share the hash.
MediaRef media(int n, MediaRef::MediaType type)
{
    const QString hash = QStringLiteral("%1").arg(n, 64, 16, QLatin1Char('0'));
    MediaRef ref{
            hash,
            QStringLiteral("media-%1.%2")
                    .arg(n)
                    .arg(type == MediaRef::MediaType::Video ? u"mov"_s : u"jpg"_s),
            type,
            PixelSize{1920, 1080},
            std::nullopt};
    // Pictures keep an empty duration, so the document holds the field in both forms.
    if (type == MediaRef::MediaType::Video) {
        ref.duration = 30.5;
    }
    return ref;
}

// The slot is optional because the caption on the media slides belongs to none.
Layer textLayer(const QString& text, std::optional<ContentSlot> slot, double y)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Text"_s;
    TextStyle style;
    style.fontSize = 64;
    style.alignment = TextStyle::Alignment::Center;
    style.color = RGBAColor{1, 1, 1, 1};
    layer.kind = Layer::Kind::text(TextLayer{text, style});
    layer.frame = SlideRect{96, y, 1728, 300};
    layer.slot = std::move(slot);
    return layer;
}

Layer shapeLayer(double x)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Shape"_s;
    ShapeLayer shape;
    shape.fill = RGBAColor{0.1, 0.1, 0.2, 0.6};
    shape.stroke = ShapeLayer::Stroke{RGBAColor::white(), 2};
    shape.cornerRadius = 12;
    layer.kind = Layer::Kind::shape(shape);
    layer.frame = SlideRect{x, 40, 200, 120};
    layer.opacity = 0.8;
    return layer;
}

Layer imageLayer(int n)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Picture"_s;
    layer.kind = Layer::Kind::image(ImageLayer{
            ImageFill{media(n, MediaRef::MediaType::Image), MediaFit::Cover},
            false,
            false,
            8,
            LayerBlendMode::Normal});
    layer.frame = SlideRect{1400, 700, 400, 300};
    return layer;
}

Layer videoLayer(int n)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Video"_s;
    // Differs from the background playback used in the content of the video slides, so two sets of
    // playback settings get coded.
    const VideoPlayback playback(VideoPlayback::Start::Autoplay, false, true, VideoPlayback::End::Advance, 1);
    layer.kind = Layer::Kind::video(
            VideoLayer{VideoFill{media(n, MediaRef::MediaType::Video), MediaFit::Cover, playback}, 0});
    layer.frame = SlideRect{0, 0, 1920, 1080};
    layer.slot = ContentSlot::media(0);
    return layer;
}

// Takes its parts by value and moves them in, so a caller can pass temporaries without copying the
// layer list. Transition, background, notes and guides stay at their defaults until the caller
// sets them.
Slide slide(SlideContent content, SlideLayout layout, QList<Layer> layers)
{
    Slide s;
    s.id = ModelID<Slide>::generate();
    s.content = std::move(content);
    s.layout = std::move(layout);
    s.layers = std::move(layers);
    return s;
}

// 1,000 slides in song groups, scripture groups, media and text slides, five layers
// each on average.
Presentation generatedPresentation()
{
    Presentation presentation;
    presentation.id = ModelID<Presentation>::generate();
    presentation.name = u"Generated service"_s;
    presentation.themeID = ModelID<Theme>::clean();
    presentation.defaultTransition = TransitionSettings::crossfade(0.5);
    // Counts slides across all four parts and feeds the media numbers: songs take 0 to 299,
    // readings 300 to 499, media slides 500 to 699 and text slides 700 to 999. Every loop that
    // adds slides has to advance it, or pictures on different slides would share a hash.
    int n = 0;
    for (int song = 0; song < 20; ++song) {
        SlideGroup group;
        group.id = ModelID<SlideGroup>::generate();
        group.name = QStringLiteral("Song %1").arg(song);
        group.kind = SlideGroup::Kind::song(
                SongReference{ModelID<Song>::generate(), ModelID<SongArrangement>::generate()});
        // Three pages make a verse: page 7 gets index 1 within its verse and the label "Verse 3".
        // The fifteen pages thus run from "Verse 1" to "Verse 5".
        for (int page = 0; page < 15; ++page, ++n) {
            const QStringList lines = {
                    QStringLiteral("Line one of page %1").arg(page),
                    u"Line two of the page"_s,
                    u"Line three of the page"_s,
                    u"And the fourth line"_s};
            Slide s =
                    slide(SlideContent::song(SongSlideContent::make(
                                  ModelID<Song>::generate(),
                                  ModelID<SongSection>::generate(),
                                  page % 3,
                                  QStringLiteral("Verse %1").arg(page / 3 + 1),
                                  lines)),
                          SlideLayout::themeDefault(),
                          {textLayer(lines.join(u'\n'), ContentSlot::lyrics(), 300),
                           textLayer(u"Verse"_s, ContentSlot::sectionLabel(), 100),
                           shapeLayer(40),
                           shapeLayer(1680),
                           imageLayer(n)});
            // Slides go into the group before the group is wrapped in its node, so the node is
            // built from the finished group.
            group.slides.append(s);
        }
        presentation.nodes.append(SlideNode{group});
    }
    for (int passage = 0; passage < 10; ++passage) {
        SlideGroup group;
        group.id = ModelID<SlideGroup>::generate();
        group.name = QStringLiteral("Reading %1").arg(passage);
        const VerseReference start{BibleBook(u"PSA"_s), 23 + passage, 1};
        const VerseReference end{BibleBook(u"PSA"_s), 23 + passage, 20};
        group.kind = SlideGroup::Kind::scripture(
                ScripturePassage{TranslationID(u"kjv"_s), {VerseSpan{start, end}}});
        // Verses count from 1 through 20, matching the span from start to end given to the group
        // above. Ten readings of twenty verses add 200 slides.
        for (int verse = 1; verse <= 20; ++verse, ++n) {
            const QString text =
                    QStringLiteral("The text of verse %1, long enough to wrap over two lines.").arg(verse);
            Slide s =
                    slide(SlideContent::scripture(ScriptureContent::make(
                                  VerseReference{BibleBook(u"PSA"_s), 23, verse},
                                  std::nullopt,
                                  TranslationID(u"kjv"_s),
                                  text)),
                          SlideLayout::named(LayoutID::referenceBelow()),
                          {textLayer(text, ContentSlot::verseText(), 200),
                           textLayer(u"Psalm 23"_s, ContentSlot::reference(), 850),
                           shapeLayer(40),
                           shapeLayer(1680),
                           imageLayer(n)});
            // Set on the reading slides alone, beside the crossfade that the presentation has as
            // its default.
            s.transition = TransitionSettings::cut();
            group.slides.append(s);
        }
        presentation.nodes.append(SlideNode{group});
    }
    for (int i = 0; i < 200; ++i, ++n) {
        // Odd numbers become videos and even ones pictures, 100 of each. The slide with i = 1 has
        // n = 501 and shows media-501.mov.
        const bool video = i % 2 == 1;
        const MediaRef ref = media(n, video ? MediaRef::MediaType::Video : MediaRef::MediaType::Image);
        const MediaContent content =
                video ? MediaContent::video(VideoFill{ref, MediaFit::Contain, VideoPlayback::background()})
                      : MediaContent::image(ImageFill{ref, MediaFit::Contain});
        // Pictures get a video layer too, so the layers are alike on all 200 slides and only the
        // content tells the two kinds apart.
        Slide s =
                slide(SlideContent::media(content),
                      SlideLayout::named(LayoutID::fullScreen()),
                      {videoLayer(n),
                       shapeLayer(40),
                       textLayer(u"Caption"_s, std::nullopt, 900),
                       imageLayer(n),
                       shapeLayer(1680)});
        s.background = Background{Background::Fill{RGBAColor::black()}, Background::defaultDim()};
        presentation.nodes.append(SlideNode{s});
    }
    for (int i = 0; i < 300; ++i, ++n) {
        // The third form of layout in the document: songs use the theme's default, readings and
        // media slides a named layout, and these a custom one.
        Slide s =
                slide(SlideContent::text(TextContent{
                              QStringLiteral("Announcement %1").arg(i),
                              u"Details of the event"_s,
                              u"Sunday"_s,
                              std::nullopt}),
                      SlideLayout::custom(LayoutID::titleCentered()),
                      {textLayer(u"Announcement"_s, ContentSlot::heading(), 100),
                       textLayer(u"Details of the event"_s, ContentSlot::body(), 400),
                       textLayer(u"Sunday"_s, ContentSlot::footer(), 900),
                       shapeLayer(40),
                       imageLayer(n)});
        // Notes and guides appear on these 300 slides and nowhere else in the document.
        s.notes = u"Read slowly."_s;
        s.guides = {SlideGuide{ModelID<SlideGuide>::generate(), SlideGuide::Axis::Vertical, 960}};
        presentation.nodes.append(SlideNode{s});
    }
    return presentation;
}

// Encodes the generated presentation on the first call and returns the same bytes from then on.
// The IDs are generated anew in each process, but within one run all benchmarks read the same
// document. A failed encoding ends in value(), not in an empty document.
const QByteArray& documentBytes()
{
    static const QByteArray bytes = encodeJson(generatedPresentation(), JsonFormat::Pretty).value();
    return bytes;
}

// The baseline for decoding: it parses the bytes into Qt's JSON document and builds no model
// objects.
void BM_PresentationBareParse(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(QJsonDocument::fromJson(documentBytes()));
    }
}
BENCHMARK(BM_PresentationBareParse)->Unit(benchmark::kMillisecond);

void BM_PresentationDecode(benchmark::State& state)
{
    for (auto _ : state) {
        auto presentation = Presentation::decode(documentBytes());
        if (!presentation) {
            // Marks the result as failed, so that the time of a broken decode isn't taken for a
            // valid figure.
            state.SkipWithError("decode failed");
        }
        benchmark::DoNotOptimize(presentation);
    }
}
BENCHMARK(BM_PresentationDecode)->Unit(benchmark::kMillisecond);

void BM_PresentationBareSerialize(benchmark::State& state)
{
    // Parsing happens before the loop and isn't timed. The loop writes indented text because the
    // toolkit's encode benchmark uses the pretty format; comparing it with compact output would
    // mix the cost of whitespace into the difference.
    const QJsonDocument document = QJsonDocument::fromJson(documentBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.toJson(QJsonDocument::Indented));
    }
}
BENCHMARK(BM_PresentationBareSerialize)->Unit(benchmark::kMillisecond);

void BM_PresentationEncode(benchmark::State& state)
{
    // Decoded rather than generated again, so it encodes the very content that the other three
    // benchmarks work on. The decoding stays outside the loop.
    const Presentation presentation = Presentation::decode(documentBytes()).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeJson(presentation, JsonFormat::Pretty));
    }
}
BENCHMARK(BM_PresentationEncode)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
