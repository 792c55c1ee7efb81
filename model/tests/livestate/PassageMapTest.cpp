/*
 * Checks the map that LiveState::passageMap() derives from the presentation, phase, hold, operator
 * position and anchor memory: one row for the anchor and one per supporting passage, with a chip
 * per slide. The fixture builds one live state with known slides. Most tests copy it, change one
 * input and compare the result, while one drives a copy through live actions to see the map follow
 * the show. The two PassageMapValue tests need no state and check the map's own value rules: when
 * a passage is current, and what counts for equality and hash.
 */
#include "model/livestate/PassageMap.h"

#include "model/content/ScriptureContent.h"
#include "model/content/ScripturePassage.h"
#include "model/content/VerseSpan.h"
#include "model/credits/CopyrightCreditSlide.h"
#include "model/credits/SongCredit.h"
#include "model/live/RepeatPlacement.h"
#include "model/live/RunOverlay.h"
#include "model/livestate/LiveState.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::countdown;
using livestatetest::groupOf;
using livestatetest::liveStateOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::songGroup;
using livestatetest::songSlide;
using livestatetest::textSlide;
using Verse = PassageMap::Verse;
using Passage = PassageMap::Passage;

// The slide says KJV whatever group it goes into. The Romans group has a WEB passage and its row
// is expected to say WEB, while the loose Isaiah verse is expected to have no translation, so a
// row's translation comes from the group's passage and not from its slides. A split index of 0 or
// 1 gives the halves labelled 10a and 10b; without one the verse is whole. `book` must end in a
// zero character, because fromUtf16 is given no length.
Slide verseSlide(
        const char16_t* book,
        qint64 chapter,
        qint64 verse,
        std::optional<qint64> splitIndex = std::nullopt)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::scripture(ScriptureContent::make(
            VerseReference{BibleBook(QString::fromUtf16(book)), chapter, verse},
            splitIndex,
            TranslationID(u"KJV"),
            u"…"_s));
    return slide;
}

SlideGroup scriptureGroup(const ScripturePassage& passage, QList<Slide> slides)
{
    return groupOf(std::move(slides), SlideGroup::Kind::scripture(passage));
}

// The anchor A (John 3:16–18: A1 A2 A3), a song S, the supporting scripture group R
// (Romans 5:8–10 in WEB: R1, R2 unmarked, R3a and R3b halves of verse 10), a marked
// loose verse L (Isaiah 40:31), the user group U of a marked psalm verse U1 and an
// unmarked text slide, the user group W of two marked slides (text W1, 1 John 4:8 W2),
// and a loose text slide T. The operator last stood on A2.
class PassageMapTest : public ::testing::Test
{
protected:
    // The slides stay in members and the group identifiers are copied out, because the tests name
    // their targets by identifier after the groups have gone into the presentation.
    PassageMapTest()
    {
        a1 = verseSlide(u"JHN", 3, 16);
        a2 = verseSlide(u"JHN", 3, 17);
        a3 = verseSlide(u"JHN", 3, 18);
        SlideGroup anchorGroup = scriptureGroup(johnPassage, {a1, a2, a3});
        // Has to be set before the group goes into its node below, since the presentation is built
        // from that node. No other group in the fixture is marked as the anchor.
        anchorGroup.isAnchor = true;
        groupA = anchorGroup.id;

        s = songSlide(song, ModelID<SongSection>::generate(), u"Amazing grace"_s);
        const SlideGroup songs = songGroup(song, {s});
        groupS = songs.id;

        r1 = verseSlide(u"ROM", 5, 8);
        r2 = verseSlide(u"ROM", 5, 9);
        r3a = verseSlide(u"ROM", 5, 10, 0);
        r3b = verseSlide(u"ROM", 5, 10, 1);
        const SlideGroup romans = scriptureGroup(romansPassage, {r1, r2, r3a, r3b});
        groupR = romans.id;

        l = verseSlide(u"ISA", 40, 31);
        u1 = verseSlide(u"PSA", 23, 1);
        const SlideGroup user = groupOf({u1, textSlide(u"Welcome"_s)});
        groupU = user.id;
        w1 = textSlide(u"Notes"_s);
        w2 = verseSlide(u"1JN", 4, 8);
        const SlideGroup user2 = groupOf({w1, w2});
        groupW = user2.id;
        t = textSlide(u"Offering"_s);

        // The operator stands on R1, outside the anchor, so the unchanged state already yields a
        // map with a return point. The tests that expect no map rely on this.
        state = liveStateOf(
                presentationOf(
                        {node(anchorGroup),
                         node(songs),
                         node(romans),
                         node(l),
                         node(user),
                         node(user2),
                         node(t)}),
                r1.id);
        state.anchor.returnPointID = a2.id;
        // R2 and the "Welcome" slide are left out on purpose of the marks: the Romans row must
        // show three chips for its four slides, and the row of U one chip for its two.
        state.anchor.supportingSlideIDs = {r1.id, r3a.id, r3b.id, l.id, u1.id, w1.id, w2.id};
    }

