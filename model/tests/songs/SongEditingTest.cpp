/*
 * Checks the editing operations of a song: adding, removing and moving sections, and managing
 * arrangements, which are ordered lists of section identifiers. Sections and arrangements are
 * edited separately, so the tests look at both sides after a change to see what follows along and
 * what stays put. Unknown identifiers and out-of-range source indexes must leave the song equal to
 * a copy taken before, while target positions are clamped.
 */
#include "model/songs/Song.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Label = SectionLabel::Kind;
using SectionID = ModelID<SongSection>;

// Each call generates a new identifier, so sections with equal lyrics are still different
// sections. The label is the same throughout, which makes display numbers depend on song order
// alone.
SongSection section(const char16_t* lyrics)
{
    return SongSection{SectionID::generate(), Label::Verse, std::nullopt, QString::fromUtf16(lyrics)};
}

// Passing no arrangements makes the Song constructor supply one that lists the given sections in
// order. The tests below rely on it as arrangements[0].
Song songOf(const QList<SongSection>& sections)
{
    return Song(
            ModelID<Song>::generate(),
            u"Hymn"_s,
            {},
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::nullopt,
            sections,
            {},
            false,
            std::nullopt);
}

// Expresses the section order as lyrics, so expected orders can be written as letters instead of
// generated identifiers.
QStringList lyricsOf(const Song& song)
{
    QStringList result;
    for (const SongSection& s : song.sections) {
        result.append(s.lyrics);
    }
    return result;
}

