/*
 * Checks the anchor memory, which consists of a return point and a set of marked slide
 * identifiers, and the passages derived from it. The marks are plain identifiers kept apart from
 * the presentation; whether a marked slide counts as supporting, and in which passage, is worked
 * out from the presentation when asked. The tests therefore change either side on its own and
 * compare the answers. Most start from a copy of WorkedRun's state, where S1 to S4 are marked.
 */
#include "model/credits/CopyrightCreditSlide.h"
#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/AnchorRunSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::scriptureGroup;
using livestatetest::scriptureSlide;
using livestatetest::textSlide;
using livestatetest::WorkedRun;

class AnchorPassagesTest : public ::testing::Test
{
protected:
    WorkedRun run;

    // Node 0 is the anchor group in WorkedRun, and std::get throws if a state holds something else
    // there. The reference points into the state passed in, so a change through it leaves
    // run.state alone.
    SlideGroup& anchorGroup(LiveState& state)
    {
        return std::get<SlideGroup>(state.presentation.nodes[0].value);
    }
};

TEST_F(AnchorPassagesTest, ReturnPoint)
{
    const struct
    {
        const char* name;
        std::function<void(LiveState&)> change;
        // The first slide of the anchor group, skipped or not; it has no value when no group is
        // the anchor or the anchor group is empty.
        std::optional<ModelID<Slide>> anchorSlide;
        // Chosen in this order: the return point while it is still in the anchor group, even if
        // skipped; then the first slide of the group that isn't skipped; then the first slide of
        // all.
        std::optional<ModelID<Slide>> returnTo;
    } cases[] = {
            {"before standing on the anchor, its first slide", {}, run.a1.id, run.a1.id},
            {"the first played slide when the first is skipped",
             [&](LiveState& s) { s.runOverlay.skippedSlideIDs.insert(run.a1.id); },
             run.a1.id,
             run.a2.id},
            {"the first slide when every one is skipped",
             [&](LiveState& s) {
                 s.runOverlay.skippedSlideIDs = {run.a1.id, run.a2.id, run.a3.id};
             },
             run.a1.id,
             run.a1.id},
            {"the return point",
             [&](LiveState& s) { s.anchor.returnPointID = run.a3.id; },
             run.a1.id,
             run.a3.id},
            {"a skipped return point",
             [&](LiveState& s) {
                 s.anchor.returnPointID = run.a3.id;
                 s.runOverlay.skippedSlideIDs = {run.a1.id, run.a3.id};
             },
             run.a1.id,
             run.a3.id},
            {"a return point that left the anchor group",
             [&](LiveState& s) {
                 // A3 leaves the group but stays in the run as a loose slide, so its presence in
                 // the run is not enough. With A1 skipped the fallback is A2, which can be told
                 // apart from both the old return point and the first slide.
                 s.anchor.returnPointID = run.a3.id;
                 anchorGroup(s).slides.removeLast();
                 s.presentation.nodes.append(SlideNode{run.a3});
                 s.runOverlay.skippedSlideIDs.insert(run.a1.id);
             },
             run.a1.id,
             run.a2.id},
            {"no anchor group",
             [&](LiveState& s) { anchorGroup(s).isAnchor = false; },
             std::nullopt,
             std::nullopt},
            {"an empty anchor group",
             [&](LiveState& s) { anchorGroup(s).slides.clear(); },
             std::nullopt,
             std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState state = run.state;
        if (c.change) {
            c.change(state);
        }
        EXPECT_EQ(state.anchorSlideID(), c.anchorSlide);
        EXPECT_EQ(state.anchorReturnID(), c.returnTo);

        // Returning goes there and changes nothing else; without a return point it
        // changes nothing at all.
        state.operatorPosition = run.n.id;
        // A hold is set so that the comparison of whole states also shows that returning does not
        // release it.
        state.hold = LiveHold::blank();
        LiveState expected = state;
        if (c.returnTo) {
            expected.operatorPosition = c.returnTo;
            // Landing on an anchor slide records it as the return point. In the first case the
            // memory had none and ends up with A1.
            expected.anchor.returnPointID = c.returnTo;
        }
        EXPECT_EQ(state.applying(LiveAction::returnToAnchor()), expected);
    }
}

// The actions are applied in list order. Going to A3 records it; S2 and S3 lie outside the anchor
// group, so standing on them leaves the return point as it was.
TEST_F(AnchorPassagesTest, TheReturnPointIsTheLastAnchorSlideStoodOn)
{
    const LiveState state = run.state.applying(QList<LiveAction>{
            LiveAction::goTo(run.a3.id),
            LiveAction::goTo(run.s2.id),
            LiveAction::next(),
    });
    EXPECT_EQ(state.operatorPosition, run.s3.id);
    EXPECT_EQ(state.anchor.returnPointID, run.a3.id);
    EXPECT_EQ(state.anchorReturnID(), run.a3.id);
}

TEST_F(AnchorPassagesTest, MarkingSupportingSlides)
{
    LiveState state = run.state;
    // WorkedRun marks the whole supporting group, which would hide what each marking adds.
    state.anchor.supportingSlideIDs.clear();
    const struct
    {
        const char* name;
        QList<ModelID<Slide>> marking;
        QSet<ModelID<Slide>> marked;
    } steps[] = {
            {"nothing", {}, {}},
            {"two slides", {run.s2.id, run.s4.id}, {run.s2.id, run.s4.id}},
            {"one of them again", {run.s2.id}, {run.s2.id, run.s4.id}},
            {"an anchor slide and an unknown one",
             {run.a1.id, run.stranger},
             {run.s2.id, run.s4.id, run.a1.id, run.stranger}},
    };
    // The state is carried from step to step, and marked is the full set after each one. Marking
    // adds to the set: S2 given twice stays marked, and neither an anchor slide nor an unknown
    // identifier is filtered out.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        LiveState expected = state;
        expected.anchor.supportingSlideIDs = step.marked;
        state.apply(LiveAction::markSupporting(step.marking));
        EXPECT_EQ(state, expected);
    }

    const struct
    {
        const char* name;
        ModelID<Slide> slide;
        std::optional<SupportingPassageID> passage;
    } cases[] = {
            {"a marked slide of a group", run.s2.id, SupportingPassageID::group(run.supportingGroupID)},
            {"an unmarked slide between marked ones", run.s3.id, std::nullopt},
            {"a marked anchor slide", run.a1.id, std::nullopt},
            {"a marked identifier of no slide", run.stranger, SupportingPassageID::slide(run.stranger)},
    };
    // These cases rely on the marks the steps left behind: S2, S4, A1 and the stranger. A1 is
    // marked but does not count while its group is the anchor. The stranger gets a passage
    // identifier of its own, yet is missing from the list of passages below, which holds slides of
    // the presentation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(state.isSupporting(c.slide), c.passage.has_value());
        EXPECT_EQ(state.supportingPassage(c.slide), c.passage);
    }
    // The marked slides of one group stay one passage across the unmarked one.
    EXPECT_EQ(
            state.supportingPassages(),
            (QList<SupportingPassage>{
                    {SupportingPassageID::group(run.supportingGroupID), {run.s2, run.s4}}}));

    // Without an anchor group a marked slide of the former anchor counts.
    anchorGroup(state).isAnchor = false;
    EXPECT_TRUE(state.isSupporting(run.a1.id));
}

