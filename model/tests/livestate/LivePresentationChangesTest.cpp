/*
 * Checks where the operator position ends up when the presentation or the run overlay changes
 * under a live state. Each reducer test copies a before state, edits only the fields that should
 * change, and compares the whole result, so a stray change elsewhere fails too. The two rules
 * differ: after a new presentation a lost position goes by place, even onto a skipped slide, while
 * after a new overlay it looks ahead for an entry that still plays.
 */
#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::idsOf;
using livestatetest::liveStateOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::songGroup;
using livestatetest::songSlide;
using livestatetest::textSlide;

// A, B, C (skipped in the presentation), D.
class LivePresentationChangesTest : public ::testing::Test
{
protected:
    Presentation presentationOfSlides(const QList<Slide>& slides) const
    {
        QList<SlideNode> nodes;
        for (const Slide& slide : slides) {
            nodes.append(node(slide));
        }
        Presentation result = presentationOf(nodes);
        // Taking over the ID makes the result an edited form of the base presentation rather than
        // another one.
        result.id = base.presentation.id;
        return result;
    }

    Slide a = textSlide(u"A"_s);
    Slide b = textSlide(u"B"_s);
    Slide c = livestatetest::skippedInPresent(textSlide(u"C"_s));
    Slide d = textSlide(u"D"_s);
    // Members are initialised in declaration order, so base has to stay below the slides it is
    // built from.
    LiveState base = liveStateOf(presentationOf({node(a), node(b), node(c), node(d)}), std::nullopt);
};

TEST_F(LivePresentationChangesTest, ANewPresentationKeepsOrReplacesThePosition)
{
    Slide retyped = b;
    // Only the content differs. The ID stays that of B, and the position is matched by ID.
    retyped.content = SlideContent::text(TextContent{u"B, retyped"_s, {}, {}, std::nullopt});
    const auto stranger = ModelID<Slide>::generate();
    // When the current slide is gone, the expected position follows its old index. Without B the
    // run is A C D, and index 1 is now C, though it is skipped. Without D, index 3 no longer
    // exists and the position falls back to the last slide, again C. A slide that survives is
    // followed wherever it moves.
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> from;
        QList<Slide> slides;
        std::optional<ModelID<Slide>> to;
    } cases[] = {
            {"deleting the current slide: the one that followed it", a.id, {b, c, d}, b.id},
            {"the entry now at that place is skipped", b.id, {a, c, d}, c.id},
            {"deleting the last slide while on it", d.id, {a, b, c}, c.id},
            {"deleting every slide", b.id, {}, std::nullopt},
            {"retyping the current slide", b.id, {a, retyped, c, d}, b.id},
            {"moving the current slide", b.id, {a, c, d, b}, b.id},
            {"no position", std::nullopt, {a, d}, std::nullopt},
            {"a position the run never held: the start", stranger, {a, d}, a.id},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        LiveState before = base;
        before.operatorPosition = k.from;
        LiveState expected = before;
        expected.presentation = presentationOfSlides(k.slides);
        expected.operatorPosition = k.to;
        EXPECT_EQ(
                LiveReducer::reduce(before, LiveAction::presentationChanged(expected.presentation)),
                expected);
    }
}

TEST_F(LivePresentationChangesTest, ANewPresentationForgetsSkipsOfDeletedSlidesOnly)
{
    LiveState before = base;
    before.operatorPosition = a.id;
    before.runOverlay.skippedSlideIDs = {b.id, d.id};
    before.runOverlay.unskippedSlideIDs = {c.id};
    // The repeat refers to B, which the new presentation lacks. It stays in the expected state all
    // the same, because only the two sets of skip marks are pruned.
    const auto repeat = ModelID<SectionRepeat>::generate();
    before.runOverlay.addRepeat(b.id, RepeatPlacement::section(b.id), repeat);
    // What the show remembers elsewhere keeps deleted slides.
    before.hold = LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(3)});
    before.anchor = AnchorMemory{b.id, {b.id, c.id}};
    // The returns map is left empty here, since a reduction prunes it while the operator stands on
    // a slide that was not added live, as with A.
    before.liveAdds.addedSlideIDs = {c.id};
    before.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    before.message = LiveMessage{u"Welcome"_s, LiveMessage::Style::Bar, true, at(60)};

    LiveState expected = before;
    expected.presentation = presentationOfSlides({a, d});
    // D is still there and keeps its skip. The skip of B and the unskip of C go with their slides.
    expected.runOverlay.skippedSlideIDs = {d.id};
    expected.runOverlay.unskippedSlideIDs = {};
    EXPECT_EQ(LiveReducer::reduce(before, LiveAction::presentationChanged(expected.presentation)), expected);
}

