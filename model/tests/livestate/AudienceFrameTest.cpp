/*
 * Checks the frame the audience gets, which LiveState computes from its phase, hold, operator
 * position, message and presentation. The phase comes first: idle and countdown decide the content
 * themselves, and while live the hold decides whether the current slide, a part of it or something
 * else is seen. Message, transition and video intents follow rules of their own. Each test alters
 * the fixture's state or a copy of it and compares the frame's parts with expected values.
 */
#include "model/livestate/LiveState.h"
#include "model/styling/BuiltInThemes.h"
#include "model/styling/StyleResolution.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::liveStateOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::songSlide;
using livestatetest::stateOf;
using livestatetest::textSlide;
using livestatetest::videoNamed;
using livestatetest::videoSlide;

// A text slide whose style carries a video background set at slide level. The file name is what
// tells several of these apart later, as it can be read back from a video intent.
ResolvedSlide withVideoBackground(const QString& fileName)
{
    ResolvedSlide resolved;
    resolved.slide = textSlide(u"Backdrop"_s);
    resolved.style.background =
            Resolved<Background>(Background{Background::Fill{videoNamed(fileName)}}, StyleSource::Slide);
    return resolved;
}

// The countdown runs from at(0) to at(300). Backdrop and announcements are the parts the tests
// vary; without a second argument the loop is a default one.
CountdownState countdownOver(std::optional<ResolvedSlide> backdrop, AnnouncementLoop loop = {})
{
    return CountdownState(
            at(0),
            at(300),
            CountdownState::AtZero::GoLive,
            std::move(backdrop),
            std::nullopt,
            std::move(loop));
}

// A song slide with a credit, then a video slide.
class AudienceFrameTest : public ::testing::Test
{
protected:
    AudienceFrameTest()
    {
        // Has to come before the presentation is built, since node() is given the slide as it is
        // at that moment. Two seconds differs from the presentation and theme transitions used
        // below, so a frame shows where its transition came from.
        song.transition = TransitionSettings::crossfade(2);
        live = liveStateOf(presentationOf({node(song), node(video)}), song.id);
        // Filed under the identifier the song slide refers to, which is how the slide gets its
        // credit line.
        live.copyright.credits.songs.insert(
                songID,
                SongCredit{u"Amazing Grace"_s, {u"John Newton"_s}, {}, {}});
        live.message = LiveMessage{u"Welcome"_s, LiveMessage::Style::Bar, true, std::nullopt};
    }

    // Declared before song because members are initialised in this order and the slide is built
    // from this identifier.
    ModelID<Song> songID = ModelID<Song>::generate();
    Slide song = songSlide(songID, ModelID<SongSection>::generate(), u"Amazing grace"_s);
    Slide video = videoSlide(u"loop.mp4"_s);
    LiveState live;
};

TEST_F(AudienceFrameTest, LiveOnASlide)
{
    const AudienceFrame frame = live.audienceFrame();
    const ResolvedSlide expected{
            song,
            StyleResolution::resolve(song, live.presentation),
            u"Amazing Grace \u00B7 John Newton"_s,
    };
    EXPECT_EQ(frame.content, AudienceContent::slide(expected));
    EXPECT_EQ(frame.phase, live.phase);
    EXPECT_EQ(frame.hold, std::nullopt);
    EXPECT_EQ(frame.message, live.message);
    EXPECT_EQ(frame.transition, TransitionSettings::crossfade(2));
    EXPECT_TRUE(frame.videoIntents.isEmpty());
    EXPECT_EQ(live.currentSlide(), expected);

    // The song slide plays no video, while a video slide asks for exactly one, in the content
    // role.
    live.operatorPosition = video.id;
    const AudienceFrame onVideo = live.audienceFrame();
    ASSERT_EQ(onVideo.videoIntents.size(), 1);
    EXPECT_EQ(onVideo.videoIntents.first().role, VideoIntent::Role::content());
}

