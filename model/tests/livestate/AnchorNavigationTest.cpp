/*
 * Checks how next, previous, goTo and return move the operator through a run with an anchor group
 * and a supporting passage, and what is announced as up next. Each test changes a copy of
 * run.state and leaves run itself for looking up names and identifiers. The key-by-key table is
 * one session in which each row builds on the one before; the other tables start afresh for each
 * row. The step functions are given the run order, which therefore has to be computed after the
 * state was changed.
 */
#include "model/credits/CopyrightCreditSlide.h"
#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/AnchorRunSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::textSlide;
using livestatetest::WorkedRun;

class AnchorNavigationTest : public ::testing::Test
{
protected:
    WorkedRun run;

    // Any key other than the three compared here counts as goTo, so a misspelt key in a table
    // becomes a jump. Without a slide name the jump aims at run.stranger.
    LiveAction press(const char* key, const char* slide = nullptr) const
    {
        const QString k = QString::fromUtf8(key);
        if (k == u"next") {
            return LiveAction::next();
        }
        if (k == u"previous") {
            return LiveAction::previous();
        }
        if (k == u"return") {
            return LiveAction::returnToAnchor();
        }
        return LiveAction::goTo(run.id(QString::fromUtf8(slide)));
    }
};

// The operator stands on A2, goes to S1 and steps on; what the up-next view shows
// follows every press.
TEST_F(AnchorNavigationTest, WorkedRunKeyByKey)
{
    const struct
    {
        const char* key;
        const char* target; // for "goTo"
        const char* position;
        const char* upNext;
        bool returnsToAnchor;
        // The line covers what follows the up-next slide. On S1 (5:8) the next is S2 (5:9), which
        // leaves 5:10 to 5:11 and the return. On S3 just the return is left. On S4 the return is
        // itself up next, so there is no line.
        std::optional<QString> line;
    } presses[] = {
            {"goTo", "A2", "A2", "A3", false, std::nullopt},
            {"goTo", "S1", "S1", "S2", false, u"5:10\u201311, then back to John 3:17"_s},
            // Backwards leaves the passage for the nearest slide outside it, not the return point.
            {"previous", nullptr, "A3", "N", false, std::nullopt},
            {"goTo", "A2", "A2", "A3", false, std::nullopt},
            {"goTo", "S1", "S1", "S2", false, u"5:10\u201311, then back to John 3:17"_s},
            {"next", nullptr, "S2", "S3", false, u"5:11, then back to John 3:17"_s},
            {"next", nullptr, "S3", "S4", false, u"back to John 3:17"_s},
            {"next", nullptr, "S4", "A2", true, std::nullopt},
            {"next", nullptr, "A2", "A3", false, std::nullopt},
            // From outside, the supporting passage is passed over both ways.
            {"next", nullptr, "A3", "N", false, std::nullopt},
            {"next", nullptr, "N", nullptr, false, std::nullopt},
            {"next", nullptr, "N", nullptr, false, std::nullopt},
            {"previous", nullptr, "A3", "N", false, std::nullopt},
            {"previous", nullptr, "A2", "A3", false, std::nullopt},
            {"previous", nullptr, "A1", "A2", false, std::nullopt},
            {"previous", nullptr, "A1", "A2", false, std::nullopt},
            {"goTo", "S3", "S3", "S4", false, u"back to John 3:16"_s},
            {"return", nullptr, "A1", "A2", false, std::nullopt},
    };
    // Copied once, outside the loop, so the rows can't be reordered. The second goTo A2, for
    // instance, is needed because stepping back from S1 had made A3 the return point, while the
    // lines that follow name John 3:17, which is A2.
    LiveState state = run.state;
    for (const auto& p : presses) {
        SCOPED_TRACE(std::string(p.key) + " " + (p.target ? p.target : "") + " to " + p.position);
        state.apply(press(p.key, p.target));
        EXPECT_EQ(run.nameOf(state.operatorPosition), QString::fromUtf8(p.position));
        const std::optional<Slide> upNext = state.upNext();
        EXPECT_EQ(
                run.nameOf(upNext ? std::optional(upNext->id) : std::nullopt),
                p.upNext ? QString::fromUtf8(p.upNext) : u"none"_s);
        EXPECT_EQ(state.nextReturnsToAnchor(), p.returnsToAnchor);
        EXPECT_EQ(state.returnLine(), p.line);
    }
}

