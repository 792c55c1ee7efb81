#include "model/livestate/LiveReducer.h"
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
using livestatetest::songGroup;
using livestatetest::songSlide;
using livestatetest::textSlide;
using Position = AppSettings::CopyrightPosition;

// A credited song group G of V1 V2, optionally followed by T. With credits on a
// separate slide the run is V1 V2 cG (T).
class CopyrightSettingTest : public ::testing::Test
{
protected:
    LiveState showOn(bool withT, std::optional<ModelID<Slide>> position) const
    {
        QList<SlideNode> nodes = {node(group)};
        if (withT) {
            nodes.append(node(t));
        }
        LiveState state = liveStateOf(presentationOf(nodes), position);
        state.copyright = separate;
        return state;
    }

    static CopyrightDisplay withPosition(CopyrightDisplay display, Position position)
    {
        display.policy.position = position;
        return display;
    }

    ModelID<Song> grace = ModelID<Song>::generate();
    ModelID<SongSection> verse = ModelID<SongSection>::generate();
    Slide v1 = songSlide(grace, verse, u"Amazing grace"_s);
    Slide v2 = songSlide(grace, verse, u"How sweet the sound"_s);
    Slide t = textSlide(u"Notices"_s);
    SlideGroup group = songGroup(grace, {v1, v2});
    ModelID<Slide> credit = copyrightSlideID(group.id.rawValue());
    CopyrightDisplay separate = [this] {
        CopyrightDisplay display;
        display.credits.songs.insert(grace, SongCredit{u"Amazing Grace"_s, {u"John Newton"_s}, {}, {}});
        display.policy.position = Position::SeparateFinalSlide;
        return display;
    }();
};

TEST_F(CopyrightSettingTest, TheRunIsAsDescribed)
{
    EXPECT_EQ(
            idsOf(showOn(true, std::nullopt).runOrder()),
            (QList<ModelID<Slide>>{v1.id, v2.id, credit, t.id}));
}

TEST_F(CopyrightSettingTest, ANewSettingMovesOnlyAPositionOnACreditSlideThatWent)
{
    CopyrightDisplay noCredits = separate;
    noCredits.credits = CopyrightCredits{};
    const struct
    {
        const char* name;
        bool withT;
        std::optional<ModelID<Slide>> from;
        CopyrightDisplay copyright;
        std::optional<ModelID<Slide>> to;
    } cases[] = {
            {"credit slide gone: the entry at its place",
             true,
             credit,
             withPosition(separate, Position::FirstSlide),
             t.id},
            {"credit slide gone at the end: the new last entry",
             false,
             credit,
             withPosition(separate, Position::EverySlide),
             v2.id},
            {"credits emptied", true, credit, noCredits, t.id},
            {"the run still holds the slide",
             true,
             v2.id,
             withPosition(separate, Position::LastSlide),
             v2.id},
            {"no position", true, std::nullopt, withPosition(separate, Position::FirstSlide), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState before = showOn(c.withT, c.from);
        before.hold = LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(2)});
        before.runOverlay.skippedSlideIDs = {v1.id};
        LiveState expected = before;
        expected.copyright = c.copyright;
        expected.operatorPosition = c.to;
        EXPECT_EQ(LiveReducer::reduce(before, LiveAction::setCopyright(c.copyright)), expected);
    }
}

TEST_F(CopyrightSettingTest, CreditSlidesAppearingLeaveThePositionAndCanBeStoodOn)
{
    LiveState state = showOn(true, v2.id);
    state.copyright = withPosition(separate, Position::FirstSlide);
    state.apply(LiveAction::setCopyright(separate));
    EXPECT_EQ(state.operatorPosition, v2.id);
    state.apply(LiveAction::next());
    EXPECT_EQ(state.operatorPosition, credit);
}

TEST_F(CopyrightSettingTest, AnEqualSettingChangesNothing)
{
    // Even a position the run does not hold stays: nothing about the run changed.
    for (const std::optional<ModelID<Slide>>& position :
         {std::optional<ModelID<Slide>>(v2.id), std::optional<ModelID<Slide>>(ModelID<Slide>::generate())}) {
        const LiveState before = showOn(true, position);
        EXPECT_EQ(LiveReducer::reduce(before, LiveAction::setCopyright(separate)), before);
    }
}

} // namespace
} // namespace qm
