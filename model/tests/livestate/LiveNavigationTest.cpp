/*
 * Checks how the operator's position moves along the run with next, previous, first, last and
 * goTo. The keys pass over skipped slides, while goTo may land on one, and a move that finds no
 * target leaves the position alone. Moves work alike in every phase and don't touch the hold. The
 * second half walks through a song group with two generated credit slides, first as a plain run
 * and then as supporting material behind an anchor.
 */
#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/AnchorRunSupport.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::countdown;
using livestatetest::idsOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::songGroup;
using livestatetest::songSlide;
using livestatetest::stateOf;
using livestatetest::textSlide;

// A (skipped for this service), B, C, D (skipped).
class LiveNavigationTest : public ::testing::Test
{
protected:
    LiveNavigationTest()
    {
        base = stateOf(presentationOf({node(a), node(b), node(c), node(d)}));
        // The skips sit in the state's run overlay, not on the slides themselves. B and C are left
        // as the playable ones.
        base.runOverlay.skippedSlideIDs = {a.id, d.id};
    }

    Slide a = textSlide(u"A"_s);
    Slide b = textSlide(u"B"_s);
    Slide c = textSlide(u"C"_s);
    Slide d = textSlide(u"D"_s);
    LiveState base;
};

TEST_F(LiveNavigationTest, MovesInEveryPhaseAndLeavesTheHold)
{
    // An id the run doesn't have. A position there stays put on next, and goTo refuses to go
    // there.
    const auto stranger = ModelID<Slide>::generate();
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> from;
        LiveAction action;
        // Equal to the start when the action finds no target: next on C stays, since only the
        // skipped D follows. The start itself may be skipped, as previous from D goes to C.
        std::optional<ModelID<Slide>> to;
    } cases[] = {
            {"next from nowhere starts at the first playable slide", std::nullopt, LiveAction::next(), c.id},
            {"previous from nowhere finds nothing", std::nullopt, LiveAction::previous(), std::nullopt},
            {"next", b.id, LiveAction::next(), c.id},
            {"next on the last playable slide stays", c.id, LiveAction::next(), c.id},
            {"previous passes over skipped slides", c.id, LiveAction::previous(), b.id},
            {"previous from a skipped slide", d.id, LiveAction::previous(), c.id},
            {"next from off the run stays", stranger, LiveAction::next(), stranger},
            {"first", c.id, LiveAction::first(), b.id},
            {"last", b.id, LiveAction::last(), c.id},
            {"go to a skipped slide", b.id, LiveAction::goTo(a.id), a.id},
            {"go to a slide the run lacks", b.id, LiveAction::goTo(stranger), b.id},
    };
    const LivePhase phases[] = {
            LivePhase::idle(),
            LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::GoLive)),
            LivePhase::live(at(0)),
    };
    // A hold is set even in the idle and countdown phases, so that each comparison also shows that
    // the move left it on.
    const LiveHold frozen = LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(0)});
    for (const LivePhase& phase : phases) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::to_string(phase.value.index()) + " " + k.name);
            LiveState before = base;
            before.phase = phase;
            before.hold = frozen;
            before.operatorPosition = k.from;
            LiveState expected = before;
            expected.operatorPosition = k.to;
            EXPECT_EQ(LiveReducer::reduce(before, k.action), expected);
        }
    }
}

TEST_F(LiveNavigationTest, FirstAndLastWithEveryEntrySkipped)
{
    LiveState before = base;
    before.runOverlay.skippedSlideIDs = {a.id, b.id, c.id, d.id};
    // The operator stands on a slide that is itself skipped. With nothing playable to go to, first
    // and last keep that position instead of clearing it.
    before.operatorPosition = b.id;
    EXPECT_EQ(LiveReducer::reduce(before, LiveAction::first()), before);
    EXPECT_EQ(LiveReducer::reduce(before, LiveAction::last()), before);
}

