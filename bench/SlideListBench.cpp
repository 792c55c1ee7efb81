// Slide list figures.
#include "bench/FrameShare.h"
#include "model/content/ContentSlot.h"
#include "model/content/ImageFill.h"
#include "model/content/MediaContent.h"
#include "model/content/ScriptureContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/content/VideoFill.h"
#include "model/presentation/Presentation.h"
#include "model/slidelist/SlideListRows.h"
#include "model/slidelist/SlideListText.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// Position and size are the same for every text layer here; the callers vary just the text and the
// slot.
Layer textLayer(const QString& text, ContentSlot slot)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Text"_s;
    layer.kind = Layer::Kind::text(TextLayer{text, TextStyle{}});
    layer.frame = SlideRect{96, 300, 1728, 480};
    layer.slot = std::move(slot);
    return layer;
}

// Callers may pass an empty layer list, as the title cards, prayers and media slides do. The
// content is set either way.
Slide slide(SlideContent content, QList<Layer> layers)
{
    Slide s;
    s.id = ModelID<Slide>::generate();
    s.content = std::move(content);
    s.layers = std::move(layers);
    return s;
}

SlideGroup group(const QString& name, SlideGroup::Kind kind)
{
    SlideGroup g;
    g.id = ModelID<SlideGroup>::generate();
    g.name = name;
    g.kind = std::move(kind);
    return g;
}

// The three inputs of SlideListRows::rows, kept together. The IDs in collapsed and current have to
// come from groups and slides inside this presentation, so service() fills them in while it builds
// those groups.
struct Service
{
    Presentation presentation;
    QSet<ModelID<SlideGroup>> collapsed;
    ModelID<Slide> current;
};

