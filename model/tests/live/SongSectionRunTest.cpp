/*
 * Checks how the slides of a group are divided into runs of one song section, and how those runs
 * are found again from a slide's identifier. Short patterns are turned into slides, and the runs
 * computed from them are compared with the expected bounds, occurrence and label. The index tests
 * start from a whole presentation, build the index once and then ask it for the slides of a run.
 * The last one fills the index by hand to reach ranges that do not fit the group.
 */
#include "model/live/SongSectionRun.h"

#include "model/live/SectionRunIndex.h"
#include "model/tests/live/LiveTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livetest::blankSlide;
using livetest::groupOf;
using livetest::node;
using livetest::presentationOf;
using livetest::songSlide;
using livetest::textSlide;

// Shared by all patterns, so the same letter in two groups means the same section. The test that
// counts per group depends on this.
const ModelID<SongSection> kVerse = ModelID<SongSection>::generate();
const ModelID<SongSection> kChorus = ModelID<SongSection>::generate();

// "V0 C1 - T": a verse slide storing occurrence 0, a chorus slide storing 1, a blank
// and a text slide. Each song slide's label names its letter, stored occurrence and index.
QList<Slide> slidesFrom(const QString& pattern)
{
    QList<Slide> slides;
    // Skipping empty parts makes an empty pattern give an empty list. Otherwise it would yield one
    // empty token, which would fall through to the chorus branch.
    const QStringList tokens = pattern.split(u' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        // The index is the list size before the slide is appended, so "C0 - C0" gives the labels
        // "C0@0" and "C0@2".
        const QString label = token + u'@' + QString::number(slides.size());
        if (token == u"-") {
            slides.append(blankSlide());
        } else if (token == u"T") {
            slides.append(textSlide(u"Welcome"_s));
        } else {
            // Any token that is not a blank, a text slide or a V becomes a chorus slide.
            const ModelID<SongSection>& section = token.startsWith(u'V') ? kVerse : kChorus;
            slides.append(songSlide(section, token.mid(1).toLongLong(), label));
        }
    }
    return slides;
}

// The occurrence is the one counted within the group, not the one stored in the slides. The lower
// bound is included and the upper is not, so two slides at indices 0 and 1 have the bounds 0 and
// 2.
struct ExpectedRun
{
    char section;
    qint64 occurrence;
    qint64 lower;
    qint64 upper;
    const char* label;
};