    // The three flags are, in order, on audience, under the operator and return point. They are
    // positional, so reordering them in Verse would silently change what the expectations here
    // mean.
    static Verse chip(const Slide& slide, const QString& label)
    {
        return Verse{slide.id, label, false, false, false};
    }

    // The map's rows with nothing lit, the return point on A2.
    PassageMap unlitMap() const
    {
        // Written out by hand instead of taken from the state, so that it can serve as the
        // expected value. A test lights the chips it needs on top of it.
        PassageMap map;
        map.anchor =
                Passage{SupportingPassageID::group(groupA),
                        u"John 3:16–18"_s,
                        u"John 3"_s,
                        TranslationID(u"KJV"),
                        {chip(a1, u"16"_s), chip(a2, u"17"_s), chip(a3, u"18"_s)}};
        // The return point is recorded twice, as a flag on the chip and as an identifier on the
        // map. Both have to be set, or the comparison of whole maps fails. Index 1 is A2.
        map.anchor.verses[1].isReturnPoint = true;
        map.returnPointID = a2.id;
        // Rows follow the order of the presentation, and their position matters to the tests,
        // which address Romans as supporting[0] and Isaiah as supporting[1]. A marked slide inside
        // a group is listed under the group's identifier, a loose one under its own. The user
        // groups have no passage to be named after: U takes the reference of its one marked slide,
        // and W, with two marked slides, is titled like the first of them, "Notes".
        map.supporting = {
                Passage{SupportingPassageID::group(groupR),
                        u"Romans 5:8–10"_s,
                        u"Romans 5"_s,
                        TranslationID(u"WEB"),
                        {chip(r1, u"8"_s), chip(r3a, u"10a"_s), chip(r3b, u"10b"_s)}},
                Passage{SupportingPassageID::slide(l.id),
                        u"Isaiah 40:31"_s,
                        u"Isaiah 40:31"_s,
                        std::nullopt,
                        {chip(l, u"31"_s)}},
                Passage{SupportingPassageID::group(groupU),
                        u"Psalm 23:1"_s,
                        u"Psalm 23:1"_s,
                        std::nullopt,
                        {chip(u1, u"1"_s)}},
                Passage{SupportingPassageID::group(groupW),
                        u"Notes"_s,
                        u"Notes"_s,
                        std::nullopt,
                        {chip(w1, u"Notes"_s), chip(w2, u"8"_s)}},
        };
        return map;
    }

    // Resolves the slide against the fixture's `state`, not against the copy a test is changing,
    // so changes made to that copy do not reach the frozen frame.
    LiveHold frozenOn(const Slide& slide) const
    {
        return LiveHold::freeze(FrozenFrame{AudienceContent::slide(state.resolved(slide)), at(3)});
    }

