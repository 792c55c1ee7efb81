#include "model/credits/CopyrightCreditSlide.h"
#include "model/livestate/FrozenSlideID.h"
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
using livestatetest::songGroup;
using livestatetest::songSlide;
using livestatetest::stateOf;
using livestatetest::textSlide;
using Reason = HoldUnavailableReason;

// A, B, C at the top level.
class HoldAvailabilityTest : public ::testing::Test
{
protected:
    HoldAvailabilityTest() { base = stateOf(presentationOf({node(a), node(b), node(c)})); }

    LiveHold freezeOn(const Slide& slide) const
    {
        return LiveHold::freeze(
                FrozenFrame{AudienceContent::slide(ResolvedSlide::of(slide, base.presentation)), at(5)});
    }

    Slide a = textSlide(u"A"_s);
    Slide b = textSlide(u"B"_s);
    Slide c = textSlide(u"C"_s);
    LiveState base;
};

TEST_F(HoldAvailabilityTest, WhyAHoldCannotBeUsed)
{
    const LivePhase live = LivePhase::live(at(0));
    const LivePhase counting = LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::GoLive));
    const struct
    {
        const char* name;
        LivePhase phase;
        LiveHold hold;
        HoldKind kind;
        bool hasLogo;
        std::optional<Reason> reason;
    } cases[] = {
            {"idle", LivePhase::idle(), LiveHold::none(), HoldKind::Blank, true, Reason::NotLive},
            {"idle freeze", LivePhase::idle(), LiveHold::none(), HoldKind::Freeze, true, Reason::NotLive},
            {"idle logo without a logo",
             LivePhase::idle(),
             LiveHold::none(),
             HoldKind::Logo,
             false,
             Reason::NoLogo},
            {"countdown", counting, LiveHold::none(), HoldKind::ClearText, true, Reason::NotLive},
            {"countdown logo without a logo",
             counting,
             LiveHold::none(),
             HoldKind::Logo,
             false,
             Reason::NoLogo},
            // A hold left over from before the countdown does not make itself available.
            {"countdown under its own hold",
             counting,
             LiveHold::blank(),
             HoldKind::Blank,
             true,
             Reason::NotLive},
            {"live", live, LiveHold::none(), HoldKind::Freeze, false, std::nullopt},
            {"live logo", live, LiveHold::none(), HoldKind::Logo, true, std::nullopt},
            {"live logo without a logo", live, LiveHold::none(), HoldKind::Logo, false, Reason::NoLogo},
            {"blank, blank", live, LiveHold::blank(), HoldKind::Blank, false, std::nullopt},
            {"blank, logo without a logo", live, LiveHold::blank(), HoldKind::Logo, false, Reason::NoLogo},
            {"blank, freeze", live, LiveHold::blank(), HoldKind::Freeze, false, std::nullopt},
            {"the logo up after its logo went", live, LiveHold::logo(), HoldKind::Logo, false, std::nullopt},
            {"freeze, freeze", live, LiveHold::freeze({}), HoldKind::Freeze, true, std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        LiveState state = base;
        state.phase = k.phase;
        state.hold = k.hold;
        EXPECT_EQ(state.unavailableReason(k.kind, k.hasLogo), k.reason);
    }
}