// 1,000 slides: a service order of announcements, songs, readings, hand-made groups
// and media between them. Every other song is collapsed; the current slide is hidden
// in a collapsed song.
Service service()
{
    Service result;
    Presentation& p = result.presentation;
    p.id = ModelID<Presentation>::generate();
    p.name = u"Sunday service"_s;
    p.themeID = ModelID<Theme>::clean();
    // Pads n to 64 hex digits for the hash, so each number gives a different one. Both pictures
    // and videos go without a duration here.
    const auto media = [](int n, MediaRef::MediaType type) {
        return MediaRef{
                QStringLiteral("%1").arg(n, 64, 16, QLatin1Char('0')),
                QStringLiteral("media-%1.%2")
                        .arg(n)
                        .arg(type == MediaRef::MediaType::Video ? u"mov"_s : u"jpg"_s),
                type,
                PixelSize{1920, 1080},
                std::nullopt};
    };
    // Numbers the slides through all the blocks. A block has 30 announcements, 30 song slides, 20
    // reading slides, 5 prayers and 15 media slides, which makes 100, so ten blocks give 1,000. A
    // part whose length changes needs another to make up for it if the total is to stay.
    int n = 0;
    for (int block = 0; block < 10; ++block) {
        // 30 announcement and welcome slides at the top level.
        for (int i = 0; i < 30; ++i, ++n) {
            // The spaces and line breaks around the words are part of the content, so the label
            // and snippet functions get text that isn't trimmed.
            const QString heading = QStringLiteral("  Announcement %1\n").arg(n);
            const QString body =
                    QStringLiteral("\nCome along on Thursday at %1 pm\nAll welcome").arg(i % 12 + 1);
            p.nodes.append(SlideNode{slide(
                    SlideContent::text(TextContent{heading, body, u"Church hall"_s, std::nullopt}),
                    {textLayer(heading, ContentSlot::heading()), textLayer(body, ContentSlot::body())})});
        }
        // Two songs of 15 slides: verses and a repeated chorus.
        for (int song = 0; song < 2; ++song) {
            SlideGroup g =
                    group(QStringLiteral("Song %1").arg(block * 2 + song),
                          SlideGroup::Kind::song(SongReference{ModelID<Song>::generate(), std::nullopt}));
            const ModelID<Song> songID = ModelID<Song>::generate();
            const ModelID<SongSection> chorus = ModelID<SongSection>::generate();
            for (int page = 0; page < 15; ++page, ++n) {
                // Every third page is a chorus: pages 2, 5, 8, 11 and 14. Those five share one
                // section ID, made before the loop, while each verse page gets a new one. Pages 6
                // and 7 are therefore both labelled "Verse 3" but belong to different sections.
                const bool isChorus = page % 3 == 2;
                const QStringList lines{
                        QStringLiteral("[G]Line one of [C]page %1").arg(page),
                        u"[D]Line two of the [G]page"_s,
                        u"Line three"_s,
                        u"And the [Em]fourth line"_s};
                g.slides.append(
                        slide(SlideContent::song(SongSlideContent::make(
                                      songID,
                                      isChorus ? chorus : ModelID<SongSection>::generate(),
                                      0,
                                      isChorus ? u"Chorus"_s : QStringLiteral("Verse %1").arg(page / 3 + 1),
                                      lines)),
                              {textLayer(lines.join(u'\n'), ContentSlot::lyrics())}));
            }
            // The second song of each block is collapsed, ten groups in all. The one in block 5
            // also holds the current slide, its eighth, so the row code has to deal with a current
            // slide whose group is closed. This has to follow the page loop, because at(7) needs
            // the slides to be there.
            if (song == 1) {
                result.collapsed.insert(g.id);
                if (block == 5) {
                    result.current = g.slides.at(7).id;
                }
            }
            p.nodes.append(SlideNode{g});
        }
        // A reading of 20 slides: a title card, then verses, one split in two.
        {
            const BibleBook book(u"PSA"_s);
            SlideGroup g =
                    group(QStringLiteral("Reading %1").arg(block),
                          SlideGroup::Kind::scripture(ScripturePassage{
                                  TranslationID(u"kjv"_s),
                                  {VerseSpan::inChapter(book, 100 + block, 1, 18)}}));
            // The title card carries a label and neither verse text nor layers.
            g.slides.append(
                    slide(SlideContent::scripture(ScriptureContent::make(
                                  {book, 100 + block, 1},
                                  std::nullopt,
                                  TranslationID(u"kjv"_s),
                                  {},
                                  {},
                                  u"Psalm"_s)),
                          {}));
            // The title card is added outside a loop, so its number is counted by hand.
            ++n;
            for (int verse = 1; verse <= 18; ++verse) {
                // Verse 9 becomes two slides with parts 0 and 1, and the other verses carry no
                // part. One title card, 17 whole verses and two halves make the 20 slides.
                const int parts = verse == 9 ? 2 : 1;
                for (int part = 0; part < parts; ++part, ++n) {
                    const QString text =
                            QStringLiteral("The text of verse %1, long enough to wrap\nover two lines.")
                                    .arg(verse);
                    g.slides.append(
                            slide(SlideContent::scripture(ScriptureContent::make(
                                          {book, 100 + block, verse},
                                          parts > 1 ? std::optional<qint64>(part) : std::nullopt,
                                          TranslationID(u"kjv"_s),
                                          text)),
                                  {textLayer(text, ContentSlot::verseText())}));
                }
            }
            p.nodes.append(SlideNode{g});
        }
        // A hand-made group of 5 slides, then 15 pictures and videos.
        {
            SlideGroup g = group(QStringLiteral("Prayers %1").arg(block), SlideGroup::Kind::user());
            for (int i = 0; i < 5; ++i, ++n) {
                g.slides.append(
                        slide(SlideContent::text(TextContent{
                                      u"Prayer"_s,
                                      QStringLiteral("For item %1").arg(i),
                                      {},
                                      std::nullopt}),
                              {}));
            }
            p.nodes.append(SlideNode{g});
        }
        for (int i = 0; i < 15; ++i, ++n) {
            // Five of the fifteen are videos (0, 3, 6, 9 and 12), and the other ten are pictures.
            const bool video = i % 3 == 0;
            const MediaRef ref = media(n, video ? MediaRef::MediaType::Video : MediaRef::MediaType::Image);
            p.nodes.append(SlideNode{
                    slide(SlideContent::media(
                                  video ? MediaContent::video(VideoFill{ref, MediaFit::Cover, {}})
                                        : MediaContent::image(ImageFill{ref, MediaFit::Cover})),
                          {})});
        }
    }
    return result;
}