    // These three have initialisers because the constructor body already reads them when it builds
    // the song slide and the scripture groups. Members are initialised before that body runs.
    const ModelID<Song> song = ModelID<Song>::generate();
    const ScripturePassage johnPassage{
            TranslationID(u"KJV"),
            {VerseSpan::inChapter(BibleBook(u"JHN"), 3, 16, 18)}};
    const ScripturePassage romansPassage{
            TranslationID(u"WEB"),
            {VerseSpan::inChapter(BibleBook(u"ROM"), 5, 8, 10)}};
    Slide a1, a2, a3, s, r1, r2, r3a, r3b, l, u1, w1, w2, t;
    ModelID<SlideGroup> groupA, groupS, groupR, groupU, groupW;
    LiveState state;
};

// Compares the whole map, so a wrong title, a missing row or a different order fails here, before
// the later tests look at single fields.
TEST_F(PassageMapTest, MapsTheAnchorAndEverySupportingPassage)
{
    // On R1 without a hold: R1 is on the audience screens and nobody looks elsewhere.
    PassageMap expected = unlitMap();
    expected.supporting[0].verses[0].isOnAudience = true;

    const std::optional<PassageMap> map = state.passageMap();
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(*map, expected);
    EXPECT_EQ(qHash(*map), qHash(expected));
    // A2 carries the return point flag at this moment, yet the anchor is not current: that flag
    // alone does not count.
    EXPECT_FALSE(map->anchor.isCurrent());
    EXPECT_TRUE(map->supporting[0].isCurrent());
    EXPECT_FALSE(map->supporting[1].isCurrent());
}

// Each case starts from a fresh copy of a state that does give a map, so an empty result has to
// come from the change made in that case.
TEST_F(PassageMapTest, AbsentUnlessLiveWithAScriptureAnchorAndAScriptureSlideInView)
{
    // ASSERT_TRUE leaves only the function it stands in. If the update fails, the failure is
    // recorded but the test carries on after this lambda.
    const auto unmarkAnchor = [this](LiveState& st) {
        ASSERT_TRUE(
                st.presentation.updateGroup(groupA, [](SlideGroup& g) { g.isAnchor = false; }).has_value());
    };
    // Returns the change as a function that holds its own copy of the identifier, which is why the
    // cases call it in two steps, as in makeAnchor(groupS)(st).
    const auto makeAnchor = [](const ModelID<SlideGroup>& id) {
        return [id](LiveState& st) {
            ASSERT_TRUE(
                    st.presentation.updateGroup(id, [](SlideGroup& g) { g.isAnchor = true; }).has_value());
        };
    };
    // Shared by adding the repeat and by computing the copy's slide identifier. Two different
    // values would leave the operator position naming nothing in the run.
    const ModelID<SectionRepeat> repeatID = ModelID<SectionRepeat>::generate();

    const struct
    {
        const char* name;
        std::function<void(LiveState&)> change;
        bool isInRun = false; // the position names an entry of the run, not just any identifier
    } cases[] = {
            {"idle",
             [](LiveState& st) {
                 st.phase = LivePhase::idle();
             }},
            {"counting down",
             [](LiveState& st) {
                 st.phase = LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::GoLive));
             }},
            {"no anchor group", unmarkAnchor},
            {"a song group marked as the anchor",
             [&](LiveState& st) {
                 // The scripture anchor is unmarked first, so the song group is the sole anchor
                 // and its kind is what rules out a map.
                 unmarkAnchor(st);
                 makeAnchor(groupS)(st);
             }},
            {"a user group marked as the anchor",
             [&](LiveState& st) {
                 unmarkAnchor(st);
                 makeAnchor(groupU)(st);
             }},
            {"an anchor without slides, so no return point",
             [this](LiveState& st) {
                 // The group is still marked and still of the scripture kind, and the operator is
                 // still on R1. The remembered A2 is gone along with the first slide that could
                 // replace it.
                 ASSERT_TRUE(st.presentation.updateGroup(groupA, [](SlideGroup& g) { g.slides.clear(); })
                                     .has_value());
             }},
            {"no operator position",
             [](LiveState& st) {
                 st.operatorPosition.reset();
             }},
            {"on a song slide",
             [this](LiveState& st) {
                 st.operatorPosition = s.id;
             }},
            {"on a text slide",
             [this](LiveState& st) {
                 st.operatorPosition = t.id;
             }},
            {"on a marked text slide",
             [this](LiveState& st) {
                 // W1 is marked as supporting and has a chip in the map, but standing on it is not
                 // enough: the slide in view has to be scripture itself.
                 st.operatorPosition = w1.id;
             }},
            {"on a repeated copy of a song slide",
             [&](LiveState& st) {
                 // The copy has an identifier of its own, derived from the original slide and the
                 // repeat, so the position must be computed with repeatSlideID and cannot be
                 // `s.id`.
                 st.runOverlay.addRepeat(s.id, RepeatPlacement::section(s.id), repeatID);
                 st.operatorPosition = RunOverlay::repeatSlideID(s.id, repeatID);
             },
             true},
            {"on the credit slide after the song",
             [this](LiveState& st) {
                 // The credit slide is not stored in the presentation. It enters the run once the
                 // song has a credit and the policy asks for a separate final slide, and its
                 // identifier is derived from the song group's.
                 st.copyright.credits.songs.insert(song, SongCredit{u"Amazing Grace"_s, {}, {}, {}});
                 st.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
                 st.operatorPosition = copyrightSlideID(groupS.rawValue());
             },
             true},
            {"frozen on a song slide, looking at a text slide",
             [this](LiveState& st) {
                 // Neither the frozen audience nor the operator has scripture in view. With a
                 // verse on either side there would be a map, as the cases of
                 // ChipsMarkTheAudienceAndThePrivateOperator show.
                 st.hold = frozenOn(s);
                 st.operatorPosition = t.id;
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState changed = state;
        c.change(changed);
        // Without this check the case could pass for the wrong reason, because a position that
        // matches nothing in the run might give no map either.
        if (c.isInRun) {
            ASSERT_TRUE(changed.currentEntry().has_value());
        }
        EXPECT_EQ(changed.passageMap(), std::nullopt);
    }
}

