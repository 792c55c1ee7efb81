/*
 * Checks the map of a song's sections that LiveState::songMap builds from the run order around the
 * operator position. The fixture holds one worked example with a skipped section and a repeat.
 * Tests adjust its overlay, credits or nodes, call mapAt to set the position and build the map,
 * and compare the result as short strings made by describe. Those strings depend on names
 * registered for slides and repeats, so a test that adds a slide or repeat registers its name
 * first if it is to be printed. Run number labels and section identifiers are checked on the same
 * example.
 */
#include "model/livestate/SongMap.h"

#include "model/credits/CopyrightCreditSlide.h"
#include "model/credits/SongCredit.h"
#include "model/livestate/LiveState.h"
#include "model/livestate/SongMapSection.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::songGroup;
using livestatetest::stateOf;
using livestatetest::textSlide;

// Takes the occurrence and the label, because the tests depend on both: the occurrence tells two
// runs of the same section apart, and the label is what describe prints. Each call makes a fresh
// slide identifier, so two slides with equal arguments remain distinct.
Slide songSlide(
        const ModelID<Song>& songID,
        const ModelID<SongSection>& sectionID,
        qint64 occurrence,
        const QString& label)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::song(
            SongSlideContent::make(songID, sectionID, occurrence, label, QStringList{label + u" line"_s}));
    return slide;
}

// A top-level text slide T, then the song group G: s1 s2 (verse 1), s3 (chorus), s4
// (verse 2) and s5 (the chorus again, next occurrence), then a song group H of h1.
// Tonight s4 is skipped and a repeat R of the first chorus plays after s5, so the run
// order is T s1 s2 -s4 s5 c3 h1, where c3 is R's copy of s3.
class SongMapTest : public ::testing::Test
{
protected:
    SongMapTest()
    {
        t = named(u"T"_s, textSlide(u"Welcome"_s));
        // s1 and s2 share section and occurrence and so form one section of two slides. s3 and s5
        // share the section but have occurrences 0 and 1, which keeps them apart.
        s1 = named(u"s1"_s, songSlide(grace, verse1, 0, u"Verse 1"_s));
        s2 = named(u"s2"_s, songSlide(grace, verse1, 0, u"Verse 1"_s));
        s3 = named(u"s3"_s, songSlide(grace, chorus, 0, u"Chorus"_s));
        s4 = named(u"s4"_s, songSlide(grace, verse2, 0, u"Verse 2"_s));
        s5 = named(u"s5"_s, songSlide(grace, chorus, 1, u"Chorus"_s));
        h1 = named(u"h1"_s, songSlide(praise, ModelID<SongSection>::generate(), 0, u"Refrain"_s));
        // The group receives copies of the slides. Later changes to the presentation must go
        // through state, and the members s1 to s5 then serve mainly for their identifiers.
        SlideGroup g = songGroup(grace, {s1, s2, s3, s4, s5});
        g.name = u"Amazing Grace"_s;
        groupG = g.id;
        SlideGroup h = songGroup(praise, {h1});
        groupH = h.id;
        state = stateOf(presentationOf({node(t), node(g), node(h)}));
        state.runOverlay.skippedSlideIDs.insert(s4.id);
        state.runOverlay.addRepeat(s3.id, RepeatPlacement::section(s5.id), r);
        // The copy's identifier follows from the copied slide and the repeat alone. The tests can
        // therefore compute it without searching the run order, and it stays the same if the same
        // repeat is placed elsewhere.
        c3 = RunOverlay::repeatSlideID(s3.id, r);
        nameID(c3, u"c3"_s);
        nameRepeat(r, u"R"_s);
    }

    void nameID(const ModelID<Slide>& id, const QString& name) { m_names.insert(id, name); }
    void nameRepeat(const ModelID<SectionRepeat>& id, const QString& name) { m_repeatNames.insert(id, name); }

    // Registers the name under the slide's identifier and hands the slide back, so that naming
    // fits into the assignment that creates it.
    Slide named(const QString& name, Slide slide)
    {
        m_names.insert(slide.id, name);
        return slide;
    }

