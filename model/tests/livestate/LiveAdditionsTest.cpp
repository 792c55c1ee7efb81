/*
 * Checks what the live state remembers about slides added during a show: which ones were added,
 * and where the operator returns when the added slide on screen is removed again. Most tests send
 * actions through LiveReducer or the state's own apply and applying, while the last one calls
 * LiveChangeSteps::replacementSlide with hand-built runs. The fixture's slides keep their ids
 * throughout a test, so a presentation built without some of them counts as an edit of the same
 * presentation.
 */
#include "model/livestate/LiveChangeSteps.h"
#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::liveStateOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::textSlide;
using Returns = QHash<ModelID<Slide>, ModelID<Slide>>;

// P, Q, then A and B as added while live (A skipped in the presentation), then R.
class LiveAdditionsTest : public ::testing::Test
{
protected:
    // Keeps the fixture's order whatever the order of the removed ids. An empty list gives the
    // full presentation, and the result can be passed to presentationChanged to act as a deletion.
    Presentation presentationWithout(const QList<ModelID<Slide>>& removed) const
    {
        QList<SlideNode> nodes;
        for (const Slide& slide : {p, q, a, b, r}) {
            if (!removed.contains(slide.id)) {
                nodes.append(node(slide));
            }
        }
        return presentationOf(nodes);
    }

    LiveState liveOn(const std::optional<ModelID<Slide>>& position) const
    {
        return liveStateOf(presentationWithout({}), position);
    }

    Slide p = textSlide(u"P"_s);
    Slide q = textSlide(u"Q"_s);
    Slide a = livestatetest::skippedInPresent(textSlide(u"A"_s));
    Slide b = textSlide(u"B"_s);
    Slide r = textSlide(u"R"_s);
};

TEST_F(LiveAdditionsTest, AddingRecordsTheSlidesAndShowingMovesToTheFirstOneInTheRun)
{
    // Ids that belong to no slide in the presentation. Adding them is still recorded, but they
    // can't be shown.
    const auto stranger = ModelID<Slide>::generate();
    const auto alsoStranger = ModelID<Slide>::generate();
    const LiveHold frozen = LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(5)});
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> from;
        LiveHold hold;
        QList<ModelID<Slide>> added;
        bool show;
        // Absent both when the addition isn't shown and when none of the added ids is in the run.
        // The hold then stays on as well.
        std::optional<ModelID<Slide>> to; // absent: stays where it was
        // Each added slide gets the slide the operator was on as its return point. There is none
        // when the operator was nowhere or already on one of the added slides, as with B in "shown
        // while on one of them".
        Returns returns;
    } cases[] = {
            {"not shown: only recorded", p.id, frozen, {a.id, b.id}, false, std::nullopt, {}},
            {"shown from P, a skipped slide counting",
             p.id,
             frozen,
             {a.id, b.id},
             true,
             a.id,
             {{a.id, p.id}, {b.id, p.id}}},
            {"shown under a blank", p.id, LiveHold::blank(), {b.id}, true, b.id, {{b.id, p.id}}},
            {"shown from nowhere", std::nullopt, frozen, {a.id, b.id}, true, a.id, {}},
            {"shown while on one of them", b.id, frozen, {a.id, b.id}, true, a.id, {}},
            {"the first one the run holds",
             p.id,
             frozen,
             {stranger, b.id},
             true,
             b.id,
             {{stranger, p.id}, {b.id, p.id}}},
            {"none in the run", p.id, frozen, {stranger, alsoStranger}, true, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState before = liveOn(c.from);
        before.hold = c.hold;
        // R is on record beforehand, so the expected set is a union: adding B must give R and B,
        // not B alone.
        before.liveAdds.addedSlideIDs = {r.id};

        LiveState expected = before;
        expected.liveAdds.addedSlideIDs.unite(QSet<ModelID<Slide>>(c.added.cbegin(), c.added.cend()));
        expected.liveAdds.returns = c.returns;
        if (c.to) {
            expected.operatorPosition = c.to;
            expected.hold = LiveHold::none();
            // The mark belongs to leaving a freeze, so the case that starts under a blank expects
            // it to be false even though its hold is dropped too.
            expected.isLeavingFreeze = c.hold.is<LiveHold::Freeze>();
        }
        EXPECT_EQ(LiveReducer::reduce(before, LiveAction::added(c.added, c.show)), expected);
    }
}