TEST_F(AudienceFrameTest, ContentUnderEachHold)
{
    const auto stranger = ModelID<Slide>::generate();
    // The frozen picture is the logo although the operator stands on the song, so the freeze row
    // can pass just by taking the picture from the hold.
    const FrozenFrame frozen{AudienceContent::logo(), at(3)};
    const ResolvedSlide current = *live.currentSlide();
    const struct
    {
        const char* name;
        LiveHold hold;
        std::optional<ModelID<Slide>> position;
        AudienceContent content;
        // Blank and logo take the message away as well; freeze and clear text leave it up. A
        // missing slide does not hide it either.
        bool messageShown;
    } cases[] = {
            {"no hold", LiveHold::none(), song.id, AudienceContent::slide(current), true},
            {"no hold, no slide", LiveHold::none(), std::nullopt, AudienceContent::black(), true},
            {"no hold, off the run", LiveHold::none(), stranger, AudienceContent::black(), true},
            {"blank", LiveHold::blank(), song.id, AudienceContent::black(), false},
            {"logo", LiveHold::logo(), song.id, AudienceContent::logo(), false},
            {"freeze", LiveHold::freeze(frozen), song.id, frozen.content, true},
            {"clear text", LiveHold::clearText(), song.id, AudienceContent::slideBackground(current), true},
            {"clear text, no slide", LiveHold::clearText(), std::nullopt, AudienceContent::black(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState state = live;
        state.hold = c.hold;
        // A position that is empty or not in the run gives black, and clearing the text has no
        // background to fall back on then, so it gives black too.
        state.operatorPosition = c.position;
        const AudienceFrame frame = state.audienceFrame();
        EXPECT_EQ(frame.content, c.content);
        EXPECT_EQ(frame.hold, c.hold.kind());
        EXPECT_EQ(frame.message.has_value(), c.messageShown);
        EXPECT_EQ(state.isMessageShowing(), c.messageShown);
    }
}

// The freeze is taken on the video slide and the operator then moves to the song. The audience
// keeps the video slide's picture, compared here with what the untouched live state shows, but no
// intent to play the video is given.
TEST_F(AudienceFrameTest, AFrozenPictureStaysAndPlaysNoVideo)
{
    live.operatorPosition = video.id;
    LiveState state = live.applying(LiveAction::toggleHold(HoldKind::Freeze, at(1)));
    state.apply(LiveAction::goTo(song.id));
    const AudienceFrame frame = state.audienceFrame();
    EXPECT_EQ(frame.content, live.audienceContent());
    EXPECT_EQ(frame.hold, HoldKind::Freeze);
    EXPECT_TRUE(frame.videoIntents.isEmpty());
}

// A slide uses its own transition; black and logo use the presentation's default and, without one,
// the theme's. Leaving a freeze ignores the slide's own two seconds and takes default or theme as
// well, except that a cut is replaced by the standard fade. A default cut thus gives 0.3, while a
// default fade of 1.2 is kept.
TEST_F(AudienceFrameTest, TransitionOfEachContentAndWhenLeavingAFreeze)
{
    const auto quiet = BuiltInThemes::quietID();         // a 0.8 s cross-fade
    const auto statement = BuiltInThemes::statementID(); // a cut
    const struct
    {
        const char* name;
        std::optional<TransitionSettings> presentationDefault;
        ModelID<Theme> theme;
        LiveHold hold;
        // Set directly on the state here; the test after this one reaches it through the reducer.
        bool leavingFreeze;
        TransitionSettings transition;
    } cases[] = {
            {"black uses the presentation's default",
             TransitionSettings::crossfade(1.5),
             quiet,
             LiveHold::blank(),
             false,
             TransitionSettings::crossfade(1.5)},
            {"logo without a default uses the theme",
             std::nullopt,
             quiet,
             LiveHold::logo(),
             false,
             TransitionSettings::crossfade(0.8)},
            {"black under a cutting theme",
             std::nullopt,
             statement,
             LiveHold::blank(),
             false,
             TransitionSettings::cut()},
            {"a slide uses its own",
             std::nullopt,
             statement,
             LiveHold::none(),
             false,
             TransitionSettings::crossfade(2)},
            {"leaving a freeze over a default cut",
             TransitionSettings::cut(),
             quiet,
             LiveHold::none(),
             true,
             TransitionSettings::crossfade(0.3)},
            {"leaving a freeze over a default fade",
             TransitionSettings::crossfade(1.2),
             quiet,
             LiveHold::none(),
             true,
             TransitionSettings::crossfade(1.2)},
            {"leaving a freeze under a fading theme",
             std::nullopt,
             quiet,
             LiveHold::none(),
             true,
             TransitionSettings::crossfade(0.8)},
            {"leaving a freeze under a cutting theme",
             std::nullopt,
             statement,
             LiveHold::none(),
             true,
             kStandardFade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState state = live;
        state.presentation.defaultTransition = c.presentationDefault;
        state.presentation.themeID = c.theme;
        state.hold = c.hold;
        state.isLeavingFreeze = c.leavingFreeze;
        EXPECT_EQ(state.audienceFrame().transition, c.transition);
    }
}

TEST_F(AudienceFrameTest, LeavingAFreezeThroughTheReducerFades)
{
    // With a cut as the default, the fade expected below can't come from the presentation.
    live.presentation.defaultTransition = TransitionSettings::cut();
    LiveState state = live.applying(LiveAction::toggleHold(HoldKind::Freeze, at(1)));
    state.apply(LiveAction::releaseHold());
    EXPECT_EQ(state.audienceFrame().transition, kStandardFade);
    // The next action shows the slide with its own transition again.
    state.apply(LiveAction::tick(at(2)));
    EXPECT_EQ(state.audienceFrame().transition, TransitionSettings::crossfade(2));
}

// The state still has a position, a visible message and a slide with a two-second fade. The idle
// phase overrides them all: nothing is on screen and the change is a cut.
TEST_F(AudienceFrameTest, Idle)
{
    LiveState idle = live;
    idle.phase = LivePhase::idle();
    const AudienceFrame frame = idle.audienceFrame();
    EXPECT_EQ(frame.content, AudienceContent::idle());
    EXPECT_EQ(frame.transition, TransitionSettings::cut());
    EXPECT_TRUE(frame.videoIntents.isEmpty());
    EXPECT_EQ(frame.message, std::nullopt);
    EXPECT_FALSE(idle.isOnScreen());
    EXPECT_EQ(idle.countdown(), std::nullopt);
}

TEST_F(AudienceFrameTest, Countdown)
{
    // The announcements have video backgrounds of their own, so an intent taken from one of them
    // would show up as a wrong file name or a second entry.
    AnnouncementLoop loop{{withVideoBackground(u"first.mp4"_s), withVideoBackground(u"second.mp4"_s)}, 5};
    const CountdownState counting = countdownOver(withVideoBackground(u"backdrop.mp4"_s), loop);
    LiveState state = live;
    state.phase = LivePhase::countdown(counting);
    // A countdown is not a slide, so this default applies and not the two seconds of the song the
    // operator stands on.
    state.presentation.defaultTransition = TransitionSettings::crossfade(0.7);

    // None of these holds replaces the countdown as content; they decide just about the message,
    // which blank and logo hide.
    const LiveHold holds[] = {LiveHold::none(), LiveHold::clearText(), LiveHold::blank(), LiveHold::logo()};
    for (const LiveHold& hold : holds) {
        SCOPED_TRACE(hold.value.index());
        state.hold = hold;
        const AudienceFrame frame = state.audienceFrame();
        EXPECT_EQ(frame.content, AudienceContent::countdown(counting));
        EXPECT_EQ(frame.message.has_value(), !hold.hidesMessage());
        EXPECT_EQ(frame.transition, TransitionSettings::crossfade(0.7));
        // Only the backdrop's background plays, whichever announcement is up.
        ASSERT_EQ(frame.videoIntents.size(), 1);
        EXPECT_EQ(frame.videoIntents.first().video.media.originalFilename, u"backdrop.mp4"_s);
    }
    EXPECT_EQ(state.countdown(), counting);
    EXPECT_TRUE(state.isOnScreen());

    // Without a backdrop nothing plays.
    state.phase = LivePhase::countdown(countdownOver(std::nullopt));
    EXPECT_TRUE(state.audienceFrame().videoIntents.isEmpty());
}

TEST_F(AudienceFrameTest, AVisibleMessageWithoutTextIsNotShown)
{
    // The message stays switched on. Empty text alone is enough to keep it out of the frame.
    live.message.text.clear();
    EXPECT_FALSE(live.isMessageShowing());
    EXPECT_EQ(live.audienceFrame().message, std::nullopt);
}

TEST_F(AudienceFrameTest, TheCountdownSlideIsTheBackdrop)
{
    const ResolvedSlide backdrop = withVideoBackground(u"backdrop.mp4"_s);
    CountdownState counting = countdownOver(backdrop, AnnouncementLoop{{withVideoBackground(u"a.mp4"_s)}, 5});
    // The tick brings up an announcement. The assertion after it makes sure of that, because
    // otherwise there would be nothing the backdrop could be mistaken for.
    counting.tick(at(1));
    ASSERT_TRUE(counting.announcement().has_value());
    EXPECT_EQ(AudienceContent::countdown(counting).countdownSlide(), backdrop);
    EXPECT_EQ(AudienceContent::countdown(counting).resolvedSlide(), std::nullopt);
    EXPECT_EQ(AudienceContent::slide(backdrop).countdownSlide(), std::nullopt);
    // The two accessors keep apart: countdownSlide answers for a countdown, resolvedSlide for a
    // slide or its background, and each is empty for the other's content.
    EXPECT_EQ(AudienceContent::slideBackground(backdrop).resolvedSlide(), backdrop);
    EXPECT_EQ(AudienceContent::logo().resolvedSlide(), std::nullopt);
}

TEST_F(AudienceFrameTest, OnScreenInEveryZeroStateAndWhileLive)
{
    // Whatever happens at zero, even a blocked start, the countdown stays on screen.
    const CountdownState::Zero zeros[] = {
            CountdownState::Zero::counting(),
            CountdownState::Zero::holding(),
            CountdownState::Zero::checking(),
            CountdownState::Zero::blocked(u"No screen"_s),
    };
    for (const auto& zero : zeros) {
        SCOPED_TRACE(zero.value.index());
        // Built anew for each state, so that no zero state is reached from the one before.
        CountdownState c = countdownOver(std::nullopt);
        c.setZero(zero);
        LiveState state = live;
        state.phase = LivePhase::countdown(c);
        EXPECT_TRUE(state.isOnScreen());
    }
    EXPECT_TRUE(live.isOnScreen());
    EXPECT_EQ(live.countdown(), std::nullopt);
}

TEST_F(AudienceFrameTest, EqualStatesGiveEqualFrames)
{
    const AudienceFrame frame = live.audienceFrame();
    EXPECT_EQ(LiveState(live).audienceFrame(), frame);
    // Equal frames have to hash alike, or lookups in hashed containers would miss them.
    EXPECT_EQ(qHash(LiveState(live).audienceFrame()), qHash(frame));
    LiveState faded = live;
    // The flag alone makes the frames differ, since it changes how the transition is chosen while
    // the slide stays the same.
    faded.isLeavingFreeze = true;
    EXPECT_NE(faded.audienceFrame(), frame);
}

} // namespace
} // namespace qm