    // An identifier without a name reads as "?", so an unexpected slide shows up in the compared
    // text instead of vanishing from it.
    QString nameOf(const ModelID<Slide>& id) const { return m_names.value(id, u"?"_s); }

    // "R:Chorus#0 c3 current": the repeat's name for a repeat, the label and the run's
    // occurrence, the slides, then the flags that are set.
    QString describe(const SongMapSection& section) const
    {
        QString text;
        if (const std::optional<ModelID<SectionRepeat>> repeat = section.repeatID()) {
            text += m_repeatNames.value(*repeat, u"?"_s) + u":"_s;
        }
        // The number is the occurrence of the run, not the position in the map. A repeat prints
        // the occurrence it copies, so R shows "Chorus#0" although it plays after "Chorus#1".
        text += section.label + u"#"_s + QString::number(section.section.occurrence);
        for (const ModelID<Slide>& id : section.slideIDs) {
            text += u" "_s + nameOf(id);
        }
        // The flags are independent and keep this fixed order. A skipped section can also be
        // current or played, as in "Verse 2#0 s4 skipped played".
        if (section.isSkipped) {
            text += u" skipped"_s;
        }
        if (section.isCurrent) {
            text += u" current"_s;
        }
        if (section.isPlayed) {
            text += u" played"_s;
        }
        return text;
    }

    // An absent map and a map without sections both give an empty list. Tests that need to tell
    // them apart check the optional itself.
    QStringList describe(const std::optional<SongMap>& map) const
    {
        QStringList sections;
        if (map) {
            for (const SongMapSection& section : map->sections) {
                sections.append(describe(section));
            }
        }
        return sections;
    }

    // Leaves the position in the fixture's state, where it stays until the next call. Passing
    // nullopt clears it, which makes songMap fall back to the first shown entry.
    std::optional<SongMap> mapAt(const std::optional<ModelID<Slide>>& position)
    {
        state.operatorPosition = position;
        return state.songMap();
    }

    // These initialisers run before the constructor's body, so the identifiers are ready when the
    // body builds slides from them.
    ModelID<Song> grace = ModelID<Song>::generate();
    ModelID<Song> praise = ModelID<Song>::generate();
    ModelID<SongSection> verse1 = ModelID<SongSection>::generate();
    ModelID<SongSection> chorus = ModelID<SongSection>::generate();
    ModelID<SongSection> verse2 = ModelID<SongSection>::generate();
    ModelID<SectionRepeat> r = ModelID<SectionRepeat>::generate();
    Slide t;
    Slide s1;
    Slide s2;
    Slide s3;
    Slide s4;
    Slide s5;
    Slide h1;
    ModelID<Slide> c3;
    ModelID<SlideGroup> groupG;
    ModelID<SlideGroup> groupH;
    LiveState state;

private:
    QHash<ModelID<Slide>, QString> m_names;
    QHash<ModelID<SectionRepeat>, QString> m_repeatNames;
};

