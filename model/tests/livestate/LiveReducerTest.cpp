/*
 * Checks the bookkeeping that LiveReducer::reduce does around the single actions: dropping the
 * freeze mark, pruning return points of live additions, following the anchor and handing timer
 * actions on. reduce returns a new state, applying runs actions in order and returns the result,
 * and apply changes its state in place; one test holds the three to the same outcome. As the
 * bookkeeping does not depend on the kind of action, some tests send a plain hideMessage or tick
 * just to set it off.
 */
#include "model/livestate/LiveReducer.h"

#include "model/tests/livestate/LiveStateTestSupport.h"
#include "model/timers/SpeakerTimerReducer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::groupOf;
using livestatetest::liveStateOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::stateOf;
using livestatetest::textSlide;

TEST(LiveReducer, ClearsTheFreezeMarkOnEveryActionButNotOnAnEmptySequence)
{
    const Slide welcome = textSlide(u"Welcome"_s);
    LiveState leaving = liveStateOf(presentationOf({node(welcome)}), welcome.id);
    // Set by hand, so no freeze has to be started and released first.
    leaving.isLeavingFreeze = true;

    // The sample mixes actions with and without a moment, and one that starts a hold, to show that
    // the mark goes whatever the action does.
    const LiveAction actions[] = {
            LiveAction::tick(at(1)),
            LiveAction::next(),
            LiveAction::hideMessage(),
            LiveAction::setMessage(u"Hi"_s, LiveMessage::Style::Bar),
            LiveAction::toggleHold(HoldKind::Blank, at(1)),
    };
    for (const LiveAction& action : actions) {
        SCOPED_TRACE(action.value.index());
        EXPECT_FALSE(LiveReducer::reduce(leaving, action).isLeavingFreeze);
    }
    // Clearing belongs to a reduction, not to the call of applying. With no actions there is no
    // reduction, and the mark stays.
    EXPECT_TRUE(leaving.applying(QList<LiveAction>{}).isLeavingFreeze);
}

TEST(LiveReducer, ApplyingInSequenceIsOneReductionAfterAnother)
{
    const Slide a = textSlide(u"A"_s);
    const Slide b = textSlide(u"B"_s);
    const LiveState start = stateOf(presentationOf({node(a), node(b)}));
    // The start state is idle and has no position. Going live and moving on once must end on B,
    // the second slide.
    const QList<LiveAction> actions = {LiveAction::goLive(at(0)), LiveAction::next()};

    const LiveState stepwise = LiveReducer::reduce(LiveReducer::reduce(start, actions[0]), actions[1]);
    EXPECT_EQ(start.applying(actions), stepwise);
    EXPECT_EQ(stepwise.operatorPosition, b.id);

    LiveState inPlace = start;
    inPlace.apply(actions[0]);
    inPlace.apply(actions[1]);
    EXPECT_EQ(inPlace, stepwise);
    // The argument is left alone.
    EXPECT_TRUE(start.phase.is<LivePhase::Idle>());
}

TEST(LiveReducer, SpeakerTimerActionsChangeOnlyTheTimerInEveryPhase)
{
    const Slide welcome = textSlide(u"Welcome"_s);
    const LiveState states[] = {
            stateOf(presentationOf({node(welcome)})),
            liveStateOf(presentationOf({node(welcome)}), welcome.id),
    };
    for (const LiveState& before : states) {
        SCOPED_TRACE(before.phase.value.index());
        const auto start = SpeakerTimerAction::start(at(5));
        const LiveState after = LiveReducer::reduce(before, LiveAction::speakerTimer(start));
        LiveState expected = before;
        // The expected timer comes from the timer's own reducer, so this test checks that the
        // action is handed on and nothing else moves, not how the timer works.
        SpeakerTimerReducer::reduce(expected.speakerTimer, start);
        EXPECT_EQ(after, expected);
        // A new timer holds 1500, so starting it at 5 makes it end at 5 + 1500 = 1505.
        EXPECT_EQ(after.speakerTimer.endsAt, at(1505));
    }
}

