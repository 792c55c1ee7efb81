/*
 * Checks how a song becomes slides. The lyrics of a section are cut into pages, an order of
 * section identifiers turns those pages into slides, and a group wraps the slides with a name, a
 * theme and a reference back to the song. The order comes from a given arrangement, from the
 * song's default or directly from the caller. Tests read the song data back through the content of
 * each slide, and they expect new identifiers from every build.
 */
#include "model/songslides/SongSlideBuilder.h"

#include "model/content/SongSlideContent.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Label = SectionLabel::Kind;

// No number override is set, so the labels seen on slides come from the section's position in the
// song.
SongSection section(SectionLabel label, QString lyrics)
{
    return SongSection{ModelID<SongSection>::generate(), std::move(label), std::nullopt, std::move(lyrics)};
}

// Leaving the arrangements out gives the song one default arrangement over all its sections, which
// the group tests use when they pass none.
Song song(QList<SongSection> sections, QList<SongArrangement> arrangements = {})
{
    return Song(
            ModelID<Song>::generate(),
            u"Be Still My Soul"_s,
            {u"Katharina von Schlegel"_s},
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::move(sections),
            std::move(arrangements),
            false,
            std::nullopt);
}

// "l1" .. "lN", one per line.
QString numberedLines(int from, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines.append(u"l%1"_s.arg(from + i));
    }
    return lines.join(QLatin1Char('\n'));
}

// Content of another type records a failure and yields a shared empty content, so the caller's
// checks can continue without a null pointer. The reference normally points into the slide and is
// valid only while that slide lives.
const SongSlideContent& songContent(const Slide& slide)
{
    const auto* content = slide.content.as<SongSlideContent>();
    EXPECT_NE(content, nullptr);
    static const SongSlideContent none;
    return content ? *content : none;
}

QList<qsizetype> pageSizes(const QList<SongSlidePage>& pages)
{
    QList<qsizetype> sizes;
    for (const SongSlidePage& page : pages) {
        sizes.append(page.lines.size());
    }
    return sizes;
}

// Collected in page order beside pageSizes, so one case can compare the cuts and the run
// boundaries position by position.
QList<bool> runStarts(const QList<SongSlidePage>& pages)
{
    QList<bool> starts;
    for (const SongSlidePage& page : pages) {
        starts.append(page.startsRun);
    }
    return starts;
}

TEST(SongSlideBuilder, SlidePagesCutEachRunOnItsOwn)
{
    const QString sixThenThree = numberedLines(1, 6) + u"\n\n"_s + numberedLines(7, 3);
    // Each run is paged on its own and never shares a page with the next. Six and three lines at
    // four per slide therefore give 4, 2, 3 and not 4, 4, 1. startsRun marks the first page of a
    // later run: the very first page stays false, since no run comes before it. At two per slide
    // the six lines fill three pages, so the flag falls on the fourth.
    const struct
    {
        const char* name;
        QString lyrics;
        LyricLineCount count;
        QList<qsizetype> sizes;
        QList<bool> startsRun;
    } cases[] = {
            {"six and three lines, four per slide",
             sixThenThree,
             LyricLineCount::Four,
             {4, 2, 3},
             {false, false, true}},
            {"six and three lines, two per slide",
             sixThenThree,
             LyricLineCount::Two,
             {2, 2, 2, 2, 1},
             {false, false, false, true, false}},
            {"a run of five, two per slide",
             numberedLines(1, 5),
             LyricLineCount::Two,
             {2, 2, 1},
             {false, false, false}},
            {"exactly four lines", numberedLines(1, 4), LyricLineCount::Four, {4}, {false}},
            {"one line per run", u"a\n\nb\n\n\nc"_s, LyricLineCount::Four, {1, 1, 1}, {false, true, true}},
            {"blank and chord-only lines only", u"\n  \n[G] [D]\n\n"_s, LyricLineCount::Two, {}, {}},
            {"no lyrics", QString(), LyricLineCount::Four, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<SongSlidePage> pages =
                SongSlideBuilder::slidePages(section(Label::Verse, c.lyrics), c.count);
        EXPECT_EQ(pageSizes(pages), c.sizes);
        EXPECT_EQ(runStarts(pages), c.startsRun);
    }
}

TEST(SongSlideBuilder, SlidePagesKeepChordMarkupAndLineOrder)
{
    // The chord-only line vanishes without ending the run, so "bright" joins the first page. "the
    // [D]day" is left alone on the second, because the blank line after it keeps "new run" from
    // filling the page.
    const QList<SongSlidePage> pages = SongSlideBuilder::slidePages(
            section(Label::Verse, u"  [G]Morning has [C]come  \n[C] [D]\nbright\nthe [D]day\n\nnew run"_s),
            LyricLineCount::Two);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].lines, (QStringList{u"[G]Morning has [C]come"_s, u"bright"_s}));
    EXPECT_EQ(pages[1].lines, (QStringList{u"the [D]day"_s}));
    EXPECT_EQ(pages[2].lines, (QStringList{u"new run"_s}));
}