// The operator stays on R1 in all three cases, so having a position does not make a state live;
// the phase decides.
TEST_F(PassageMapTest, OnlyTheLivePhaseIsLive)
{
    const struct
    {
        const char* name;
        LivePhase phase;
        bool isLive;
    } cases[] = {
            {"idle", LivePhase::idle(), false},
            {"counting down",
             LivePhase::countdown(countdown(0, 60, CountdownState::AtZero::HoldAtZero)),
             false},
            {"live", LivePhase::live(at(0)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState st = state;
        st.phase = c.phase;
        EXPECT_EQ(st.isLive(), c.isLive);
    }
}

// The return point is where the operator would go back to, so it disappears while the operator is
// on the anchor, even on a slide other than the remembered one.
TEST_F(PassageMapTest, ReturnPointIsGoneOnlyWhileOnTheAnchor)
{
    // The columns after the name are the operator's position, the remembered anchor slide and the
    // expected return point. R2 is not marked as supporting, but it is scripture, so the map
    // exists and keeps the return point. With nothing remembered, the anchor's first slide A1
    // takes its place.
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> position;
        std::optional<ModelID<Slide>> remembered;
        std::optional<ModelID<Slide>> returnPoint;
    } cases[] = {
            {"on the anchor's first slide", a1.id, a2.id, std::nullopt},
            {"on the remembered anchor slide", a2.id, a2.id, std::nullopt},
            {"on a supporting group", r1.id, a2.id, a2.id},
            {"on a supporting loose slide", l.id, a2.id, a2.id},
            {"on an unmarked verse outside the anchor", r2.id, a2.id, a2.id},
            {"never stood on the anchor", r1.id, std::nullopt, a1.id},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState st = state;
        st.operatorPosition = c.position;
        st.anchor.returnPointID = c.remembered;
        const std::optional<PassageMap> map = st.passageMap();
        ASSERT_TRUE(map.has_value());
        EXPECT_EQ(map->returnPointID, c.returnPoint);
        for (const Verse& verse : map->anchor.verses) {
            // An empty optional never equals an identifier, so where no return point is expected
            // this demands an unset flag on all the anchor's chips.
            EXPECT_EQ(verse.isReturnPoint, c.returnPoint == verse.id) << verse.label.toStdString();
        }
        for (const Passage& passage : map->supporting) {
            for (const Verse& verse : passage.verses) {
                EXPECT_FALSE(verse.isReturnPoint) << verse.label.toStdString();
            }
        }
    }
}

// A freeze is what separates the audience from the operator. Blank, logo and clear text leave the
// audience chip on the operator's slide, even though the screens do not show that slide as it is.
// The operator chip appears when the operator stands on a mapped slide other than the one the
// audience has.
TEST_F(PassageMapTest, ChipsMarkTheAudienceAndThePrivateOperator)
{
    // A black frame holds no slide, so no chip is on audience and the operator's chip counts as
    // private.
    const LiveHold frozenBlack = LiveHold::freeze(FrozenFrame{AudienceContent::black(), at(3)});
    // `onAudience` and `operatorChip` name the chips expected to be lit, and the two booleans say
    // which rows are current as a result. With the freeze on R1 and the operator on the song
    // slide, no operator chip is expected, because the song is not marked and has no chip to
    // light.
    const struct
    {
        const char* name;
        LiveHold hold;
        std::optional<ModelID<Slide>> position;
        std::optional<ModelID<Slide>> onAudience;
        std::optional<ModelID<Slide>> operatorChip;
        bool anchorIsCurrent;
        bool romansIsCurrent;
    } cases[] = {
            {"no hold", LiveHold::none(), a3.id, a3.id, std::nullopt, true, false},
            {"blank", LiveHold::blank(), a3.id, a3.id, std::nullopt, true, false},
            {"logo", LiveHold::logo(), r3b.id, r3b.id, std::nullopt, false, true},
            {"clear text", LiveHold::clearText(), a1.id, a1.id, std::nullopt, true, false},
            {"frozen on the operator's slide", frozenOn(a2), a2.id, a2.id, std::nullopt, true, false},
            {"frozen on the anchor, operator in a supporting passage",
             frozenOn(a2),
             r3a.id,
             a2.id,
             r3a.id,
             true,
             true},
            {"frozen on a verse, operator on a song slide",
             frozenOn(r1),
             s.id,
             r1.id,
             std::nullopt,
             false,
             true},
            {"frozen on black, operator on a verse", frozenBlack, a3.id, std::nullopt, a3.id, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveState st = state;
        st.hold = c.hold;
        st.operatorPosition = c.position;
        const std::optional<PassageMap> map = st.passageMap();
        ASSERT_TRUE(map.has_value());
        // Puts the anchor in front of the supporting rows in a copy, so that one loop covers all
        // chips; the map itself stays as it was for the checks below.
        QList<Passage> passages = map->supporting;
        passages.prepend(map->anchor);
        int lit = 0;
        for (const Passage& passage : passages) {
            for (const Verse& verse : passage.verses) {
                SCOPED_TRACE(verse.label.toStdString());
                EXPECT_EQ(verse.isOnAudience, c.onAudience == verse.id);
                EXPECT_EQ(verse.isOperator, c.operatorChip == verse.id);
                // The flags add up as 0 or 1. A chip with both set would count twice.
                lit += verse.isOnAudience + verse.isOperator;
            }
        }
        // The comparisons above look only at chips that exist, so an expected slide with no chip
        // at all would slip through them. The count catches it: frozen on A2 with the operator on
        // R3a must give 2, frozen on black with the operator on A3 must give 1.
        EXPECT_EQ(lit, int(c.onAudience.has_value()) + int(c.operatorChip.has_value()));
        EXPECT_EQ(map->anchor.isCurrent(), c.anchorIsCurrent);
        EXPECT_EQ(map->supporting[0].isCurrent(), c.romansIsCurrent);
        EXPECT_FALSE(map->supporting[1].isCurrent());
    }
}

// Uses the fixture's presentation but brings the phase, position and anchor memory about by
// actions, to show that the reducer leaves them as passageMap() needs them.
TEST_F(PassageMapTest, FollowsTheShowThroughTheReducer)
{
    LiveState st = state;
    st.phase = LivePhase::idle();
    st.operatorPosition.reset();
    // Forgets the remembered A2 and the supporting marks. Otherwise the checks below would pass
    // without the actions having recorded anything.
    st.anchor = AnchorMemory{};
    EXPECT_EQ(st.passageMap(), std::nullopt);

    // The order matters: visiting A2 before R1 is what makes A2 the return point, and marking R1
    // gives it a row.
    st = st.applying(QList<LiveAction>{
            LiveAction::goLive(at(0)),
            LiveAction::goTo(a2.id),
            LiveAction::markSupporting({r1.id}),
            LiveAction::goTo(r1.id)});
    std::optional<PassageMap> map = st.passageMap();
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->returnPointID, a2.id);
    EXPECT_TRUE(map->anchor.verses[1].isReturnPoint);
    // Only R1 was marked this time, so the three other supporting rows of the fixture are absent
    // and Romans has a single chip.
    ASSERT_EQ(map->supporting.size(), 1);
    EXPECT_EQ(map->supporting[0].verses, (QList<Verse>{Verse{r1.id, u"8"_s, true, false, false}}));

    // Frozen on R1, `next` leaves the passage and goes back to A2 privately.
    st = st.applying(QList<LiveAction>{LiveAction::toggleHold(HoldKind::Freeze, at(5)), LiveAction::next()});
    ASSERT_EQ(st.operatorPosition, a2.id);
    map = st.passageMap();
    ASSERT_TRUE(map.has_value());
    // The operator is back on the anchor, so there is no return point left; A2 now carries the
    // operator flag instead.
    EXPECT_EQ(map->returnPointID, std::nullopt);
    EXPECT_EQ(map->anchor.verses[1], (Verse{a2.id, u"17"_s, false, true, false}));
    EXPECT_TRUE(map->supporting[0].verses[0].isOnAudience);
    EXPECT_TRUE(map->anchor.isCurrent());
    EXPECT_TRUE(map->supporting[0].isCurrent());

    // With the freeze gone, the audience joins the operator on A2. The chip changes from operator
    // to audience, and Romans, lit by the frozen frame alone, is no longer current.
    st.apply(LiveAction::releaseHold());
    map = st.passageMap();
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->anchor.verses[1], (Verse{a2.id, u"17"_s, true, false, false}));
    EXPECT_FALSE(map->supporting[0].isCurrent());

    st.apply(LiveAction::endLive());
    EXPECT_EQ(st.passageMap(), std::nullopt);
}