TEST(LiveReducer, ForgetsReturnPointsOnceTheOperatorLeavesSlidesAddedFromOnePlace)
{
    const auto a = ModelID<Slide>::generate();
    const auto b = ModelID<Slide>::generate();
    const auto c = ModelID<Slide>::generate();
    const auto x = ModelID<Slide>::generate();
    const auto y = ModelID<Slide>::generate();
    // The map leads from an added slide to its return point: A and B share X, while C has Y. The
    // second list holds the added slides.
    const LiveAddMemory memory{{{a, x}, {b, x}, {c, y}}, {a, b, c}};

    // Standing on an added slide keeps the entries that share its return point, so on A the entry
    // of B stays and that of C goes. X is a return point but not an added slide, so standing there
    // empties the map.
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> position;
        QHash<ModelID<Slide>, ModelID<Slide>> returns;
    } cases[] = {
            {"on A", a, {{a, x}, {b, x}}},
            {"on B", b, {{a, x}, {b, x}}},
            {"on C", c, {{c, y}}},
            {"on the return point", x, {}},
            {"nowhere", std::nullopt, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        LiveAddMemory pruned = memory;
        LiveReducer::forgetStaleLiveAddReturns(k.position, pruned);
        EXPECT_EQ(pruned.returns, k.returns);
        // The record of which slides were added outlives their return points.
        EXPECT_EQ(pruned.addedSlideIDs, memory.addedSlideIDs);
    }

    // Through the reducer: any action prunes.
    LiveState state = stateOf(presentationOf({}));
    // The presentation is empty, so the pruning has to work from the position and this memory
    // alone.
    state.liveAdds = memory;
    state.operatorPosition = c;
    EXPECT_EQ(
            LiveReducer::reduce(state, LiveAction::tick(at(0))).liveAdds.returns,
            (QHash<ModelID<Slide>, ModelID<Slide>>{{c, y}}));
}

TEST(LiveReducer, RemembersTheLastAnchorSlideTheOperatorStoodOn)
{
    const Slide intro = textSlide(u"Intro"_s);
    const Slide verse1 = textSlide(u"John 3:16"_s);
    const Slide verse2 = textSlide(u"John 3:17"_s);
    const Slide other = textSlide(u"Romans 8:28"_s);
    SlideGroup anchor = groupOf({verse1, verse2});
    anchor.isAnchor = true;
    SlideGroup secondAnchor = groupOf({other});
    secondAnchor.isAnchor = true;
    // The order of the groups matters: anchor comes first and is the one followed. Swapped, the
    // slide in secondAnchor would set the return point instead.
    const LiveState idle = stateOf(presentationOf({node(intro), node(anchor), node(secondAnchor)}));

    // While idle too: moving onto the anchor sets the point, moving off keeps it.
    LiveState state = idle.applying(LiveAction::goTo(verse2.id));
    EXPECT_EQ(state.anchor.returnPointID, verse2.id);
    state.apply(LiveAction::goTo(intro.id));
    EXPECT_EQ(state.anchor.returnPointID, verse2.id);
    // Only the first group marked as the anchor counts.
    state.apply(LiveAction::goTo(other.id));
    EXPECT_EQ(state.anchor.returnPointID, verse2.id);

    // A position set from outside is taken up by the next action of any kind.
    LiveState placed = idle;
    placed.operatorPosition = verse1.id;
    EXPECT_EQ(LiveReducer::reduce(placed, LiveAction::hideMessage()).anchor.returnPointID, verse1.id);
    // Without a position nothing is remembered.
    EXPECT_EQ(LiveReducer::reduce(idle, LiveAction::hideMessage()).anchor.returnPointID, std::nullopt);
}

TEST(LiveReducer, AnActionThatChangesNothingGivesAnEqualState)
{
    const Slide welcome = textSlide(u"Welcome"_s);
    const LiveState idle = stateOf(presentationOf({node(welcome)}));
    // The operator already stands on the welcome slide, which is what makes the goTo case below
    // change nothing.
    LiveState live = liveStateOf(presentationOf({node(welcome)}), welcome.id);
    // The message has no auto-hide moment and the timer ends at 1500, so a tick at 10 finds
    // nothing due.
    live.message = LiveMessage{u"Welcome"_s, LiveMessage::Style::Banner, true, std::nullopt};
    live.speakerTimer.endsAt = at(1500);

    const struct
    {
        const char* name;
        LiveState state;
        LiveAction action;
    } cases[] = {
            {"tick while idle", idle, LiveAction::tick(at(10))},
            {"tick while live with nothing due", live, LiveAction::tick(at(10))},
            {"release without a hold", live, LiveAction::releaseHold()},
            {"clear without a cue", live, LiveAction::clearCue()},
            {"go to the slide already shown", live, LiveAction::goTo(welcome.id)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This holds only while the inputs need no bookkeeping: they carry no freeze mark, no
        // return points and no anchor group.
        EXPECT_EQ(LiveReducer::reduce(c.state, c.action), c.state);
    }
}

} // namespace
} // namespace qm