// Built on the first call and constant afterwards. Both benchmarks call it before they start
// timing, so building it isn't part of their figures, and pointers into it stay valid for the
// whole run.
const Service& sharedService()
{
    static const Service s = service();
    return s;
}

// The rows of the whole list, rebuilt as after every edit.
void BM_SlideListRows(benchmark::State& state)
{
    const Service& s = sharedService();
    state.counters["slides"] = double(s.presentation.slideCount());
    // Counted once, outside the timed loop. With ten songs collapsed, the number of rows can't be
    // read off the number of slides, so both are reported.
    state.counters["rows"] = double(SlideListRows::rows(s.presentation, s.collapsed, s.current).size());
    // At 60 Hz, 5% of a frame is about 0.83 ms.
    const bench::FrameShare share(state, 60, 0.05);
    for (auto _ : state) {
        QList<SlideListRow> rows = SlideListRows::rows(s.presentation, s.collapsed, s.current);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SlideListRows)->Unit(benchmark::kMicrosecond);

// The rows with what the list reads beside them: the shown slides, and every row's
// label, snippet or group summary.
void BM_SlideListRowsWithTexts(benchmark::State& state)
{
    const Service& s = sharedService();
    // Looks up slides and groups by ID, since a row names its slide or group by ID and the text
    // functions need the object itself. The values are plain pointers into the shared service,
    // which owns the objects and is never changed. Both tables are filled before the clock starts.
    QHash<ModelID<Slide>, const Slide*> slides;
    QHash<ModelID<SlideGroup>, const SlideGroup*> groups;
    for (const SlideNode& node : s.presentation.nodes) {
        if (const auto* g = std::get_if<SlideGroup>(&node.value)) {
            groups.insert(g->id, g);
            // Has to be a reference: the address stored below would otherwise be that of a loop
            // copy, gone after each pass.
            for (const Slide& slide : g->slides) {
                slides.insert(slide.id, &slide);
            }
        } else {
            // A node that holds no group holds a slide, and std::get would throw if that ever
            // stopped being true.
            const auto& slide = std::get<Slide>(node.value);
            slides.insert(slide.id, &slide);
        }
    }
    const bench::FrameShare share(state, 60, 0.05);
    for (auto _ : state) {
        const QList<SlideListRow> rows = SlideListRows::rows(s.presentation, s.collapsed, s.current);
        QList<ModelID<Slide>> visible = SlideListRows::visibleSlideIDs(rows);
        // Adding up the lengths gives each text a use, so the compiler can't drop the calls that
        // make them.
        qsizetype characters = 0;
        for (const SlideListRow& row : rows) {
            if (const auto* header = std::get_if<SlideListRow::Kind::Group>(&row.kind.value)) {
                // value() returns a null pointer for an unknown ID, and it is dereferenced at
                // once. This works because the rows come from the same presentation that filled
                // the table, so a new kind of group has to be entered there too.
                characters += SlideListText::listSummary(*groups.value(header->groupID)).size();
                continue;
            }
            // Every row that isn't a group header is taken to stand for a slide, found through its
            // selection target. A further kind of row without a slide would need its own branch
            // before this line.
            const Slide& slide = *slides.value(row.selectionTarget());
            characters += SlideListText::listLabel(slide).size() + SlideListText::listSnippet(slide).size();
        }
        benchmark::DoNotOptimize(visible);
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_SlideListRowsWithTexts)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