TEST_F(AnchorPassagesTest, LooseSlidesArePassagesOfTheirOwn)
{
    const Slide loose1 = scriptureSlide(u"PSA"_s, 23, 1);
    const Slide loose2 = scriptureSlide(u"PSA"_s, 23, 2);
    const Slide unmarked = textSlide(u"Welcome"_s);
    LiveState state = livestatetest::stateOf(presentationOf({node(loose1), node(loose2), node(unmarked)}));
    // Marked in reverse, to show that the passages come in the order of the presentation and not
    // in that of the marking.
    state.apply(LiveAction::markSupporting({loose2.id, loose1.id}));
    EXPECT_EQ(
            state.supportingPassages(),
            (QList<SupportingPassage>{
                    {SupportingPassageID::slide(loose1.id), {loose1}},
                    {SupportingPassageID::slide(loose2.id), {loose2}},
            }));
    EXPECT_EQ(state.supportingPassage(loose1.id), SupportingPassageID::slide(loose1.id));
    EXPECT_EQ(livestatetest::stateOf(Presentation{}).supportingPassages(), QList<SupportingPassage>{});
}

TEST_F(AnchorPassagesTest, PassagesAlongTheRunWithCreditSlides)
{
    LiveState state = run.state;
    state.anchor.supportingSlideIDs = {run.s1.id, run.s2.id};
    // A credit slide carries no mark. It takes the passage of the slide just before it, so S4
    // decides about the supporting group's credit.
    state.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    state.copyright.credits.translationNotices.insert(TranslationID{u"ESV"_s}, u"ESV notice"_s);
    state.copyright.credits.translationNotices.insert(TranslationID{u"KJV"_s}, u"KJV notice"_s);
    const ModelID<Slide> anchorCredit = copyrightSlideID(run.anchorGroupID.rawValue());
    const ModelID<Slide> supportingCredit = copyrightSlideID(run.supportingGroupID.rawValue());
    const SupportingPassageID group = SupportingPassageID::group(run.supportingGroupID);

    // S4 is unmarked, so the credit after it belongs to no passage.
    const QHash<ModelID<Slide>, SupportingPassageID> expected = {{run.s1.id, group}, {run.s2.id, group}};
    EXPECT_EQ(state.supportingPassagesBySlide(state.runOrder()), expected);

    state.anchor.supportingSlideIDs.insert(run.s4.id);
    const QHash<ModelID<Slide>, SupportingPassageID> withLast = {
            {run.s1.id, group},
            {run.s2.id, group},
            {run.s4.id, group},
            {supportingCredit, group},
    };
    EXPECT_EQ(state.supportingPassagesBySlide(state.runOrder()), withLast);
    EXPECT_FALSE(withLast.contains(anchorCredit));

    state.anchor.supportingSlideIDs.clear();
    EXPECT_TRUE(state.supportingPassagesBySlide(state.runOrder()).isEmpty());
}