TEST_F(PassageMapTest, PassagesThatAreNotScriptureGroupsAreNamedAfterTheirSlides)
{
    // A marked song slide: one slide gives its short reference, which for a song slide
    // is its section label; an anchor without a passage reference keeps its book alone.
    LiveState st = state;
    // Replaces the fixture's marks, so the song group gives the only supporting row. The operator
    // stays on R1, which is still scripture, so there is a map to look at.
    st.anchor.supportingSlideIDs = {s.id};
    ASSERT_TRUE(st.presentation
                        .updateGroup(
                                groupA,
                                [](SlideGroup& g) {
                                    // Only the kind changes; the group is still the anchor and
                                    // keeps A1 to A3.
                                    g.kind = SlideGroup::Kind::scripture(
                                            ScripturePassage{TranslationID(u"NIV"), {}});
                                })
                        .has_value());
    const std::optional<PassageMap> map = st.passageMap();
    ASSERT_TRUE(map.has_value());
    // Both titles are built from the passage's spans. With none they are empty, although the
    // slides still hold John 3:16 to 18, while the translation is still read from the passage.
    EXPECT_EQ(map->anchor.title, u""_s);
    EXPECT_EQ(map->anchor.shortTitle, u""_s);
    EXPECT_EQ(map->anchor.translation, TranslationID(u"NIV"));
    ASSERT_EQ(map->supporting.size(), 1);
    const Passage expected{
            SupportingPassageID::group(groupS),
            u"Verse 1"_s,
            u"Verse 1"_s,
            std::nullopt,
            {chip(s, u"Verse 1"_s)}};
    EXPECT_EQ(map->supporting.constFirst(), expected);
}

