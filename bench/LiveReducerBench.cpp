/*
 * Times single steps of LiveReducer, and the reading of the audience frame, on a show with 2,000
 * slides. The state is built once, brought to a running show through a series of actions, and then
 * shared as a constant by every benchmark. Each iteration reduces from that same starting state
 * and drops the result, so the show never moves on and every iteration does the same work. A
 * FrameShare declared right before each loop labels the result with its share of a 60 Hz frame.
 */
#include "bench/FrameShare.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/livestate/LiveReducer.h"
#include "model/livestate/LiveState.h"
#include "model/presentation/Presentation.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

Layer slotText(const QString& text, ContentSlot slot, double y)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = u"Text"_s;
    layer.kind = Layer::Kind::text(TextLayer{text, TextStyle{}});
    layer.frame = SlideRect{96, y, 1728, 300};
    layer.slot = slot;
    return layer;
}

// A service of 2,000 slides: 100 songs of 15 slides in three sections, and 500 text
// slides between them. No group is the anchor, so every reduction walks every node.
Presentation generatedService()
{
    Presentation presentation;
    presentation.id = ModelID<Presentation>::generate();
    presentation.name = u"Generated service"_s;
    presentation.themeID = ModelID<Theme>::clean();
    for (int song = 0; song < 100; ++song) {
        SlideGroup group;
        group.id = ModelID<SlideGroup>::generate();
        group.name = QStringLiteral("Song %1").arg(song);
        group.kind = SlideGroup::Kind::song(SongReference{ModelID<Song>::generate(), std::nullopt});
        // Reads the ID back from the group just built, so that the slides name the same song as
        // their group does.
        const auto songID = std::get<SlideGroup::Kind::Song>(group.kind.value).reference.songID;
        const ModelID<SongSection> sections[] = {
                ModelID<SongSection>::generate(),
                ModelID<SongSection>::generate(),
                ModelID<SongSection>::generate(),
        };
        // Fifteen pages over three sections give five pages each: page 7 falls in sections[1] and
        // is labelled "Verse 2".
        for (int page = 0; page < 15; ++page) {
            const QStringList lines = {QStringLiteral("Line one of page %1").arg(page), u"Line two"_s};
            Slide slide;
            slide.id = ModelID<Slide>::generate();
            slide.content = SlideContent::song(SongSlideContent::make(
                    songID,
                    sections[page / 5],
                    0,
                    QStringLiteral("Verse %1").arg(page / 5 + 1),
                    lines));
            slide.layers = {
                    slotText(lines.join(u'\n'), ContentSlot::lyrics(), 300),
                    slotText(u"Verse"_s, ContentSlot::sectionLabel(), 100)};
            group.slides.append(slide);
        }
        presentation.nodes.append(SlideNode{group});
        for (int text = 0; text < 5; ++text) {
            Slide slide;
            slide.id = ModelID<Slide>::generate();
            slide.content = SlideContent::text(TextContent{
                    QStringLiteral("Announcement %1").arg(song * 5 + text),
                    u"Details"_s,
                    {},
                    std::nullopt});
            slide.layers = {
                    slotText(u"Announcement"_s, ContentSlot::heading(), 100),
                    slotText(u"Details"_s, ContentSlot::body(), 400)};
            presentation.nodes.append(SlideNode{slide});
        }
    }
    return presentation;
}

// Counts from a fixed UTC start rather than the clock, so every run sees the same times. Fractions
// are kept down to the millisecond: 0.5 adds 500 ms.
QDateTime moment(double seconds)
{
    return QDateTime(QDate(2024, 5, 12), QTime(10, 0), Qt::UTC).addMSecs(qint64(seconds * 1000));
}