TEST_F(SongMapTest, WorkedExampleMapsTheSongInRunOrder)
{
    // Sections before the current one in run order are played, and those after it are neither. On
    // s5, the first three sections are played, the skipped verse 2 among them, and R is still to
    // come. On s2 the whole of verse 1 is current, because the flag belongs to the section and not
    // to a single slide.
    const struct
    {
        const char* name;
        ModelID<Slide> position;
        QStringList sections;
    } cases[] = {
            {"on the repeat's copy",
             c3,
             {u"Verse 1#0 s1 s2 played"_s,
              u"Chorus#0 s3 played"_s,
              u"Verse 2#0 s4 skipped played"_s,
              u"Chorus#1 s5 played"_s,
              u"R:Chorus#0 c3 current"_s}},
            {"on the second slide of verse 1",
             s2.id,
             {u"Verse 1#0 s1 s2 current"_s,
              u"Chorus#0 s3"_s,
              u"Verse 2#0 s4 skipped"_s,
              u"Chorus#1 s5"_s,
              u"R:Chorus#0 c3"_s}},
            {"on the skipped verse",
             s4.id,
             {u"Verse 1#0 s1 s2 played"_s,
              u"Chorus#0 s3 played"_s,
              u"Verse 2#0 s4 skipped current"_s,
              u"Chorus#1 s5"_s,
              u"R:Chorus#0 c3"_s}},
            {"on the second chorus",
             s5.id,
             {u"Verse 1#0 s1 s2 played"_s,
              u"Chorus#0 s3 played"_s,
              u"Verse 2#0 s4 skipped played"_s,
              u"Chorus#1 s5 current"_s,
              u"R:Chorus#0 c3"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(mapAt(c.position)), c.sections);
    }
}

TEST_F(SongMapTest, MapCarriesTheGroupAndTheRepeatCommandsTargets)
{
    const std::optional<SongMap> map = mapAt(c3);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->groupID, groupG);
    EXPECT_EQ(map->title, u"Amazing Grace"_s);
    EXPECT_EQ(map->song, (SongReference{grace, std::nullopt}));
    ASSERT_EQ(map->sections.size(), 5);

    const SongMapSection& verse = map->sections.at(0);
    EXPECT_EQ(verse.id, SongMapSection::ID::section(SongSectionKey{groupG, verse1, 0}));
    EXPECT_EQ(verse.section, (SongSectionKey{groupG, verse1, 0}));
    // A section is addressed by its first slide, so verse 1, which holds s1 and s2, gives s1 as
    // the place to put a repeat after.
    EXPECT_EQ(verse.placement(), RepeatPlacement::section(s1.id));
    EXPECT_EQ(verse.repeatID(), std::nullopt);

    // The repeat is a section of its own but names the run it repeats.
    const SongMapSection& repeat = map->sections.at(4);
    EXPECT_EQ(repeat.id, SongMapSection::ID::repeat(r));
    // The key is that of s3's run, with occurrence 0, so commands on the repeat can find what it
    // copies. Its id and placement use r instead and so differ from those of the section at index
    // 1.
    EXPECT_EQ(repeat.section, (SongSectionKey{groupG, chorus, 0}));
    EXPECT_EQ(repeat.placement(), RepeatPlacement::repeat(r));
    EXPECT_EQ(repeat.repeatID(), r);

    EXPECT_EQ(map->currentSection(), repeat);
    // From the original chorus the current section is the one at index 1, not the repeat at index
    // 4 that shares its key.
    EXPECT_EQ(mapAt(s3.id)->currentSection(), mapAt(s3.id)->sections.at(1));
}

TEST_F(SongMapTest, NoMapOutsideASongsRuns)
{
    const auto credited = [this] {
        state.copyright.credits.songs.insert(
                grace,
                SongCredit{u"Amazing Grace"_s, {u"John Newton"_s}, {}, {}});
        state.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    };
    // The credit slide's identifier is derived from the song group's identifier, so it can be
    // computed before the case switches the credits on.
    const ModelID<Slide> credit = copyrightSlideID(groupG.rawValue());
    // Declared ahead of the table because one case captures it by reference and uses it when its
    // setUp runs in the loop.
    const Slide loose = textSlide(u"x"_s);
    const struct
    {
        const char* name;
        std::function<void()> setUp;
        std::optional<ModelID<Slide>> position;
    } cases[] = {
            {"on a top-level slide", [] {}, t.id},
            {"no position and a top-level slide shown first", [] {}, std::nullopt},
            {"on a copy of a repeat since removed", [this] { state.runOverlay.repeats.clear(); }, c3},
            {"on an identifier of no slide", [] {}, ModelID<Slide>::generate()},
            {"on a credit slide", credited, credit},
            {"no position and every entry skipped",
             [this] {
                 // Clearing the repeats matters here. Skipping s3 does not skip its copy c3, which
                 // would remain as the first shown entry and lead to a map.
                 state.runOverlay.skippedSlideIDs = {t.id, s1.id, s2.id, s3.id, s4.id, s5.id, h1.id};
                 state.runOverlay.repeats.clear();
             },
             std::nullopt},
            {"an empty presentation", [this] { state.presentation.nodes.clear(); }, std::nullopt},
            {"in a group without song slides",
             [this, &loose] { state.presentation.nodes.append(node(livestatetest::groupOf({loose}))); },
             loose.id},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both setUp and mapAt write to the fixture's state. Restoring the saved copy lets each
        // case start from the worked example.
        const LiveState before = state;
        c.setUp();
        EXPECT_EQ(mapAt(c.position), std::nullopt);
        state = before;
    }
}