// The lit chip stands last in one case and first in another, so a check that looked at one end of
// the list would fail.
TEST(PassageMapValue, CurrentOnlyWithAChipOnAudienceOrUnderTheOperator)
{
    const auto verse = [](bool onAudience, bool isOperator, bool isReturnPoint) {
        return Verse{ModelID<Slide>::generate(), u"1"_s, onAudience, isOperator, isReturnPoint};
    };
    const struct
    {
        const char* name;
        QList<Verse> verses;
        bool isCurrent;
    } cases[] = {
            {"no chips", {}, false},
            {"only a return point", {verse(false, false, true)}, false},
            {"audience on the last chip", {verse(false, false, false), verse(true, false, false)}, true},
            {"operator on the first chip", {verse(false, true, false), verse(false, false, false)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other fields keep their defaults, so the result rests on the chips alone.
        Passage passage;
        passage.verses = c.verses;
        EXPECT_EQ(passage.isCurrent(), c.isCurrent);
    }
}

// Each case changes one thing in a copy of `base` and expects the copy to differ in both equality
// and hash. A hash does not have to differ for unequal values in general; the check is there to
// notice a field that the hash leaves out.
TEST(PassageMapValue, EveryFieldCountsForEqualityAndHash)
{
    PassageMap base;
    base.anchor.id = SupportingPassageID::group(ModelID<SlideGroup>::generate());
    base.anchor.title = u"John 3:16"_s;
    // The chip starts as a return point, so its case below switches the flag off, whereas the
    // audience and operator cases switch theirs on.
    base.anchor.verses = {Verse{ModelID<Slide>::generate(), u"16"_s, false, false, true}};
    base.supporting = {
            Passage{SupportingPassageID::slide(ModelID<Slide>::generate()), u"x"_s, u"x"_s, {}, {}}};

    const struct
    {
        const char* name;
        std::function<void(PassageMap&)> change;
    } cases[] = {
            {"return point",
             [](PassageMap& m) {
                 m.returnPointID = m.anchor.verses[0].id;
             }},
            {"passage id",
             [](PassageMap& m) {
                 m.anchor.id = SupportingPassageID::slide(m.anchor.verses[0].id);
             }},
            {"title",
             [](PassageMap& m) {
                 m.anchor.title = u"John 3:17"_s;
             }},
            {"short title",
             [](PassageMap& m) {
                 m.anchor.shortTitle = u"John 3"_s;
             }},
            {"translation",
             [](PassageMap& m) {
                 m.anchor.translation = TranslationID(u"");
             }},
            {"chip label",
             [](PassageMap& m) {
                 m.anchor.verses[0].label = u"16a"_s;
             }},
            {"chip on audience",
             [](PassageMap& m) {
                 m.anchor.verses[0].isOnAudience = true;
             }},
            {"chip under operator",
             [](PassageMap& m) {
                 m.anchor.verses[0].isOperator = true;
             }},
            {"chip return point",
             [](PassageMap& m) {
                 m.anchor.verses[0].isReturnPoint = false;
             }},
            {"chip moved to a supporting passage",
             [](PassageMap& m) {
                 // The chip itself stays the same and only changes rows, so a comparison or hash
                 // that ran over all chips without regard to their passage would miss it.
                 m.supporting[0].verses.append(m.anchor.verses.takeFirst());
             }},
            {"supporting passage dropped",
             [](PassageMap& m) {
                 m.supporting.clear();
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PassageMap changed = base;
        c.change(changed);
        EXPECT_NE(changed, base);
        EXPECT_NE(qHash(changed), qHash(base));
    }
}

} // namespace
} // namespace qm