// Live for ten minutes, the operator on the thousandth slide, nothing due on a tick.
LiveState runningShow()
{
    LiveState state;
    // The presentation has to be in place first, because the run order used below is read from the
    // state.
    state.presentation = generatedService();
    state.apply(LiveAction::goLive(moment(0)));
    // Index 999 counts from zero. Each song and its announcements make 20 slides, and 999 is 49 *
    // 20 + 19, so in the order they were built this is the last announcement after the fiftieth
    // song, with slides left to move on to.
    state.apply(LiveAction::goTo(state.runOrder().at(999).slide.id));
    state.apply(LiveAction::showMessage(u"Welcome"_s, LiveMessage::Style::Banner, moment(1), 10));
    // Brings the state up to 20 seconds after going live. The idle tick benchmarks then tick at 30
    // seconds, which has to find nothing left to change.
    state.apply(LiveAction::tick(moment(20)));
    return state;
}

const LiveState& show()
{
    static const LiveState state = runningShow();
    return state;
}

// The goal: at most 1% of a frame.
void BM_LiveReducerNextSlide(benchmark::State& state)
{
    const LiveState& before = show();
    const LiveAction next = LiveAction::next();
    // On the last slide there might be nowhere to go, and the figure would describe a step that
    // does nothing. After SkipWithError the loop below runs no iterations.
    if (LiveReducer::reduce(before, next).operatorPosition == before.operatorPosition) {
        state.SkipWithError("next did not move");
    }
    // Starts its clock when constructed and reports when it goes out of scope, so it comes after
    // the setup and the check. At 60 Hz, 1% of a frame is about 0.167 ms.
    const bench::FrameShare share(state, 60, 0.01);
    for (auto _ : state) {
        LiveState after = LiveReducer::reduce(before, next);
        benchmark::DoNotOptimize(after);
    }
}
BENCHMARK(BM_LiveReducerNextSlide)->Unit(benchmark::kMicrosecond);

// As the session owner does it: reduce, then compare with the state before.
void BM_LiveReducerNextSlideAndCompare(benchmark::State& state)
{
    const LiveState& before = show();
    const LiveAction next = LiveAction::next();
    const bench::FrameShare share(state, 60, 0.01);
    for (auto _ : state) {
        LiveState after = LiveReducer::reduce(before, next);
        benchmark::DoNotOptimize(after == before);
    }
}
BENCHMARK(BM_LiveReducerNextSlideAndCompare)->Unit(benchmark::kMicrosecond);

// The goal: at most 0.1% of a frame.
void BM_LiveReducerIdleTick(benchmark::State& state)
{
    const LiveState& before = show();
    const LiveAction tick = LiveAction::tick(moment(30));
    // Proves that the tick is idle before it is timed. A tick that changed something would measure
    // other work under this name.
    if (!(LiveReducer::reduce(before, tick) == before)) {
        state.SkipWithError("the tick changed the state");
    }
    const bench::FrameShare share(state, 60, 0.001);
    for (auto _ : state) {
        LiveState after = LiveReducer::reduce(before, tick);
        benchmark::DoNotOptimize(after);
    }
}
BENCHMARK(BM_LiveReducerIdleTick)->Unit(benchmark::kMicrosecond);

void BM_LiveReducerIdleTickAndCompare(benchmark::State& state)
{
    const LiveState& before = show();
    const LiveAction tick = LiveAction::tick(moment(30));
    const bench::FrameShare share(state, 60, 0.001);
    for (auto _ : state) {
        LiveState after = LiveReducer::reduce(before, tick);
        // Here the two states are equal, the opposite case to the comparison after a move to the
        // next slide.
        benchmark::DoNotOptimize(after == before);
    }
}
BENCHMARK(BM_LiveReducerIdleTickAndCompare)->Unit(benchmark::kMicrosecond);

// What the session owner reads after every published change.
void BM_LiveStateAudienceFrame(benchmark::State& state)
{
    const LiveState& shown = show();
    const bench::FrameShare share(state, 60, 0.01);
    for (auto _ : state) {
        benchmark::DoNotOptimize(shown.audienceFrame());
    }
}
BENCHMARK(BM_LiveStateAudienceFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