TEST_F(LiveAdditionsTest, ReturnPointsLastWhileTheOperatorStaysAmongTheAddedSlides)
{
    // Only B is shown, yet R gets the return point P as well.
    LiveState state = liveOn(p.id).applying(LiveAction::added({b.id, r.id}, true));
    const Returns fromP = {{b.id, p.id}, {r.id, p.id}};
    EXPECT_EQ(state.liveAdds.returns, fromP);

    // R follows B in the run and was added too, so this step doesn't end the stay among the added
    // slides.
    state.apply(LiveAction::next());
    EXPECT_EQ(state.operatorPosition, r.id);
    EXPECT_EQ(state.liveAdds.returns, fromP);

    // Q was not added live. Landing on it drops the return points but keeps the record of what was
    // added.
    state.apply(LiveAction::goTo(q.id));
    EXPECT_TRUE(state.liveAdds.returns.isEmpty());
    EXPECT_EQ(state.liveAdds.addedSlideIDs, (QSet<ModelID<Slide>>{b.id, r.id}));
}

TEST_F(LiveAdditionsTest, AnAdditionMadeFromAnAddedSlideReturnsThere)
{
    LiveState state = liveOn(p.id).applying(QList<LiveAction>{
            LiveAction::added({b.id}, true),
            LiveAction::added({r.id}, true),
    });
    // Only the newest addition's return point is kept: it names the slide it came from.
    EXPECT_EQ(state.liveAdds.returns, (Returns{{r.id, b.id}}));

    // The operator is on R when it disappears. Its return point B is still in the presentation, so
    // B is chosen.
    state.apply(LiveAction::presentationChanged(presentationWithout({r.id})));
    EXPECT_EQ(state.operatorPosition, b.id);
}

TEST_F(LiveAdditionsTest, RemovingShownAdditionsFallsBackToWhereTheyCameFrom)
{
    const Returns fromP = {{b.id, p.id}, {r.id, p.id}};
    const struct
    {
        const char* name;
        QList<ModelID<Slide>> removed;
        ModelID<Slide> to;
        Returns returns; // kept only while the operator lands on another added slide
    } cases[] = {
            {"back to the slide they were added from", {b.id}, p.id, {}},
            {"that slide gone too: the nearest earlier survivor", {b.id, p.id, a.id}, q.id, {}},
            {"every earlier slide gone: the same place in the run", {p.id, q.id, a.id, b.id}, r.id, fromP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the addition puts the operator on B with P as the return point, and
        // only then does the presentation lose B. R survives in each case.
        LiveState state = liveOn(p.id).applying(QList<LiveAction>{
                LiveAction::added({b.id, r.id}, true),
                LiveAction::presentationChanged(presentationWithout(c.removed)),
        });
        EXPECT_EQ(state.operatorPosition, c.to);
        // In the last case the operator lands on R, itself an added slide, so both return points
        // stay, the one of the removed B included.
        EXPECT_EQ(state.liveAdds.returns, c.returns);
        // The record of added slides is not trimmed when one of them is removed.
        EXPECT_EQ(state.liveAdds.addedSlideIDs, (QSet<ModelID<Slide>>{b.id, r.id}));
    }
}

TEST_F(LiveAdditionsTest, ReplacementSlide)
{
    // The steps differ in nothing but their slide id, so the results depend on ids and order
    // alone.
    const auto step = [](const Slide& slide) {
        return RunSteps::Step{slide.id, false, std::nullopt};
    };
    const QList<RunSteps::Step> oldRun = {step(p), step(q), step(a), step(b), step(r)};
    const QList<RunSteps::Step> withoutP = {step(q), step(r)};
    const QList<RunSteps::Step> onlyR = {step(r)};
    LiveAddMemory memory;
    memory.returns = {{b.id, p.id}};
    // P is listed as added so that "first in the old run" gets past that condition and fails for
    // want of an earlier slide. R is left out, which gives "not added live" no replacement
    // although P survives.
    memory.addedSlideIDs = {a.id, b.id, p.id};
    const auto stranger = ModelID<Slide>::generate();
    const struct
    {
        const char* name;
        ModelID<Slide> missing;
        QList<RunSteps::Step> oldRun;
        QList<RunSteps::Step> newRun;
        // Absent when there is no replacement to offer. For B with P gone, the search goes back
        // through the old run: A is not in the new run, Q is, so the result is Q.
        std::optional<ModelID<Slide>> result;
    } cases[] = {
            {"return point survives", b.id, oldRun, {step(p), step(r)}, p.id},
            {"return point gone: nearest earlier survivor", b.id, oldRun, withoutP, q.id},
            {"added without a return point", a.id, oldRun, withoutP, q.id},
            {"no earlier survivor", b.id, oldRun, onlyR, std::nullopt},
            {"first in the old run", p.id, oldRun, onlyR, std::nullopt},
            {"not in the old run", b.id, {step(q), step(r)}, onlyR, std::nullopt},
            {"not added live", r.id, oldRun, {step(p)}, std::nullopt},
            {"never seen", stranger, oldRun, withoutP, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LiveChangeSteps::replacementSlide(memory, c.missing, c.oldRun, c.newRun), c.result);
    }
}

} // namespace
} // namespace qm