// Ending a live show clears the marks, and the return point too unless the operator stands on the
// anchor. Ending while idle leaves the memory untouched.
TEST_F(AnchorPassagesTest, EndingTheShowForgetsTheMemory)
{
    const struct
    {
        const char* name;
        LivePhase phase;
        ModelID<Slide> position;
        AnchorMemory after;
    } cases[] = {
            {"live, off the anchor", LivePhase::live(at(0)), run.s1.id, AnchorMemory{}},
            {"live, on the anchor", LivePhase::live(at(0)), run.a3.id, AnchorMemory{run.a3.id, {}}},
            {"idle",
             LivePhase::idle(),
             run.s1.id,
             AnchorMemory{run.a2.id, {run.s1.id, run.s2.id, run.s3.id, run.s4.id}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState state = run.state;
        state.phase = c.phase;
        state.operatorPosition = c.position;
        // Keeps the memory consistent with the position: standing on A3 means that A3 is the
        // return point. Elsewhere A2 stands for an earlier visit to the anchor.
        state.anchor.returnPointID = c.position == run.a3.id ? run.a3.id : run.a2.id;
        const LiveState ended = state.applying(LiveAction::endLive());
        EXPECT_EQ(ended.anchor, c.after);
        EXPECT_EQ(ended.isSupporting(run.s1.id), c.after.supportingSlideIDs.contains(run.s1.id));
    }
}

TEST_F(AnchorPassagesTest, AMarkOutlivesItsSlide)
{
    LiveState state = run.state;
    const Presentation full = state.presentation;
    // Node 1 is the supporting group, so this takes S1 out of the presentation without touching
    // its mark. The passage then starts at S2, and putting the old presentation back makes S1
    // supporting again without a new marking.
    std::get<SlideGroup>(state.presentation.nodes[1].value).slides.removeFirst();
    EXPECT_TRUE(state.anchor.supportingSlideIDs.contains(run.s1.id));
    EXPECT_EQ(state.supportingPassages().constFirst().slides.constFirst(), run.s2);
    state.presentation = full;
    EXPECT_EQ(state.supportingPassage(run.s1.id), SupportingPassageID::group(run.supportingGroupID));
}

} // namespace
} // namespace qm