TEST_F(SongMapTest, CreditSlidesNeitherJoinNorSplitSections)
{
    state.copyright.credits.songs.insert(grace, SongCredit{u"Amazing Grace"_s, {u"John Newton"_s}, {}, {}});
    state.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    const ModelID<Slide> credit = copyrightSlideID(groupG.rawValue());
    // These two checks make sure that the credit slide really is in the run order, next to the
    // last section. Without them the comparison below could pass with no credit present.
    ASSERT_TRUE(state.isCopyrightSlide(credit));
    ASSERT_EQ(state.runOrder().at(7).slide.id, credit); // after c3, before h1

    EXPECT_EQ(
            describe(mapAt(c3)),
            (QStringList{
                    u"Verse 1#0 s1 s2 played"_s,
                    u"Chorus#0 s3 played"_s,
                    u"Verse 2#0 s4 skipped played"_s,
                    u"Chorus#1 s5 played"_s,
                    u"R:Chorus#0 c3 current"_s}));
}

TEST_F(SongMapTest, WithoutRepeatsTheSongsOwnRunsAreMapped)
{
    state.runOverlay.repeats.clear();
    // A credit with only a title is enough to produce the credit slide, which the assertion below
    // confirms.
    state.copyright.credits.songs.insert(grace, SongCredit{u"Amazing Grace"_s, {}, {}, {}});
    state.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    ASSERT_TRUE(state.isCopyrightSlide(copyrightSlideID(groupG.rawValue())));
    EXPECT_EQ(
            describe(mapAt(s5.id)),
            (QStringList{
                    u"Verse 1#0 s1 s2 played"_s,
                    u"Chorus#0 s3 played"_s,
                    u"Verse 2#0 s4 skipped played"_s,
                    u"Chorus#1 s5 current"_s}));
    // T is 1 and s1 to s3 are 2 to 4. The skipped s4 still takes 5, so s5 is 6.
    EXPECT_EQ(state.runNumberLabel(s5.id), u"6"_s);
    EXPECT_EQ(state.runNumberLabel(c3), std::nullopt);
}

TEST_F(SongMapTest, WithoutAPositionTheFirstShownEntryCounts)
{
    // With T skipped, s1 is the first shown entry, so verse 1 counts as current although no
    // position is set.
    state.runOverlay.skippedSlideIDs.insert(t.id);
    const std::optional<SongMap> map = mapAt(std::nullopt);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->groupID, groupG);
    EXPECT_EQ(describe(map->sections.at(0)), u"Verse 1#0 s1 s2 current"_s);

    // The first shown entry may be a repeated copy: the map of the copied slide's group.
    state.runOverlay.skippedSlideIDs = {t.id, s1.id, s2.id, s3.id, s4.id, s5.id};
    // The five slides of G are skipped, but c3 has an identifier of its own that is not in the
    // set. It comes before h1 in the run order, so it is the first entry shown.
    EXPECT_EQ(describe(mapAt(std::nullopt)).last(), u"R:Chorus#0 c3 current"_s);
}

