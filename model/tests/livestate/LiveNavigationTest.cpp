#include "model/livestate/LiveReducer.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::countdown;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::stateOf;
using livestatetest::textSlide;

// A (skipped for this service), B, C, D (skipped).
class LiveNavigationTest : public ::testing::Test
{
protected:
    LiveNavigationTest()
    {
        base = stateOf(presentationOf({node(a), node(b), node(c), node(d)}));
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
    const auto stranger = ModelID<Slide>::generate();
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> from;
        LiveAction action;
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
    before.operatorPosition = b.id;
    EXPECT_EQ(LiveReducer::reduce(before, LiveAction::first()), before);
    EXPECT_EQ(LiveReducer::reduce(before, LiveAction::last()), before);
}

} // namespace
} // namespace qm