TEST(SongEditing, AppendSectionExtendsOnlyTheFirstArrangement)
{
    const SongSection a = section(u"A");
    const SongSection b = section(u"B");
    Song song = songOf({a});
    const auto second = song.addArrangement(u"Second"_s);
    // A new arrangement starts empty. Giving it one entry lets the test tell "left alone" apart
    // from "emptied" once b has been appended to the song.
    song.updateArrangement(second, [&](SongArrangement& arr) { arr.append(a.id); });

    song.appendSection(b);
    EXPECT_EQ(lyricsOf(song), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(song.arrangements[0].sectionIDs, (QList<SectionID>{a.id, b.id}));
    EXPECT_EQ(song.arrangements[1].sectionIDs, QList<SectionID>{a.id});

    // Without arrangements the song gets its default one, the new section last.
    Song bare = songOf({a});
    bare.arrangements.clear();
    bare.appendSection(b);
    ASSERT_EQ(bare.arrangements.size(), 1);
    EXPECT_EQ(bare.arrangements[0].name, u"Default");
    // b must appear once: the default arrangement already covers the whole song, so the new
    // section may not be added to it a second time.
    EXPECT_EQ(bare.arrangements[0].sectionIDs, (QList<SectionID>{a.id, b.id}));
}

TEST(SongEditing, RemoveSectionClearsEveryEntry)
{
    const SongSection a = section(u"A");
    const SongSection b = section(u"B");
    Song song = songOf({a, b});
    // The first arrangement starts as {a, b} and becomes {a, b, a, a}. Removing a has to drop all
    // three entries, not just the first one found.
    song.updateArrangement(song.arrangements[0].id, [&](SongArrangement& arr) {
        arr.append(a.id);
        arr.append(a.id);
    });
    const auto onlyA = song.addArrangement(u"Only A"_s);
    song.updateArrangement(onlyA, [&](SongArrangement& arr) { arr.append(a.id); });

    song.removeSection(a.id);
    EXPECT_EQ(lyricsOf(song), QStringList{u"B"_s});
    EXPECT_EQ(song.arrangements[0].sectionIDs, QList<SectionID>{b.id});
    // An arrangement that loses its last entry stays in the song as an empty one.
    ASSERT_EQ(song.arrangements.size(), 2);
    EXPECT_TRUE(song.arrangements[1].sectionIDs.isEmpty());

    const Song before = song;
    song.removeSection(SectionID::generate());
    EXPECT_EQ(song, before);
}

TEST(SongEditing, MoveSectionClampsAndLeavesArrangements)
{
    const SongSection a = section(u"A");
    const SongSection b = section(u"B");
    const SongSection c = section(u"C");
    // The target is the index the section has after the move: a moved to 1 in A, B, C gives B, A,
    // C. Targets outside the range are clamped, so 99 acts as 2 and -5 as 0. The smallest
    // qsizetype is included because arithmetic on it before clamping could overflow.
    const struct
    {
        const char* name;
        SectionID moved;
        qsizetype to;
        QStringList order;
    } cases[] = {
            {"first to 2", a.id, 2, {u"B"_s, u"C"_s, u"A"_s}},
            {"first to 1", a.id, 1, {u"B"_s, u"A"_s, u"C"_s}},
            {"last to 0", c.id, 0, {u"C"_s, u"A"_s, u"B"_s}},
            {"beyond the end", a.id, 99, {u"B"_s, u"C"_s, u"A"_s}},
            {"negative", c.id, -5, {u"C"_s, u"A"_s, u"B"_s}},
            {"in place", b.id, 1, {u"A"_s, u"B"_s, u"C"_s}},
            {"extreme target", b.id, std::numeric_limits<qsizetype>::min(), {u"B"_s, u"A"_s, u"C"_s}},
            {"not in the song", SectionID::generate(), 0, {u"A"_s, u"B"_s, u"C"_s}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        Song song = songOf({a, b, c});
        // Kept for comparison, because moving a section changes the song order only and must not
        // reorder what an arrangement plays.
        const QList<SongArrangement> arrangements = song.arrangements;
        song.moveSection(t.moved, t.to);
        EXPECT_EQ(lyricsOf(song), t.order);
        EXPECT_EQ(song.arrangements, arrangements);
    }

    // Numbers follow the song order.
    Song song = songOf({a, b, c});
    song.moveSection(c.id, 0);
    EXPECT_EQ(song.displayLabel(c.id), u"Verse 1");
    EXPECT_EQ(song.displayLabel(a.id), u"Verse 2");
}

TEST(SongEditing, ArrangementsAddRenameAndRemove)
{
    Song song = songOf({section(u"A")});
    const auto first = song.arrangements[0].id;
    // A null name is accepted and compares equal to an empty one.
    const auto blank = song.addArrangement(QString());
    // Names are neither trimmed nor required to be unique. The identifier is what tells the two
    // arrangements apart.
    const auto twin1 = song.addArrangement(u" Same "_s);
    const auto twin2 = song.addArrangement(u" Same "_s);
    ASSERT_EQ(song.arrangements.size(), 4);
    EXPECT_EQ(song.arrangements[1].name, u"");
    EXPECT_EQ(song.arrangements[2].name, u" Same ");
    EXPECT_EQ(song.arrangements[3].name, u" Same ");
    EXPECT_NE(twin1, twin2);
    EXPECT_TRUE(song.arrangements[3].sectionIDs.isEmpty());

    song.renameArrangement(blank, u"Evening"_s);
    EXPECT_EQ(song.arrangement(blank)->name, u"Evening");
    const Song beforeRename = song;
    song.renameArrangement(ModelID<SongArrangement>::generate(), u"x"_s);
    EXPECT_EQ(song, beforeRename);

    // The first arrangement is protected because it serves as the song's default. An unknown
    // identifier gives false as well.
    EXPECT_FALSE(song.canRemoveArrangement(first));
    EXPECT_FALSE(song.canRemoveArrangement(ModelID<SongArrangement>::generate()));
    EXPECT_TRUE(song.canRemoveArrangement(twin1));

    // removeArrangement has to apply the same rule as canRemoveArrangement by itself: both refused
    // calls change nothing, even though the caller skipped the check.
    const Song beforeRemove = song;
    song.removeArrangement(first);
    song.removeArrangement(ModelID<SongArrangement>::generate());
    EXPECT_EQ(song, beforeRemove);

    song.removeArrangement(twin1);
    ASSERT_EQ(song.arrangements.size(), 3);
    EXPECT_EQ(song.arrangements[2].id, twin2);

    // An arrangement listed twice under one identifier goes entirely.
    song.arrangements.append(song.arrangements[1]);
    // The list is now first, blank, twin2, blank. Both blank entries go, leaving two.
    song.removeArrangement(blank);
    EXPECT_EQ(song.arrangements.size(), 2);
    EXPECT_EQ(song.arrangements[0].id, first);

    Song none = songOf({});
    none.arrangements.clear();
    EXPECT_FALSE(none.canRemoveArrangement(first));
}

TEST(SongEditing, ArrangementEntries)
{
    // The songs in this test have no sections. Arrangement entries are plain identifiers here, and
    // the edits do not check them against the song.
    const SectionID a = SectionID::generate();
    const SectionID b = SectionID::generate();
    const SectionID c = SectionID::generate();
    // Each change starts from {a, b, c}. A move target is clamped, so move(0, 10) gives {b, c, a}
    // and move(1, -3) gives {b, a, c}. A bad source index is not clamped but ignored, since
    // clamping it would move or remove an entry the caller did not name.
    const struct
    {
        const char* name;
        std::function<void(SongArrangement&)> change;
        QList<SectionID> entries;
    } cases[] = {
            {"append repeats", [&](SongArrangement& arr) { arr.append(a); }, {a, b, c, a}},
            {"remove middle", [](SongArrangement& arr) { arr.remove(1); }, {a, c}},
            {"remove -1", [](SongArrangement& arr) { arr.remove(-1); }, {a, b, c}},
            {"remove at count", [](SongArrangement& arr) { arr.remove(3); }, {a, b, c}},
            {"move 0 to 10", [](SongArrangement& arr) { arr.move(0, 10); }, {b, c, a}},
            {"move 2 to 0", [](SongArrangement& arr) { arr.move(2, 0); }, {c, a, b}},
            {"move 0 to 1", [](SongArrangement& arr) { arr.move(0, 1); }, {b, a, c}},
            {"move to negative", [](SongArrangement& arr) { arr.move(1, -3); }, {b, a, c}},
            {"move from -1", [](SongArrangement& arr) { arr.move(-1, 0); }, {a, b, c}},
            {"move from count", [](SongArrangement& arr) { arr.move(3, 0); }, {a, b, c}},
            {"move from huge",
             [](SongArrangement& arr) { arr.move(std::numeric_limits<qsizetype>::max(), 0); },
             {a, b, c}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        Song song = songOf({});
        const auto id = song.addArrangement(u"Mine"_s);
        song.updateArrangement(id, [&](SongArrangement& arr) { arr.sectionIDs = {a, b, c}; });
        song.updateArrangement(id, t.change);
        EXPECT_EQ(song.arrangement(id)->sectionIDs, t.entries);
        // The song's own default arrangement is still empty, so the update reached only the
        // arrangement with the given identifier.
        EXPECT_TRUE(song.arrangements[0].sectionIDs.isEmpty());
    }

    Song song = songOf({});
    const Song before = song;
    song.updateArrangement(ModelID<SongArrangement>::generate(), [&](SongArrangement& arr) {
        arr.append(a);
    });
    EXPECT_EQ(song, before);
}

} // namespace
} // namespace qm