TEST_F(SongMapTest, ASlideWithoutSongContentInTheGroupMakesNothingCurrent)
{
    const Slide notes = named(u"x"_s, textSlide(u"Notes"_s));
    // Node 1 is G, between T at 0 and H at 2. std::get throws if that node is not a group, so a
    // change in the fixture's layout does not go unnoticed.
    std::get<SlideGroup>(state.presentation.nodes[1].value).slides.append(notes);
    const std::optional<SongMap> map = mapAt(notes.id);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->groupID, groupG);
    // The group has song slides, so there is a map, but no section contains the notes slide. With
    // nothing current, nothing is marked as played either, although the notes come after s5.
    EXPECT_EQ(
            describe(map),
            (QStringList{
                    u"Verse 1#0 s1 s2"_s,
                    u"Chorus#0 s3"_s,
                    u"Verse 2#0 s4 skipped"_s,
                    u"Chorus#1 s5"_s,
                    u"R:Chorus#0 c3"_s}));
    EXPECT_EQ(map->currentSection(), std::nullopt);
}

TEST_F(SongMapTest, UserGroupOfSongSlidesHasNoSongReference)
{
    // A reference into the state's own node, so the two changes below reach the map.
    SlideGroup& g = std::get<SlideGroup>(state.presentation.nodes[1].value);
    g.kind = SlideGroup::Kind::user();
    g.name = u"Opening"_s;
    const std::optional<SongMap> map = mapAt(s1.id);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->title, u"Opening"_s);
    // The reference to a song depends on the kind of the group, while the sections come from the
    // content of its slides. That is why the five sections stay, the repeat included.
    EXPECT_EQ(map->song, std::nullopt);
    EXPECT_EQ(map->sections.size(), 5);
}

