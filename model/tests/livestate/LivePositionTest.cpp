/*
 * Checks how a live state answers questions about the operator's place: the current entry, the
 * slide counter, the neighbouring slides and the elapsed time. The fixture gives four slides, two
 * of them skipped by different routes, and its tests change the position or the overlay before
 * asking. nextSlide and previousSlide are static and work from the ID and run order passed in, so
 * they ignore operatorPosition. The empty run and the elapsed time are tested on states built in
 * place.
 */
#include "model/livestate/LiveState.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::idsOf;
using livestatetest::liveStateOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::skippedInPresent;
using livestatetest::stateOf;
using livestatetest::textSlide;

// Reduces an optional slide to its ID, so that a missing slide compares equal to std::nullopt.
std::optional<ModelID<Slide>> idOf(const std::optional<Slide>& slide)
{
    return slide ? std::optional(slide->id) : std::nullopt;
}

// A, B (skipped for this service), C (marked to be passed over), D.
class LivePositionTest : public ::testing::Test
{
protected:
    LivePositionTest()
    {
        state = stateOf(presentationOf({node(a), node(b), node(c), node(d)}));
        // B is skipped through the overlay alone and its slide stays unmarked, while C carries the
        // mark itself.
        state.runOverlay.skippedSlideIDs.insert(b.id);
    }

    Slide a = textSlide(u"A"_s);
    Slide b = textSlide(u"B"_s);
    Slide c = skippedInPresent(textSlide(u"C"_s));
    Slide d = textSlide(u"D"_s);
    LiveState state;
};

TEST_F(LivePositionTest, RunOrderKeepsSkippedEntries)
{
    const QList<RunEntry> runOrder = state.runOrder();
    EXPECT_EQ(idsOf(runOrder), (QList{a.id, b.id, c.id, d.id}));
    // Index 1 is B and index 2 is C: both routes to a skip end in the same flag.
    EXPECT_EQ(runOrder.at(1).isSkipped, true);
    EXPECT_EQ(runOrder.at(2).isSkipped, true);
}

TEST_F(LivePositionTest, CurrentEntryAndCounter)
{
    // The counter numbers playable entries only. A and D make a total of 2, so D is number 2
    // although it stands fourth. A skipped entry can be current but has no counter.
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> position;
        std::optional<ModelID<Slide>> current;
        std::optional<SlideCounter> counter;
    } cases[] = {
            {"no position", std::nullopt, std::nullopt, std::nullopt},
            {"first", a.id, a.id, SlideCounter{1, 2}},
            {"last", d.id, d.id, SlideCounter{2, 2}},
            {"skipped for the service", b.id, b.id, std::nullopt},
            {"passed over by the document", c.id, c.id, std::nullopt},
            {"not in the run", ModelID<Slide>::generate(), std::nullopt, std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        state.operatorPosition = k.position;
        const std::optional<RunEntry> current = state.currentEntry();
        EXPECT_EQ(current ? std::optional(current->slide.id) : std::nullopt, k.current);
        EXPECT_EQ(state.slideCounter(), k.counter);
    }
}

TEST_F(LivePositionTest, NextAndPreviousPassOverSkippedEntries)
{
    const QList<RunEntry> runOrder = state.runOrder();
    const auto missing = ModelID<Slide>::generate();
    // A skipped entry is stepped over but still serves as a starting point: from B, next passes C
    // and reaches D.
    const struct
    {
        const char* name;
        ModelID<Slide> from;
        std::optional<ModelID<Slide>> next;
        std::optional<ModelID<Slide>> previous;
    } cases[] = {
            {"from the first", a.id, d.id, std::nullopt},
            {"from a skipped entry", b.id, d.id, a.id},
            {"from the last", d.id, std::nullopt, a.id},
            {"from a slide the run lacks", missing, std::nullopt, std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(idOf(LiveState::nextSlide(k.from, runOrder)), k.next);
        EXPECT_EQ(idOf(LiveState::previousSlide(k.from, runOrder)), k.previous);
    }
}

TEST_F(LivePositionTest, OnlySkippedEntriesAfterTheLastPlayableOne)
{
    state.runOverlay.skippedSlideIDs.insert(d.id);
    EXPECT_EQ(LiveState::nextSlide(a.id, state.runOrder()), std::nullopt);
}

TEST(LivePosition, EmptyRunOrderAnswersNothing)
{
    LiveState state = stateOf(presentationOf({}));
    const auto id = ModelID<Slide>::generate();
    // The position is set so that the empty answers come from the empty run, not from a missing
    // position.
    state.operatorPosition = id;
    EXPECT_TRUE(state.runOrder().isEmpty());
    EXPECT_EQ(state.currentEntry(), std::nullopt);
    EXPECT_EQ(state.slideCounter(), std::nullopt);
    EXPECT_EQ(LiveState::nextSlide(id, {}), std::nullopt);
    EXPECT_EQ(LiveState::previousSlide(id, {}), std::nullopt);
}

TEST(LivePosition, ElapsedWhileLiveOnly)
{
    const Slide a = textSlide(u"A"_s);
    const LiveState live = liveStateOf(presentationOf({node(a)}), a.id);
    EXPECT_EQ(live.elapsed(at(0)), 0.0);
    EXPECT_EQ(live.elapsed(at(90)), 90.0);
    // A moment before the start gives 0, not -5.
    EXPECT_EQ(live.elapsed(at(-5)), 0.0);

    LiveState counting = live;
    // Outside the live phase the answer is std::nullopt rather than 0.0, which keeps "not live"
    // apart from "just started".
    counting.phase = LivePhase::countdown(livestatetest::countdown(0, 60, CountdownState::AtZero::GoLive));
    EXPECT_EQ(counting.elapsed(at(10)), std::nullopt);
    EXPECT_EQ(stateOf(presentationOf({})).elapsed(at(10)), std::nullopt);
}

} // namespace
} // namespace qm