// Single steps from a state whose return point is A2, against variations of the run.
TEST_F(AnchorNavigationTest, StepsFromOneSlide)
{
    SlideGroup second = livestatetest::scriptureGroup(
            {livestatetest::scriptureSlide(u"ROM"_s, 8, 28, u"ESV"_s)},
            u"ESV"_s);
    const ModelID<Slide> t1 = second.slides.constFirst().id;
    const auto skip = [](const ModelID<Slide>& id) {
        return [id](LiveState& s) {
            s.runOverlay.skippedSlideIDs.insert(id);
        };
    };
    const struct
    {
        const char* name;
        // Left empty where the run stays as it is. The loop tests for that, since calling an empty
        // std::function throws.
        std::function<void(LiveState&)> change;
        const char* from;
        bool forward;
        std::optional<ModelID<Slide>> to;
    } cases[] = {
            {"a skipped slide inside the passage is passed over", skip(run.s3.id), "S2", true, run.s4.id},
            {"a skipped last slide ends the passage", skip(run.s4.id), "S3", true, run.a2.id},
            {"a skipped return point is still gone back to", skip(run.a2.id), "S4", true, run.a2.id},
            {"the end of the run ends the passage", skip(run.n.id), "S4", true, run.a2.id},
            {"the end of the run outside a passage", skip(run.n.id), "A3", true, std::nullopt},
            {"without an anchor next is plain",
             [](LiveState& s) { std::get<SlideGroup>(s.presentation.nodes[0].value).isAnchor = false; },
             "A3",
             true,
             run.s1.id},
            {"without an anchor previous is plain",
             [](LiveState& s) { std::get<SlideGroup>(s.presentation.nodes[0].value).isAnchor = false; },
             "N",
             false,
             run.s4.id},
            {"with nothing marked next is plain",
             [](LiveState& s) { s.anchor.supportingSlideIDs.clear(); },
             "A3",
             true,
             run.s1.id},
            {"a second passage right after the first is not entered",
             [&second, t1](LiveState& s) {
                 // The nodes are the anchor, the supporting group and N, so index 2 puts the new
                 // group between S4 and N. Its slide is marked too, yet next on S4 leads to A2 and
                 // not to T1: a passage ends with its group, even when marked slides follow.
                 s.presentation.nodes.insert(2, SlideNode{second});
                 s.anchor.supportingSlideIDs.insert(t1);
             },
             "S4",
             true,
             run.a2.id},
            {"previous from the second passage passes over the first",
             [&second, t1](LiveState& s) {
                 // The same insertion seen from behind: the step back from T1 passes over S4 to S1
                 // and lands on A3.
                 s.presentation.nodes.insert(2, SlideNode{second});
                 s.anchor.supportingSlideIDs.insert(t1);
             },
             "T1",
             false,
             run.a3.id},
            {"a slide outside the run goes nowhere", {}, "X", true, std::nullopt},
            {"a slide outside the run goes nowhere back", {}, "X", false, std::nullopt},
            {"previous from the first entry", {}, "A1", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState state = run.state;
        // Set by hand because nobody has stood on the anchor yet. Without it the return would lead
        // to A1, the first slide of the group.
        state.anchor.returnPointID = run.a2.id;
        if (c.change) {
            c.change(state);
        }
        // T1 is not among the names of the run, so it is picked here. X is unknown on purpose and
        // yields run.stranger.
        const ModelID<Slide> from =
                QString::fromUtf8(c.from) == u"T1" ? t1 : run.id(QString::fromUtf8(c.from));
        const QList<RunEntry> order = state.runOrder();
        const std::optional<Slide> step = c.forward ? state.nextSlideOrReturn(from, order)
                                                    : state.previousSlideSkippingSupporting(from, order);
        EXPECT_EQ(step ? std::optional(step->id) : std::nullopt, c.to);

        // The reducer takes the same step, or stays where it was.
        state.operatorPosition = from;
        const LiveState after = state.applying(c.forward ? LiveAction::next() : LiveAction::previous());
        EXPECT_EQ(after.operatorPosition, c.to ? c.to : std::optional(from));
    }
}

// With credits on separate final slides the run reads A1 A2 A3 S1 S2 S3 S4 credit N. Just ESV has
// a notice, so the KJV anchor group adds no credit of its own.
TEST_F(AnchorNavigationTest, ACreditSlideBelongsToThePassageBeforeIt)
{
    LiveState state = run.state;
    state.anchor.returnPointID = run.a2.id;
    state.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    state.copyright.credits.translationNotices.insert(TranslationID{u"ESV"_s}, u"ESV notice"_s);
    const ModelID<Slide> credit = copyrightSlideID(run.supportingGroupID.rawValue());
    ASSERT_TRUE(state.isCopyrightSlide(credit));

    const struct
    {
        const char* name;
        ModelID<Slide> from;
        LiveAction action;
        ModelID<Slide> to;
    } cases[] = {
            {"the passage runs on into its credit", run.s4.id, LiveAction::next(), credit},
            {"the credit ends in the return", credit, LiveAction::next(), run.a2.id},
            {"from outside the credit is passed over with its passage",
             run.a3.id,
             LiveAction::next(),
             run.n.id},
            {"and backwards", run.n.id, LiveAction::previous(), run.a3.id},
            {"back from the credit into its passage", credit, LiveAction::previous(), run.s4.id},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState before = state;
        before.operatorPosition = c.from;
        EXPECT_EQ(before.applying(c.action).operatorPosition, c.to);
    }
    // The credit is a text slide without a heading.
    state.operatorPosition = run.s2.id;
    // On S2 the slide up next is S3, so the line spans what is left, from S4 to the credit. S4
    // supplies 5:11 as one end of the range, the credit supplies Text as the other.
    EXPECT_EQ(state.returnLine(), u"5:11\u2013Text, then back to John 3:17"_s);
}

// The return point is set so that the empty answers come from the missing position and not from an
// empty anchor memory.
TEST_F(AnchorNavigationTest, NoPositionMeansNothingUpNext)
{
    LiveState state = run.state;
    state.anchor.returnPointID = run.a2.id;
    EXPECT_EQ(state.upNext(), std::nullopt);
    EXPECT_FALSE(state.nextReturnsToAnchor());
    EXPECT_EQ(state.returnLine(), std::nullopt);
}

// A skipped slide keeps its entry in the run order, so looking it up still yields the whole slide.
TEST_F(AnchorNavigationTest, SlideInRunFindsSkippedEntries)
{
    LiveState state = run.state;
    state.runOverlay.skippedSlideIDs.insert(run.s2.id);
    const QList<RunEntry> order = state.runOrder();
    EXPECT_EQ(LiveState::slideInRun(run.s2.id, order), run.s2);
    EXPECT_EQ(LiveState::slideInRun(run.stranger, order), std::nullopt);
}

} // namespace
} // namespace qm