// Presses the key until the position stops moving; the slides passed through, the
// start included.
QList<ModelID<Slide>> stepThrough(LiveState& state, const LiveAction& key)
{
    QList<ModelID<Slide>> visited;
    // A start from nowhere adds nothing to the list.
    if (state.operatorPosition) {
        visited.append(*state.operatorPosition);
    }
    // The limit turns keys that circle forever into a test failure instead of a hang.
    for (int presses = 0; presses < 100; ++presses) {
        const std::optional<ModelID<Slide>> before = state.operatorPosition;
        state.apply(key);
        // The press that no longer moves is what ends the walk, so the last slide is listed once.
        if (state.operatorPosition == before) {
            return visited;
        }
        visited.append(*state.operatorPosition);
    }
    ADD_FAILURE() << "still moving after 100 presses";
    return visited;
}

// A medley: a song group that holds a slide of a second song credits each song on a
// slide of its own: X, [V1, T, credit, P1, credit], Y.
TEST(LiveNavigationCreditsTest, StepsThroughAGroupWithTwoCreditSlides)
{
    const auto grace = ModelID<Song>::generate();
    const auto praise = ModelID<Song>::generate();
    const Slide x = textSlide(u"Welcome"_s);
    const Slide v1 = songSlide(grace, ModelID<SongSection>::generate(), u"Amazing grace"_s);
    const Slide t = textSlide(u"Interlude"_s);
    const Slide p1 = songSlide(praise, ModelID<SongSection>::generate(), u"Praise Him"_s);
    const Slide y = textSlide(u"Notices"_s);
    // Built here but inserted only for the second half, so the first walks run without an anchor.
    SlideGroup anchor = livestatetest::scriptureGroup({livestatetest::scriptureSlide(u"JHN"_s, 3, 16)});
    anchor.isAnchor = true;
    const ModelID<Slide> a1 = anchor.slides.constFirst().id;
    // The group belongs to the first song, although P1 is from the second and T from none.
    SlideGroup song = songGroup(grace, {v1, t, p1});

    LiveState state = stateOf(presentationOf({node(x), node(song), node(y)}));
    // This policy gives the credits slides of their own. Each song has its own credit entry below,
    // which leads to two of them in the group.
    state.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    state.copyright.credits.songs.insert(grace, SongCredit{u"Amazing Grace"_s, {u"John Newton"_s}, {}, {}});
    state.copyright.credits.songs.insert(praise, SongCredit{u"Praise"_s, {}, {}, {}});
    const QList<ModelID<Slide>> order = idsOf(state.runOrder());
    // Seven entries: X at 0, V1 at 1, T at 2, a credit at 3, P1 at 4, a credit at 5 and Y at 6.
    // The check is fatal because the lines after it index into the list.
    ASSERT_EQ(order.size(), 7);
    ASSERT_TRUE(state.isCopyrightSlide(order.at(3)));
    ASSERT_TRUE(state.isCopyrightSlide(order.at(5)));
    // The position is a slide id, so two credits that shared one could not be told apart while
    // stepping.
    ASSERT_NE(order.at(3), order.at(5));

    state.apply(LiveAction::first());
    EXPECT_EQ(stepThrough(state, LiveAction::next()), order);
    QList<ModelID<Slide>> backwards(order.crbegin(), order.crend());
    // Starts from Y, where the forward walk ended, so the start needs no action of its own.
    EXPECT_EQ(stepThrough(state, LiveAction::previous()), backwards);

    // Marked supporting after an anchor, the group with both credits is one passage
    // that ends in the return; from the anchor it is passed over.
    state.presentation.nodes.insert(1, SlideNode{anchor});
    // Only the three real slides are named. The credits between and after them still belong to the
    // passage.
    state.apply(LiveAction::markSupporting({v1.id, t.id, p1.id}));
    // The anchor is visited before the jump to V1, and it is where the passage returns at its end.
    state.apply(LiveAction::goTo(a1));
    state.apply(LiveAction::goTo(v1.id));
    // The walk gives V1, T, credit, P1, credit, which is order.mid(1, 5), then the anchor. The
    // next press goes from the anchor straight to Y, without entering the group again.
    EXPECT_EQ(stepThrough(state, LiveAction::next()), order.mid(1, 5) + QList<ModelID<Slide>>({a1, y.id}));
}

} // namespace
} // namespace qm