// A run ends where the section or the stored occurrence changes, or where a slide of another kind
// comes between. Runs of a section are then numbered from 0 in group order, so "C1 C1" is
// occurrence 0. The label is that of the run's first slide.
TEST(SongSectionRuns, DivideAGroupIntoAppearances)
{
    const struct
    {
        const char* name;
        const char* slides;
        QList<ExpectedRun> runs;
    } cases[] = {
            {"empty group", "", {}},
            {"no song slides", "T - T", {}},
            {"one run of two slides", "C0 C0", {{'C', 0, 0, 2, "C0@0"}}},
            {"alternating sections",
             "V0 C0 V1 C1",
             {{'V', 0, 0, 1, "V0@0"},
              {'C', 0, 1, 2, "C0@1"},
              {'V', 1, 2, 3, "V1@2"},
              {'C', 1, 3, 4, "C1@3"}}},
            {"a blank splits equal stored occurrences",
             "C0 - C0",
             {{'C', 0, 0, 1, "C0@0"}, {'C', 1, 2, 3, "C0@2"}}},
            {"adjacent, different stored occurrences",
             "C0 C1",
             {{'C', 0, 0, 1, "C0@0"}, {'C', 1, 1, 2, "C1@1"}}},
            {"stored occurrence is not copied", "C1 C1", {{'C', 0, 0, 2, "C1@0"}}},
            {"runs after other slides",
             "T V0 V0 T C0 C0 C0",
             {{'V', 0, 1, 3, "V0@1"}, {'C', 0, 4, 7, "C0@4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SlideGroup group = groupOf(slidesFrom(QString::fromUtf8(c.slides)));
        const QList<SongSectionRun> runs = songSectionRuns(group);
        // Stops the case on a differing count, because the loop reads the expected runs by the
        // same index.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const ExpectedRun& expected = c.runs.at(i);
            const SongSectionKey key{
                    group.id,
                    expected.section == 'V' ? kVerse : kChorus,
                    expected.occurrence};
            EXPECT_EQ(
                    runs.at(i),
                    (SongSectionRun{
                            key,
                            QString::fromUtf8(expected.label),
                            SongSectionRun::Range{expected.lower, expected.upper}}))
                    << "run " << i;
        }
    }
}

TEST(SongSectionRuns, CountPerGroupAndInGroupsOfEveryKind)
{
    const SlideGroup user = groupOf(slidesFrom(u"C0 V0 C1"_s));
    const SlideGroup scripture = groupOf(slidesFrom(u"C1"_s), SlideGroup::Kind::scripture({}));

    const QList<SongSectionRun> userRuns = songSectionRuns(user);
    const QList<SongSectionRun> scriptureRuns = songSectionRuns(scripture);
    // "C0 V0 C1" gives three runs, and the last is the second appearance of the chorus, so its
    // occurrence is 1.
    ASSERT_EQ(userRuns.size(), 3);
    ASSERT_EQ(scriptureRuns.size(), 1);
    EXPECT_EQ(userRuns.at(2).key, (SongSectionKey{user.id, kChorus, 1}));
    // The same section starts from 0 again in another group; the keys differ by group.
    EXPECT_EQ(scriptureRuns.at(0).key, (SongSectionKey{scripture.id, kChorus, 0}));
    EXPECT_NE(userRuns.at(0).key, scriptureRuns.at(0).key);
}

TEST(SongSectionRuns, EqualityAndHashCoverEveryField)
{
    // Each variant below changes one thing in a copy of this run: the label, the upper bound, or
    // the occurrence in the key.
    const SongSectionRun run{{ModelID<SlideGroup>::generate(), kChorus, 0}, u"Chorus"_s, {0, 2}};
    SongSectionRun relabelled = run;
    relabelled.label = u"Chorus 2"_s;
    SongSectionRun moved = run;
    moved.slides.upperBound = 3;
    SongSectionRun recounted = run;
    recounted.key.occurrence = 1;

    EXPECT_NE(run, relabelled);
    EXPECT_NE(run, moved);
    EXPECT_NE(run, recounted);
    EXPECT_NE(qHash(run), qHash(moved));
    EXPECT_EQ(qHash(run), qHash(SongSectionRun(run)));
}

TEST(SectionRunIndex, MapsEveryRunSlideToItsGroupAndWholeRun)
{
    const Slide topLevel = songSlide(kChorus, 0, u"Chorus"_s);
    // Three verse slides and one chorus slide are indexed from this group, and one chorus slide
    // from the next, which makes five entries.
    SlideGroup first = groupOf(slidesFrom(u"V0 V0 V0 T C0"_s));
    SlideGroup second = groupOf(slidesFrom(u"C0"_s));
    const Presentation presentation = presentationOf({node(topLevel), node(first), node(second)});

    const SectionRunIndex index = sectionRunsBySlideID(presentation);
    EXPECT_EQ(index.size(), 5); // the top-level and the text slide have no entry

    const SectionRunLocation& verse = index.value(first.slides.at(1).id);
    EXPECT_EQ(verse.group, first);
    EXPECT_EQ(verse.run.slides, (SongSectionRun::Range{0, 3}));

    // Asking by the middle slide still returns the run from its start: indices 0, 1 and 2.
    const std::optional<QList<Slide>> run = sectionRunSlides(first.slides.at(1).id, index);
    ASSERT_TRUE(run);
    EXPECT_EQ(*run, first.slides.mid(0, 3));

    // A top-level slide has no run even though it holds song content, because runs are formed
    // within groups.
    EXPECT_FALSE(sectionRunSlides(topLevel.id, index));
    EXPECT_FALSE(sectionRunSlides(first.slides.at(3).id, index));
    EXPECT_FALSE(sectionRunSlides(ModelID<Slide>::generate(), SectionRunIndex()));
}

TEST(SectionRunIndex, LaterGroupWinsForAnIdentifierHeldTwice)
{
    const SlideGroup first = groupOf(slidesFrom(u"V0 C0"_s));
    SlideGroup second = groupOf(slidesFrom(u"V0 V0"_s));
    // The second slide of the later group takes over the identifier of the first group's chorus
    // slide. The later group is one run of two slides, so the lookup returns all of its slides.
    second.slides[1].id = first.slides.at(1).id;
    const Presentation presentation = presentationOf({node(first), node(second)});

    const SectionRunIndex index = sectionRunsBySlideID(presentation);
    EXPECT_EQ(index.value(first.slides.at(1).id).group.id, second.id);
    EXPECT_EQ(sectionRunSlides(first.slides.at(1).id, index), second.slides);
}

// A range is cut to the slides that exist. With two slides, 1 to 9 leaves index 1, and -4 to 1
// leaves index 0. A reversed range gives an empty list, not a missing result, since the identifier
// is in the index.
TEST(SectionRunIndex, HandMadeRangeOutsideTheGroupStaysInside)
{
    const SlideGroup group = groupOf(slidesFrom(u"C0 C0"_s));
    const ModelID<Slide> id = group.slides.at(0).id;
    const struct
    {
        const char* name;
        SongSectionRun::Range range;
        qsizetype count;
    } cases[] = {
            {"past the end", {1, 9}, 1},
            {"negative", {-4, 1}, 1},
            {"reversed", {2, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionRunIndex index;
        index.insert(id, SectionRunLocation{group, SongSectionRun{{group.id, kChorus, 0}, {}, c.range}});
        const std::optional<QList<Slide>> run = sectionRunSlides(id, index);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->size(), c.count);
    }
}

} // namespace
} // namespace qm