TEST(SongSlideBuilder, SlidesCarryTheSongContentAndNothingElse)
{
    const Song s = song({section(Label::Verse, u"[G]Morning has come\nlight"_s)});
    const QList<Slide> slides = SongSlideBuilder::slides(s, {s.sections[0].id}, LyricLineCount::Four);
    ASSERT_EQ(slides.size(), 1);
    const Slide& slide = slides[0];

    const SongSlideContent& content = songContent(slide);
    EXPECT_EQ(content.songID, s.id);
    EXPECT_EQ(content.sectionID, s.sections[0].id);
    EXPECT_EQ(content.occurrence, 0);
    // The label is the song's display label, without a number here because the song has a single
    // verse.
    EXPECT_EQ(content.sectionLabel, u"Verse");
    EXPECT_EQ(content.lines, (QStringList{u"[G]Morning has come"_s, u"light"_s}));
    // A newly built slide holds the same text as its lines and as their source, and it reports
    // itself as not edited.
    EXPECT_EQ(content.sourceLines, content.lines);
    EXPECT_FALSE(slide.isEdited());

    EXPECT_FALSE(slide.id.rawValue().isNull());
    EXPECT_EQ(slide.layout, SlideLayout::themeDefault());
    EXPECT_FALSE(slide.background.has_value());
    // Generated layers come from the layout engine under the caller's theme.
    EXPECT_TRUE(slide.layers.isEmpty());
    EXPECT_TRUE(slide.overrides.isEmpty());
    EXPECT_FALSE(slide.transition.has_value());
    EXPECT_TRUE(slide.notes.isEmpty());
    EXPECT_FALSE(slide.isSkippedInPresent);
    EXPECT_TRUE(slide.guides.isEmpty());
}

TEST(SongSlideBuilder, OccurrencesCountEarlierAppearancesOfTheSection)
{
    const Song s = song({
            section(Label::Verse, u"v1"_s),
            section(Label::Verse, u"v2"_s),
            section(Label::Verse, u"v3"_s),
            section(Label::Chorus, u"c1\nc2\nc3"_s),
    });
    const auto& v = s.sections;
    const ModelID<SongSection> chorus = v[3].id;
    // The chorus is listed three times by the same identifier, which is what makes later
    // appearances count up. The verses are three different sections.
    const QList<Slide> slides = SongSlideBuilder::slides(
            s,
            {v[0].id, chorus, v[1].id, chorus, v[2].id, chorus},
            LyricLineCount::Two);

    // Three chorus lines at two per slide make two slides per appearance, and both carry the same
    // occurrence. With three verse slides that makes nine. Occurrences are counted for each
    // section, so every verse has 0. The chorus stays unnumbered although it appears three times,
    // because labels count the sections of the song and not the entries of the order.
    const struct
    {
        QString label;
        qint64 occurrence;
        qsizetype lines;
    } expected[] = {
            {u"Verse 1"_s, 0, 1},
            {u"Chorus"_s, 0, 2},
            {u"Chorus"_s, 0, 1},
            {u"Verse 2"_s, 0, 1},
            {u"Chorus"_s, 1, 2},
            {u"Chorus"_s, 1, 1},
            {u"Verse 3"_s, 0, 1},
            {u"Chorus"_s, 2, 2},
            {u"Chorus"_s, 2, 1},
    };
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(slides.size(), std::size(expected));
    QSet<ModelID<Slide>> ids;
    for (qsizetype i = 0; i < slides.size(); ++i) {
        SCOPED_TRACE(i);
        const SongSlideContent& content = songContent(slides[i]);
        EXPECT_EQ(content.sectionLabel, expected[i].label);
        EXPECT_EQ(content.occurrence, expected[i].occurrence);
        EXPECT_EQ(content.lines.size(), expected[i].lines);
        ids.insert(slides[i].id);
    }
    // Repeated appearances have equal lines, but each slide still needs an identifier of its own.
    EXPECT_EQ(ids.size(), slides.size());
}

