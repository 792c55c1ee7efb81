/*
 * Checks what a LiveState reports for the stage: the operator's current and next slide, group
 * names, the slide counter, the song map, the audience hold and a message. The fixture holds one
 * presentation, a loose slide, a song group of two slides and a closing loose slide, and liveOn
 * builds a state positioned on one of them. Tests change that state through actions or direct
 * assignment where they need to, then read stageFrame or groupName from it.
 */
#include "model/livestate/StageFrame.h"

#include "LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace livestatetest;

class StageFrameTest : public ::testing::Test
{
protected:
    ModelID<Song> songID = ModelID<Song>::generate();
    ModelID<SongSection> verse = ModelID<SongSection>::generate();
    ModelID<SongSection> chorus = ModelID<SongSection>::generate();
    Slide loose = textSlide(u"Welcome"_s);
    Slide v1 = songSlide(songID, verse, u"Amazing grace"_s);
    Slide c1 = songSlide(songID, chorus, u"My chains are gone"_s);
    Slide last = textSlide(u"Go in peace"_s);
    // Members are initialised in declaration order, so v1 and c1 must stay above this lambda, and
    // loose, song and last above presentation. Moving one below its user would read an object that
    // is not yet constructed.
    SlideGroup song = [this] {
        SlideGroup group = songGroup(songID, {v1, c1});
        group.name = u"Amazing Grace"_s;
        return group;
    }();
    Presentation presentation = presentationOf({node(loose), node(song), node(last)});

    LiveState liveOn(const Slide& slide) const { return liveStateOf(presentation, slide.id); }
};

TEST_F(StageFrameTest, AudienceDiffersFromOperatorByPhaseAndHold)
{
    // While live, blank, logo and clear text make a difference at once, but a freeze does not
    // while the operator is still on the frozen slide. The idle and countdown rows expect no
    // difference even with a hold, yet audienceHold still reports it.
    const struct
    {
        const char* name;
        LivePhase phase;
        std::optional<HoldKind> hold;
        bool differs;
    } cases[] = {
            {"live, no hold", LivePhase::live(at(0)), std::nullopt, false},
            {"live, blank", LivePhase::live(at(0)), HoldKind::Blank, true},
            {"live, logo", LivePhase::live(at(0)), HoldKind::Logo, true},
            {"live, clear text", LivePhase::live(at(0)), HoldKind::ClearText, true},
            {"live, freeze on this slide", LivePhase::live(at(0)), HoldKind::Freeze, false},
            {"idle, blank", LivePhase::idle(), HoldKind::Blank, false},
            {"countdown, logo", LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::GoLive)),
             HoldKind::Logo, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState state = liveOn(v1);
        if (c.hold) {
            state = state.applying(LiveAction::toggleHold(*c.hold, at(1)));
        }
        // Assigned after the toggle, so the row's phase is the one stageFrame reads whatever the
        // action left behind.
        state.phase = c.phase;
        const StageFrame frame = state.stageFrame();
        EXPECT_EQ(frame.audienceDiffersFromOperator, c.differs);
        EXPECT_EQ(frame.audienceHold, c.hold);
    }
}

TEST_F(StageFrameTest, CurrentFollowsTheOperatorUnderAFreeze)
{
    LiveState state = liveOn(v1).applying(LiveAction::toggleHold(HoldKind::Freeze, at(1)));
    // The operator moves from v1 to c1 while the audience stays frozen on v1, so the hold that
    // made no difference on the same slide now makes one.
    state.apply(LiveAction::next());
    const StageFrame frame = state.stageFrame();
    ASSERT_TRUE(frame.current);
    EXPECT_EQ(frame.current->slide.id, c1.id);
    EXPECT_TRUE(frame.audienceDiffersFromOperator);
    EXPECT_EQ(frame.audienceHold, HoldKind::Freeze);
}

TEST_F(StageFrameTest, LiveFrameCarriesSlidesCounterAndGroups)
{
    const StageFrame frame = liveOn(c1).stageFrame();
    const LiveState state = liveOn(c1);
    EXPECT_EQ(frame.current, state.currentSlide());
    EXPECT_EQ(AudienceContent::slide(*frame.current), state.audienceFrame().content);
    ASSERT_TRUE(frame.upNext);
    // c1 ends the song, so the next slide is the loose one after the group.
    EXPECT_EQ(frame.upNext->slide.id, last.id);
    EXPECT_EQ(frame.slideCounter, state.slideCounter());
    EXPECT_EQ(frame.currentGroupName, u"Amazing Grace"_s);
    EXPECT_FALSE(frame.upNextGroupName); // a loose slide
    EXPECT_EQ(frame.songMap, state.songMap());
    EXPECT_TRUE(frame.songMap);
}

TEST_F(StageFrameTest, NoCurrentSlideAndNothingNext)
{
    LiveState nowhere = liveOn(v1);
    // A fresh identifier matches no slide in the run, so there is neither a current slide nor a
    // counter.
    nowhere.operatorPosition = ModelID<Slide>::generate();
    StageFrame frame = nowhere.stageFrame();
    EXPECT_FALSE(frame.current);
    EXPECT_FALSE(frame.slideCounter);
    EXPECT_TRUE(frame.audienceDiffersFromOperator);

    frame = liveOn(last).stageFrame();
    EXPECT_FALSE(frame.upNext);
    EXPECT_FALSE(frame.upNextGroupName);
}

TEST_F(StageFrameTest, MessageOnlyWhileTheAudienceSeesIt)
{
    LiveState state = liveOn(v1).applying(
            LiveAction::showMessage(u"Car park full"_s, LiveMessage::Style::Banner, at(1), std::nullopt));
    ASSERT_TRUE(state.stageFrame().message);
    EXPECT_EQ(state.stageFrame().message->text, u"Car park full"_s);
    state.apply(LiveAction::toggleHold(HoldKind::Blank, at(2)));
    EXPECT_FALSE(state.stageFrame().message);
}

TEST_F(StageFrameTest, GroupNames)
{
    LiveState state = liveOn(v1);
    const ModelID<SectionRepeat> repeat = ModelID<SectionRepeat>::generate();
    state.runOverlay.addRepeat(v1.id, RepeatPlacement::section(c1.id), repeat);
    const ModelID<Slide> copy = RunOverlay::repeatSlideID(v1.id, repeat);
    // The copy's identifier is derived from v1 and the repeat. Finding it in the run order first
    // shows that the name below is looked up for a real entry.
    ASSERT_TRUE(LiveState::slideInRun(copy, state.runOrder()));

    EXPECT_EQ(state.groupName(v1.id), u"Amazing Grace"_s);
    EXPECT_EQ(state.groupName(copy), u"Amazing Grace"_s);
    EXPECT_FALSE(state.groupName(loose.id));
    EXPECT_FALSE(state.groupName(ModelID<Slide>::generate()));
}

} // namespace
} // namespace qm