// Song group of V1 V2 (verse) and K (chorus), then T and U. A repeat of the chorus
// plays K' after K: the run is V1 V2 K K' T U.
class LiveRunOverlayChangesTest : public ::testing::Test
{
protected:
    LiveRunOverlayChangesTest()
    {
        const auto song = ModelID<Song>::generate();
        const auto verse = ModelID<SongSection>::generate();
        // V1 and V2 share a section and K has its own, so repeating the section of K adds one
        // slide to the run.
        v1 = songSlide(song, verse, u"one"_s);
        v2 = songSlide(song, verse, u"two"_s);
        k = songSlide(song, ModelID<SongSection>::generate(), u"chorus"_s);
        base = liveStateOf(
                presentationOf({node(songGroup(song, {v1, v2, k})), node(t), node(u)}),
                std::nullopt);
        base.runOverlay.addRepeat(k.id, RepeatPlacement::section(k.id), chorusAgain);
        // The ID of a repeated slide is derived from the source slide and the repeat, so K' can be
        // named without searching the run.
        kAgain = RunOverlay::repeatSlideID(k.id, chorusAgain);
    }

    Slide v1;
    Slide v2;
    Slide k;
    Slide t = textSlide(u"T"_s);
    Slide u = textSlide(u"U"_s);
    ModelID<SectionRepeat> chorusAgain = ModelID<SectionRepeat>::generate();
    ModelID<Slide> kAgain;
    LiveState base;
};

// Guards the layout that the expected positions of the next test rest on.
TEST_F(LiveRunOverlayChangesTest, TheRunOrderIsAsDescribed)
{
    EXPECT_EQ(idsOf(base.runOrder()), (QList<ModelID<Slide>>{v1.id, v2.id, k.id, kAgain, t.id, u.id}));
}

TEST_F(LiveRunOverlayChangesTest, ANewOverlayMovesOnlyAPositionItDrops)
{
    const auto stranger = ModelID<Slide>::generate();
    // Takes K' out at index 3, which leaves V1 V2 K T U with T at that index.
    const std::function<void(RunOverlay&)> dropRepeat = [this](RunOverlay& o) {
        o.removeRepeat(chorusAgain);
    };
    // From K' the position goes to T, or to U when T is skipped. With both skipped it takes T, the
    // entry now at the old index. A skipped K is still in the run, so it keeps the position. A
    // stranger is left alone here, whereas a new presentation sends it to the start.
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> from;
        std::function<void(RunOverlay&)> change;
        std::optional<ModelID<Slide>> to;
    } cases[] = {
            {"skipping the current slide keeps it",
             k.id,
             [this](RunOverlay& o) { o.skippedSlideIDs.insert(k.id); },
             k.id},
            {"dropping the current entry: the next one still played", kAgain, dropRepeat, t.id},
            {"passing over an entry the new run skips",
             kAgain,
             [&](RunOverlay& o) {
                 dropRepeat(o);
                 o.skippedSlideIDs.insert(t.id);
             },
             u.id},
            {"nothing later plays: the same place, skipped or not",
             kAgain,
             [&](RunOverlay& o) {
                 dropRepeat(o);
                 o.skippedSlideIDs += {t.id, u.id};
             },
             t.id},
            {"a position outside the old run stays", stranger, dropRepeat, stranger},
            {"no position", std::nullopt, dropRepeat, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState before = base;
        before.operatorPosition = c.from;
        LiveState expected = before;
        // The action below carries this same changed overlay, so the reducer has to take it over
        // whole.
        c.change(expected.runOverlay);
        expected.operatorPosition = c.to;
        EXPECT_EQ(LiveReducer::reduce(before, LiveAction::setRunOverlay(expected.runOverlay)), expected);
    }
}

} // namespace
} // namespace qm