TEST(SongSlideBuilder, MissingAndEmptySectionsInTheOrder)
{
    const Song s = song({
            section(Label::Verse, u"only verse"_s),
            section(Label::Chorus, u"chorus"_s),
            section(Label::Bridge, u"[Em] [C]\n\n"_s),
    });
    const ModelID<SongSection> verse = s.sections[0].id;
    const ModelID<SongSection> chorus = s.sections[1].id;
    const ModelID<SongSection> empty = s.sections[2].id;
    // A generated identifier that matches no section of the song, like an entry whose section has
    // been deleted.
    const ModelID<SongSection> deleted = ModelID<SongSection>::generate();

    // Entries without a section and sections without lyric lines add no slides, and they do not
    // disturb the count of the chorus: {chorus, deleted, deleted, chorus} gives occurrences 0 and
    // 1 from two slides. An order with nothing to show gives an empty list, not an error.
    const struct
    {
        const char* name;
        QList<ModelID<SongSection>> order;
        QList<qint64> occurrences; // of the chorus slides
        qsizetype slideCount;
    } cases[] = {
            {"a deleted entry counts for nothing", {chorus, deleted, deleted, chorus}, {0, 1}, 2},
            {"a deleted entry between verse and chorus", {verse, deleted, chorus}, {0}, 2},
            {"an empty section still counts as appearing", {empty, chorus, empty, chorus}, {0, 1}, 2},
            {"only missing and empty entries", {deleted, empty, empty}, {}, 0},
            {"an empty order", {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Slide> slides = SongSlideBuilder::slides(s, c.order, LyricLineCount::Four);
        EXPECT_EQ(slides.size(), c.slideCount);
        QList<qint64> occurrences;
        for (const Slide& slide : slides) {
            if (songContent(slide).sectionID == chorus) {
                occurrences.append(songContent(slide).occurrence);
            }
        }
        EXPECT_EQ(occurrences, c.occurrences);
    }
}

TEST(SongSlideBuilder, GroupInAnArrangement)
{
    Song s = song({section(Label::Verse, u"verse"_s), section(Label::Chorus, u"chorus"_s)});
    const ModelID<SongArrangement> reversed = s.addArrangement(u"Chorus first"_s);
    s.updateArrangement(reversed, [&](SongArrangement& a) {
        // Chorus, verse, chorus: the order differs from that of the song, and the repeat shows
        // that the arrangement decides the slides.
        a.sectionIDs = {s.sections[1].id, s.sections[0].id, s.sections[1].id};
    });
    const ModelID<Theme> theme = ModelID<Theme>::generate();

    // The lookup returns an optional that is passed straight on. An identifier the song does not
    // know would therefore give an empty value, and the group would silently use the default
    // arrangement.
    const std::optional<SlideGroup> group =
            SongSlideBuilder::group(s, s.arrangement(reversed), LyricLineCount::Four, theme);
    ASSERT_TRUE(group.has_value());
    EXPECT_FALSE(group->id.rawValue().isNull());
    // The group is named after the song, not after the arrangement in use.
    EXPECT_EQ(group->name, s.title);
    EXPECT_EQ(group->kind, SlideGroup::Kind::song(SongReference{s.id, reversed}));
    EXPECT_EQ(group->themeID, theme);
    EXPECT_FALSE(group->isAnchor);
    ASSERT_EQ(group->slides.size(), 3);
    EXPECT_EQ(songContent(group->slides[0]).sectionID, s.sections[1].id);
    // The third slide is the second appearance of the chorus, and counting starts at 0.
    EXPECT_EQ(songContent(group->slides[2]).occurrence, 1);

    // Without an arrangement the default (first) one is used.
    const std::optional<SlideGroup> byDefault =
            SongSlideBuilder::group(s, std::nullopt, LyricLineCount::Four, std::nullopt);
    ASSERT_TRUE(byDefault.has_value());
    // The reference names the arrangement actually used, even though the caller passed none.
    EXPECT_EQ(byDefault->kind, SlideGroup::Kind::song(SongReference{s.id, s.arrangements[0].id}));
    EXPECT_FALSE(byDefault->themeID.has_value());
    ASSERT_EQ(byDefault->slides.size(), 2);
    EXPECT_EQ(songContent(byDefault->slides[0]).sectionID, s.sections[0].id);
}

TEST(SongSlideBuilder, SongWithoutArrangementsUsesItsSynthesizedDefault)
{
    Song s = song({section(Label::Verse, u"verse"_s), section(Label::Chorus, u"chorus"_s)});
    s.arrangements.clear(); // as read from JSON with "arrangements": []

    const std::optional<SlideGroup> group =
            SongSlideBuilder::group(s, std::nullopt, LyricLineCount::Two, std::nullopt);
    ASSERT_TRUE(group.has_value());
    ASSERT_EQ(group->slides.size(), 2);
    EXPECT_EQ(songContent(group->slides[0]).sectionID, s.sections[0].id);
    EXPECT_EQ(songContent(group->slides[1]).sectionID, s.sections[1].id);
    // The identifier of a synthesized default is generated during the call and cannot be known
    // here. The test therefore takes the reference apart and checks that the identifier is present
    // and not null, instead of comparing the whole kind as the other tests do.
    const auto* kind = std::get_if<SlideGroup::Kind::Song>(&group->kind.value);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->reference.songID, s.id);
    ASSERT_TRUE(kind->reference.arrangementID.has_value());
    EXPECT_FALSE(kind->reference.arrangementID->rawValue().isNull());
}

TEST(SongSlideBuilder, GroupForAnExplicitOrder)
{
    const Song s = song({section(Label::Verse, u"verse"_s), section(Label::Chorus, u"chorus"_s)});
    // No arrangement of the song has this identifier. With an explicit order it is only recorded
    // in the reference, and the slides come from the order alone.
    const ModelID<SongArrangement> named = ModelID<SongArrangement>::generate();
    const QList<ModelID<SongSection>> order{s.sections[1].id, s.sections[1].id};

    const std::optional<SlideGroup> withID =
            SongSlideBuilder::group(s, order, named, LyricLineCount::Four, std::nullopt);
    ASSERT_TRUE(withID.has_value());
    EXPECT_EQ(withID->kind, SlideGroup::Kind::song(SongReference{s.id, named}));
    ASSERT_EQ(withID->slides.size(), 2);
    EXPECT_EQ(songContent(withID->slides[1]).occurrence, 1);

    const std::optional<SlideGroup> withoutID =
            SongSlideBuilder::group(s, order, std::nullopt, LyricLineCount::Four, std::nullopt);
    ASSERT_TRUE(withoutID.has_value());
    // Without an identifier the reference stays open. This differs from the call that takes an
    // arrangement, which fills in the default's identifier.
    EXPECT_EQ(withoutID->kind, SlideGroup::Kind::song(SongReference{s.id, std::nullopt}));
}

TEST(SongSlideBuilder, NoGroupWithoutSlides)
{
    // The only line holds a chord, so the section has no pages and the order no slides. The result
    // is then no group at all, which callers must handle, and not a group with an empty slide
    // list.
    Song s = song({section(Label::Verse, u"[G]\n\n"_s)});
    EXPECT_FALSE(SongSlideBuilder::group(s, std::nullopt, LyricLineCount::Four, std::nullopt).has_value());
    // The five-argument call takes the order itself, empty here, so it must not fall back to the
    // song's default arrangement.
    EXPECT_FALSE(
            SongSlideBuilder::group(s, {}, std::nullopt, LyricLineCount::Four, std::nullopt).has_value());

    // The default arrangement of this song exists but has no entries, which leads to the same
    // result.
    const Song noSections = song({});
    EXPECT_FALSE(
            SongSlideBuilder::group(noSections, std::nullopt, LyricLineCount::Two, std::nullopt).has_value());
}

TEST(SongSlideBuilder, EveryCallMakesNewIdentifiersForEqualContent)
{
    // Three lines at two per slide give two slides, enough to compare identifiers within a group
    // as well as between two builds.
    const Song s = song({section(Label::Verse, u"a\nb\nc"_s)});
    const auto first = SongSlideBuilder::group(s, std::nullopt, LyricLineCount::Two, std::nullopt);
    const auto second = SongSlideBuilder::group(s, std::nullopt, LyricLineCount::Two, std::nullopt);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->id, second->id);
    ASSERT_EQ(first->slides.size(), 2);
    ASSERT_EQ(second->slides.size(), 2);
    for (qsizetype i = 0; i < first->slides.size(); ++i) {
        EXPECT_NE(first->slides[i].id, second->slides[i].id);
        // Equal content under different identifiers: the content holds what was built from the
        // song, while the identifier belongs to the slide. Code that matches slides after a
        // rebuild has to compare content, because identifiers change with each call.
        EXPECT_EQ(first->slides[i].content, second->slides[i].content);
    }
    EXPECT_NE(first->slides[0].id, first->slides[1].id);
}

} // namespace
} // namespace qm