TEST_F(SongMapTest, SectionIsSkippedOnlyWhenEveryEntryIs)
{
    const struct
    {
        const char* name;
        QSet<ModelID<Slide>> skipped;
        QString verse;
    } cases[] = {
            {"one of two skipped", {s1.id}, u"Verse 1#0 s1 s2 current"_s},
            {"both skipped", {s1.id, s2.id}, u"Verse 1#0 s1 s2 skipped current"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole set, so s4 is no longer skipped in these cases. Only the first
        // section is compared, which this does not touch.
        state.runOverlay.skippedSlideIDs = c.skipped;
        EXPECT_EQ(describe(mapAt(s1.id)).first(), c.verse);
    }
}

TEST_F(SongMapTest, NeighbouringAppearancesAndRepeatsStaySeparate)
{
    // Two runs of the chorus one after the other, and a second repeat R2 of the chorus
    // played right after R: four sections, the labels repeated.
    SlideGroup& g = std::get<SlideGroup>(state.presentation.nodes[1].value);
    // The later index goes first so that it still means s4. From s1 s2 s3 s4 s5 this leaves s1 s2
    // s3 s5, and two removals at the front leave s3 s5.
    g.slides.removeAt(3); // s4
    g.slides.removeAt(0); // s1
    g.slides.removeAt(0); // s2: the group is now s3 s5
    const auto r2 = ModelID<SectionRepeat>::generate();
    nameRepeat(r2, u"R2"_s);
    // Both repeats copy s3, so they share a key and a label. Only the repeat identifier separates
    // them, in the sections as well as in the identifiers of their copies.
    state.runOverlay.addRepeat(s3.id, RepeatPlacement::repeat(r), r2);
    const ModelID<Slide> c3Again = RunOverlay::repeatSlideID(s3.id, r2);
    nameID(c3Again, u"c3'"_s);

    EXPECT_EQ(
            describe(mapAt(c3Again)),
            (QStringList{
                    u"Chorus#0 s3 played"_s,
                    u"Chorus#1 s5 played"_s,
                    u"R:Chorus#0 c3 played"_s,
                    u"R2:Chorus#0 c3' current"_s}));
}

TEST_F(SongMapTest, RepeatPlayedInAnotherGroupsPartStillBelongsToItsSong)
{
    // R now plays after H's refrain: the walk covers the whole run order, and h1 does
    // not end the map.
    state.runOverlay.repeats.clear();
    // Uses r again, so the copy keeps the identifier c3 computed in the constructor. The run order
    // becomes T s1 s2 s4 s5 h1 c3, with s4 still skipped.
    state.runOverlay.addRepeat(s3.id, RepeatPlacement::section(h1.id), r);
    // c3 follows h1 in the run order but copies a slide of G, so it does not appear in H's map.
    EXPECT_EQ(describe(mapAt(h1.id)), QStringList{u"Refrain#0 h1 current"_s});
    EXPECT_EQ(
            describe(mapAt(c3)),
            (QStringList{
                    u"Verse 1#0 s1 s2 played"_s,
                    u"Chorus#0 s3 played"_s,
                    u"Verse 2#0 s4 skipped played"_s,
                    u"Chorus#1 s5 played"_s,
                    u"R:Chorus#0 c3 current"_s}));
}

TEST_F(SongMapTest, PlacementOfASectionWithoutSlidesIsAbsent)
{
    // A song section needs a first slide to be addressed by, so with an empty list there is no
    // placement. A repeat is addressed by its own identifier and needs no slides.
    SongMapSection section;
    section.id = SongMapSection::ID::section(SongSectionKey{groupG, chorus, 0});
    EXPECT_EQ(section.placement(), std::nullopt);
    section.id = SongMapSection::ID::repeat(r);
    EXPECT_EQ(section.placement(), RepeatPlacement::repeat(r));
}

TEST_F(SongMapTest, SectionIdentifiersDifferByCaseAndValue)
{
    const SongSectionKey key{groupG, chorus, 0};
    const SongMapSection::ID section = SongMapSection::ID::section(key);
    EXPECT_EQ(section, SongMapSection::ID::section(key));
    // Equal identifiers must hash alike, or lookups in a QHash or QSet would miss them.
    EXPECT_EQ(qHash(section), qHash(SongMapSection::ID::section(key)));
    EXPECT_NE(section, SongMapSection::ID::section(SongSectionKey{groupG, chorus, 1}));
    // The same UUID under both cases.
    const SongMapSection::ID repeat = SongMapSection::ID::repeat(ModelID<SectionRepeat>(groupG.rawValue()));
    // The kind of identifier is part of the comparison, so a section and a repeat do not match
    // merely because they carry the same UUID.
    EXPECT_NE(SongMapSection::ID::section(SongSectionKey{groupG, {}, 0}), repeat);
}

TEST_F(SongMapTest, RunNumberLabels)
{
    state.copyright.credits.songs.insert(grace, SongCredit{u"Amazing Grace"_s, {}, {}, {}});
    state.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    const ModelID<Slide> credit = copyrightSlideID(groupG.rawValue());
    ASSERT_TRUE(state.isCopyrightSlide(credit));
    // Numbers count the presentation's own slides: T is 1, s1 to s5 are 2 to 6 with the skipped s4
    // at 5, and h1 is 7. Neither c3 nor the credit slide takes a number, or h1 would come out
    // higher. A copy shows the number of the slide it repeats with an "r", so c3 reads "4r" after
    // s3.
    const struct
    {
        const char* name;
        ModelID<Slide> slide;
        std::optional<QString> label;
    } cases[] = {
            {"a top-level slide", t.id, u"1"_s},
            {"a grouped slide", s1.id, u"2"_s},
            {"a skipped slide", s4.id, u"5"_s},
            {"a slide of the next group", h1.id, u"7"_s},
            {"a repeated copy", c3, u"4r"_s},
            {"a credit slide", credit, std::nullopt},
            {"no slide and no entry", ModelID<Slide>::generate(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(state.runNumberLabel(c.slide), c.label);
    }

    // Once the copied slide leaves the presentation its copies leave the run order.
    std::get<SlideGroup>(state.presentation.nodes[1].value).slides.removeAt(2);
    // Index 2 of the group was s3. The repeat R is still in the overlay, but it has no slide left
    // to copy, so c3 has no entry and no label.
    EXPECT_EQ(state.runNumberLabel(c3), std::nullopt);
}

} // namespace
} // namespace qm