TEST_F(HoldAvailabilityTest, TheSlideOnTheAudienceScreens)
{
    const LivePhase live = LivePhase::live(at(0));
    const struct
    {
        const char* name;
        LivePhase phase;
        LiveHold hold;
        std::optional<ModelID<Slide>> frozen;
        std::optional<ModelID<Slide>> onScreen;
        bool isPrivate;
    } cases[] = {
            {"idle", LivePhase::idle(), LiveHold::none(), std::nullopt, std::nullopt, false},
            {"countdown",
             LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::GoLive)),
             LiveHold::none(),
             std::nullopt,
             std::nullopt,
             false},
            {"live", live, LiveHold::none(), std::nullopt, b.id, false},
            {"behind a blank", live, LiveHold::blank(), std::nullopt, b.id, false},
            {"behind the logo", live, LiveHold::logo(), std::nullopt, b.id, false},
            {"without its text", live, LiveHold::clearText(), std::nullopt, b.id, false},
            {"frozen where the operator is", live, freezeOn(b), b.id, b.id, false},
            {"frozen behind the operator", live, freezeOn(a), a.id, a.id, true},
            {"frozen background",
             live,
             LiveHold::freeze(FrozenFrame{
                     AudienceContent::slideBackground(ResolvedSlide::of(a, base.presentation)),
                     at(5)}),
             a.id,
             a.id,
             true},
            {"frozen black",
             live,
             LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(5)}),
             std::nullopt,
             std::nullopt,
             true},
            {"frozen logo",
             live,
             LiveHold::freeze(FrozenFrame{AudienceContent::logo(), at(5)}),
             std::nullopt,
             std::nullopt,
             true},
            // Private navigation does not look at the phase.
            {"frozen while idle", LivePhase::idle(), freezeOn(a), a.id, std::nullopt, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        LiveState state = base;
        state.phase = k.phase;
        state.hold = k.hold;
        state.operatorPosition = b.id;
        EXPECT_EQ(frozenSlideID(state.hold), k.frozen);
        EXPECT_EQ(state.liveSlideID(), k.onScreen);
        EXPECT_EQ(state.isNavigatingPrivately(), k.isPrivate);
        state.operatorPosition.reset();
        EXPECT_FALSE(state.isNavigatingPrivately());
    }
}

TEST_F(HoldAvailabilityTest, FreezingThenMovingOnIsPrivate)
{
    LiveState state = base.applying(QList<LiveAction>{
            LiveAction::goLive(at(0)),
            LiveAction::goTo(b.id),
            LiveAction::toggleHold(HoldKind::Freeze, at(1)),
    });
    EXPECT_FALSE(state.isNavigatingPrivately());
    EXPECT_EQ(state.frozenSlideCounter(), (SlideCounter{2, 3}));
    const LiveHold frozen = state.hold;

    state.apply(LiveAction::next());
    EXPECT_EQ(state.operatorPosition, c.id);
    EXPECT_EQ(state.hold, frozen);
    EXPECT_TRUE(state.isNavigatingPrivately());
    EXPECT_EQ(state.liveSlideID(), b.id);
    EXPECT_EQ(state.frozenSlideCounter(), (SlideCounter{2, 3}));

    state.apply(LiveAction::previous());
    EXPECT_FALSE(state.isNavigatingPrivately());
}

TEST_F(HoldAvailabilityTest, FrozenSlideCounter)
{
    const auto grace = ModelID<Song>::generate();
    const Slide v1 = songSlide(grace, ModelID<SongSection>::generate(), u"Amazing grace"_s);
    SlideGroup song = songGroup(grace, {v1});
    LiveState withSong = stateOf(presentationOf({node(a), node(song), node(b)}));
    withSong.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    withSong.copyright.credits.songs.insert(grace, SongCredit{u"Amazing Grace"_s, {}, {}, {}});
    withSong.runOverlay.addRepeat(v1.id, RepeatPlacement::section(v1.id), ModelID<SectionRepeat>::generate());
    // A, V1, V1', credit, B.
    ASSERT_EQ(withSong.runOrder().size(), 5);

    const auto frozenOn = [&withSong](const Slide& slide) {
        return LiveHold::freeze(
                FrozenFrame{AudienceContent::slide(ResolvedSlide::of(slide, withSong.presentation)), at(5)});
    };
    const struct
    {
        const char* name;
        LiveHold hold;
        QSet<ModelID<Slide>> skipped;
        std::optional<SlideCounter> counter;
    } cases[] = {
            {"repeated copies and credits count", frozenOn(b), {}, SlideCounter{5, 5}},
            {"a skip earlier in the run", frozenOn(b), {a.id}, SlideCounter{4, 4}},
            {"the frozen slide skipped since", frozenOn(b), {b.id}, std::nullopt},
            {"a frozen slide the run lost", frozenOn(c), {}, std::nullopt},
            {"no freeze", LiveHold::blank(), {}, std::nullopt},
            {"a freeze without a slide",
             LiveHold::freeze(FrozenFrame{AudienceContent::idle(), at(5)}),
             {},
             std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        LiveState state = withSong;
        state.phase = LivePhase::live(at(0));
        state.hold = k.hold;
        state.runOverlay.skippedSlideIDs = k.skipped;
        EXPECT_EQ(state.frozenSlideCounter(), k.counter);
    }
}

} // namespace
} // namespace qm
