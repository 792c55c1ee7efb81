/*
 * Checks turning a repeat held in the run overlay into real slides of a presentation. The first
 * fixture drives KeepSectionRepeat directly on small groups and looks at where copies land, how
 * appearances are renumbered and which inputs are refused. The second goes through
 * RunOverlay::keeping, which supplies both that command and a follow-up overlay without the kept
 * repeat; the command runs first, then the overlay is swapped in, and the run order should read
 * the same before and after. Slides and repeats get short names in the fixture, so results compare
 * as strings.
 */
#include "model/live/KeepSectionRepeat.h"

#include "model/live/RunOverlay.h"
#include "model/live/SongSectionRun.h"
#include "model/tests/live/LiveTestSupport.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livetest::groupOf;
using livetest::node;
using livetest::presentationOf;
using livetest::textSlide;

// Groups are written as their slides' names with the stored occurrence, "V0 C0 C1'R
// V1 C2": a name ending in 'R is the kept copy of a slide under repeat R's derived
// identifier.
class KeepSectionRepeatTest : public ::testing::Test
{
protected:
    // The first letter of the name becomes the section label, while the full name is stored under
    // the slide's identifier for nameOf to find again.
    Slide song(const QString& name, const ModelID<SongSection>& section, qint64 occurrence)
    {
        Slide slide = livetest::songSlide(section, occurrence, name.left(1));
        m_names.insert(slide.id, name);
        return slide;
    }

    Slide named(const QString& name, Slide slide)
    {
        m_names.insert(slide.id, name);
        return slide;
    }

    ModelID<SectionRepeat> repeatNamed(const QString& name)
    {
        const auto id = ModelID<SectionRepeat>::generate();
        m_repeatNames.insert(id, name);
        return id;
    }

    // A copy's identifier is never registered, so for one not found directly the identifiers of
    // known slides under known repeats are derived again until one matches: the copy of C under R
    // reads C'R. An identifier that fits no pair gives a question mark, which makes the string
    // comparison fail visibly.
    QString nameOf(const ModelID<Slide>& id) const
    {
        if (m_names.contains(id)) {
            return m_names.value(id);
        }
        // A kept copy: the source whose derived identifier it carries.
        for (auto repeat = m_repeatNames.cbegin(); repeat != m_repeatNames.cend(); ++repeat) {
            for (auto source = m_names.cbegin(); source != m_names.cend(); ++source) {
                if (RunOverlay::repeatSlideID(source.key(), repeat.key()) == id) {
                    return source.value() + u'\'' + repeat.value();
                }
            }
        }
        return u"?"_s;
    }

    // "V0": the name's letter and the stored occurrence, then the copy's mark.
    QString groupText(const Presentation& presentation, qsizetype nodeIndex) const
    {
        QStringList names;
        for (const Slide& slide : std::get<SlideGroup>(presentation.nodes.at(nodeIndex).value).slides) {
            const QString name = nameOf(slide.id);
            const SongSlideContent* content = slide.content.as<SongSlideContent>();
            // For C'R the mark sits at index 1, so the text is put together from C, the stored
            // occurrence, say 1, and 'R, giving C1'R. A slide without song content gets no number.
            const qsizetype mark = name.indexOf(u'\'');
            QString text = name.left(1);
            if (content) {
                text += QString::number(content->occurrence);
            }
            if (mark >= 0) {
                text += name.mid(mark);
            }
            names.append(text);
        }
        return names.join(u' ');
    }

    QStringList changedNames(const PresentationChange& change) const
    {
        QStringList names;
        for (const ModelID<Slide>& id : change.slideIDs) {
            names.append(nameOf(id));
        }
        // Sorted so that a test need not know the order in which the command reports its changes.
        names.sort();
        return names;
    }

    // The run order as names: "C'R" for R's copy of C, a leading "-" when skipped.
    QString runOrder(const RunOverlay& overlay, const Presentation& presentation) const
    {
        QStringList names;
        for (const RunEntry& entry : overlay.apply(presentation)) {
            // A copy played by the overlay is named from its repeat source, a kept one from its
            // slide identifier through nameOf. Both read C'R, so one string can describe the order
            // before and after keeping.
            const QString name = entry.repeatSource
                                         ? nameOf(entry.repeatSource->originalSlideID) + u'\''
                                                   + m_repeatNames.value(entry.repeatSource->repeatID)
                                         : nameOf(entry.slide.id);
            names.append(entry.isSkipped ? QString(u'-' + name) : name);
        }
        return names.join(u' ');
    }

    // GoogleTest builds a new fixture object for each test, so sections and name tables start
    // afresh every time.
    ModelID<SongSection> verse = ModelID<SongSection>::generate();
    ModelID<SongSection> chorus = ModelID<SongSection>::generate();
    ModelID<SongSection> bridge = ModelID<SongSection>::generate();

private:
    QHash<ModelID<Slide>, QString> m_names;
    QHash<ModelID<SectionRepeat>, QString> m_repeatNames;
};

TEST_F(KeepSectionRepeatTest, CopiesGoAfterTheTargetRunAndTheSectionIsRenumbered)
{
    const Slide v0 = song(u"V"_s, verse, 0);
    const Slide c0 = song(u"C"_s, chorus, 0);
    const Slide v1 = song(u"W"_s, verse, 1);
    const Slide c1 = song(u"D"_s, chorus, 1);
    // The stored occurrences start as V0 C0 W1 D1. The copy goes in after W and takes chorus
    // occurrence 1, which pushes D from 1 to 2.
    Presentation presentation = presentationOf({node(groupOf({v0, c0, v1, c1}))});
    const auto r = repeatNamed(u"R"_s);
    const KeepSectionRepeat command(SectionRepeat{r, c0.id, RepeatPlacement::section(v1.id)}, c0.id);
    EXPECT_EQ(command.name(), u"Keep Repeat"_s);

    const PresentationEditResult result = command.apply(presentation);
    ASSERT_TRUE(result);
    // The copy became the second chorus and the last chorus the third.
    EXPECT_EQ(groupText(presentation, 0), u"V0 C0 C1'R W1 D2"_s);
    // D is reported because its occurrence changed; V, C and W keep theirs and are left out.
    EXPECT_EQ(changedNames(*result), (QStringList{u"C'R"_s, u"D"_s}));
    EXPECT_TRUE(result->structureChanged);
    EXPECT_FALSE(result->presentationChanged);
    EXPECT_EQ(songSectionRuns(std::get<SlideGroup>(presentation.nodes.at(0).value)).size(), 5);
}

TEST_F(KeepSectionRepeatTest, WhereTheCopiesGoAndHowTheyAreNumbered)
{
    const struct
    {
        const char* name;
        // Slides as (name, section, occurrence); the repeated slide and the target
        // slide by index.
        QList<std::tuple<const char*, char, qint64>> slides;
        // The repeated slide need not be the first of its run: the first row names D, yet both C
        // and D are copied.
        qsizetype repeated;
        // The target likewise stands for its whole run, so index 0 in the second row puts the copy
        // behind X, not between V and W. The copy then comes first among the choruses and takes 0,
        // and the old chorus moves to 1.
        qsizetype after;
        // In the last row C0 and D1 are two appearances of one chorus. The copy of D lands between
        // them as 1 and D becomes 2, which keeps the copy and D separate runs.
        QString group;
        QStringList changed;
    } cases[] = {
            {"a two-slide chorus kept after itself forms one appearance",
             {{"C", 'c', 0}, {"D", 'c', 0}},
             1,
             0,
             u"C0 D0 C1'R D1'R"_s,
             {u"C'R"_s, u"D'R"_s}},
            {"after the first slide of a three-slide verse: after the whole verse",
             {{"V", 'v', 0}, {"W", 'v', 0}, {"X", 'v', 0}, {"C", 'c', 0}, {"B", 'b', 0}},
             3,
             0,
             u"V0 W0 X0 C0'R C1 B0"_s,
             {u"C"_s, u"C'R"_s}},
            {"after the last run: appended",
             {{"V", 'v', 0}, {"C", 'c', 0}},
             0,
             1,
             u"V0 C0 V1'R"_s,
             {u"V'R"_s}},
            {"never merged with an equal appearance right after them",
             {{"C", 'c', 0}, {"D", 'c', 1}},
             1,
             0,
             u"C0 D1'R D2"_s,
             {u"D"_s, u"D'R"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Slide> slides;
        for (const auto& [name, section, occurrence] : c.slides) {
            const ModelID<SongSection>& id = section == 'v' ? verse : section == 'c' ? chorus : bridge;
            slides.append(song(QString::fromLatin1(name), id, occurrence));
        }
        Presentation presentation = presentationOf({node(groupOf(slides))});
        const auto r = repeatNamed(u"R"_s);
        // The target is given twice, in the placement and as the slide to insert after. The two
        // agree here but differ for a repeat chained to another, where the placement names that
        // other repeat.
        const KeepSectionRepeat command(
                SectionRepeat{r, slides.at(c.repeated).id, RepeatPlacement::section(slides.at(c.after).id)},
                slides.at(c.after).id);
        const PresentationEditResult result = command.apply(presentation);
        ASSERT_TRUE(result);
        EXPECT_EQ(groupText(presentation, 0), c.group);
        EXPECT_EQ(changedNames(*result), c.changed);
    }
}

TEST_F(KeepSectionRepeatTest, CopiesAreTheSourceSlidesUnderTheDerivedIdentifiers)
{
    Slide c0 = song(u"C"_s, chorus, 0);
    // The skip flag, notes and a layer are set so that the comparison of whole slides below would
    // show a field lost in copying.
    c0.isSkippedInPresent = true;
    c0.notes = u"Slow down"_s;
    c0.layers = {Layer{}};
    const Slide v0 = song(u"V"_s, verse, 0);
    Presentation presentation = presentationOf({node(groupOf({c0, v0}))});
    const auto r = repeatNamed(u"R"_s);
    ASSERT_TRUE(KeepSectionRepeat(SectionRepeat{r, c0.id, RepeatPlacement::section(v0.id)}, v0.id)
                        .apply(presentation));

    const QList<Slide>& slides = std::get<SlideGroup>(presentation.nodes.at(0).value).slides;
    ASSERT_EQ(slides.size(), 3);
    // Two things differ from the source: the derived identifier, and the occurrence, which is 1
    // because C already holds 0 in the group.
    Slide expected = c0;
    expected.id = RunOverlay::repeatSlideID(c0.id, r);
    expected.content.as<SongSlideContent>()->occurrence = 1;
    EXPECT_EQ(slides.at(2), expected);
}

TEST_F(KeepSectionRepeatTest, CopiesGoIntoTheTargetRunsGroup)
{
    const Slide v0 = song(u"V"_s, verse, 0);
    const Slide c0 = song(u"C"_s, chorus, 0);
    const Slide b0 = song(u"B"_s, bridge, 0);
    Presentation presentation = presentationOf({node(groupOf({v0})), node(groupOf({c0, b0}))});
    const auto r = repeatNamed(u"R"_s);
    ASSERT_TRUE(KeepSectionRepeat(SectionRepeat{r, v0.id, RepeatPlacement::section(c0.id)}, c0.id)
                        .apply(presentation));
    // The source group stays as it was. Numbering counts within a group, so the verse copy is 0 in
    // the second group although the first also holds a verse 0.
    EXPECT_EQ(groupText(presentation, 0), u"V0"_s);
    EXPECT_EQ(groupText(presentation, 1), u"C0 V0'R B0"_s);
}

TEST_F(KeepSectionRepeatTest, RefusalsLeaveThePresentationAsItWas)
{
    const Slide v0 = song(u"V"_s, verse, 0);
    const Slide c0 = song(u"C"_s, chorus, 0);
    const Slide text = textSlide(u"Notices"_s);
    const Slide blank = livetest::blankSlide();
    const Slide loose = song(u"L"_s, chorus, 0);
    const Presentation original = presentationOf({node(groupOf({v0, c0, text, blank})), node(loose)});
    const auto r = ModelID<SectionRepeat>::generate();

    // The table below uses the same r, so keeping the chorus again derives the slide identifier
    // that this first application already added and is refused as a duplicate.
    Presentation keptOnce = original;
    ASSERT_TRUE(KeepSectionRepeat(SectionRepeat{r, c0.id, RepeatPlacement::section(c0.id)}, c0.id)
                        .apply(keptOnce));

    // Two groups under one identifier: the run index finds the later, longer one, the
    // node look-up the first.
    SlideGroup first = groupOf({song(u"A"_s, verse, 0)});
    SlideGroup second = groupOf({song(u"E"_s, verse, 0), song(u"F"_s, chorus, 0), song(u"G"_s, bridge, 0)});
    second.id = first.id;
    // F and G, the repeated and the target slide of that row, sit in the later group, while the
    // look-up by the shared identifier returns the group holding A.
    const Presentation twoGroups = presentationOf({node(first), node(second)});

    const struct
    {
        const char* name;
        Presentation presentation;
        ModelID<Slide> repeated;
        ModelID<Slide> after;
        PresentationEditError error;
    } cases[] = {
            {"a deleted section slide",
             original,
             ModelID<Slide>::generate(),
             c0.id,
             PresentationEditError::nothingToChange()},
            {"a section slide outside any group",
             original,
             loose.id,
             c0.id,
             PresentationEditError::nothingToChange()},
            {"after a text slide", original, c0.id, text.id, PresentationEditError::nothingToChange()},
            {"after a blank slide", original, c0.id, blank.id, PresentationEditError::nothingToChange()},
            {"kept a second time", keptOnce, c0.id, c0.id, PresentationEditError::duplicateID()},
            {"the target group is not the group found by its identifier",
             twoGroups,
             second.slides.at(1).id,
             second.slides.at(2).id,
             PresentationEditError::groupNotFound(first.id)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The command edits in place, so it gets a copy, and the case's own value then shows that
        // a refusal wrote nothing, not even part of the change.
        Presentation presentation = c.presentation;
        const PresentationEditResult result =
                KeepSectionRepeat(SectionRepeat{r, c.repeated, RepeatPlacement::section(c.after)}, c.after)
                        .apply(presentation);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), c.error);
        EXPECT_EQ(presentation, c.presentation);
    }
}

// A group V (verse), C (chorus), B (bridge), with repeats placed after the chorus.
class RunOverlayKeepingTest : public KeepSectionRepeatTest
{
protected:
    // The base fixture is complete before this body runs, so song() can already record names and
    // the section identifiers exist.
    RunOverlayKeepingTest()
    {
        v = song(u"V"_s, verse, 0);
        c = song(u"C"_s, chorus, 0);
        b = song(u"B"_s, bridge, 0);
        presentation = presentationOf({node(groupOf({v, c, b}))});
    }

    // Performs what the song map does: the command, then the overlay.
    void keep(const ModelID<SectionRepeat>& id)
    {
        // The result is worked out against the presentation before the edit. Its overlay may be
        // anchored to copied slides that exist once the command has run, which is why the command
        // goes first. A failed assertion leaves this helper but not the calling test.
        const std::optional<RepeatKeeping> keeping = overlay.keeping(id, presentation);
        ASSERT_TRUE(keeping);
        ASSERT_TRUE(keeping->command.apply(presentation));
        overlay = keeping->overlay;
    }

    Slide v;
    Slide c;
    Slide b;
    Presentation presentation;
    RunOverlay overlay;
};

TEST_F(RunOverlayKeepingTest, KeepingChangesNothingInTheRunOrder)
{
    // E played after the chorus before R did, Q plays after R's copies, S after the
    // chorus but later than R.
    const auto e = repeatNamed(u"E"_s);
    const auto r = repeatNamed(u"R"_s);
    const auto q = repeatNamed(u"Q"_s);
    const auto s = repeatNamed(u"S"_s);
    overlay.addRepeat(b.id, RepeatPlacement::section(c.id), e);
    overlay.addRepeat(c.id, RepeatPlacement::section(c.id), r);
    overlay.addRepeat(v.id, RepeatPlacement::repeat(r), q);
    overlay.addRepeat(b.id, RepeatPlacement::section(c.id), s);
    // Skipping applies to the verse slide itself: the order shows -V for it, while its repeated
    // copy V'Q still plays.
    overlay.skippedSlideIDs.insert(v.id);
    ASSERT_EQ(runOrder(overlay, presentation), u"-V C B'E C'R V'Q B'S B"_s);

    const std::optional<RepeatKeeping> keeping = overlay.keeping(r, presentation);
    ASSERT_TRUE(keeping);
    EXPECT_EQ(keeping->command.sectionRepeat, overlay.repeats.at(1));
    EXPECT_EQ(keeping->command.afterSlideID, c.id);
    const ModelID<Slide> firstCopy = RunOverlay::repeatSlideID(c.id, r);
    // R is gone from the new overlay. E played ahead of R and keeps its place after the chorus. Q
    // hung on R and now follows the first kept copy. S moves there too, since left at the chorus
    // it would play before the kept slide instead of after it.
    EXPECT_EQ(
            keeping->overlay.repeats,
            (QList<SectionRepeat>{
                    {e, b.id, RepeatPlacement::section(c.id)},
                    {q, v.id, RepeatPlacement::section(firstCopy)},
                    {s, b.id, RepeatPlacement::section(firstCopy)},
            }));
    EXPECT_EQ(keeping->overlay.skippedSlideIDs, overlay.skippedSlideIDs);
    EXPECT_EQ(overlay.repeats.size(), 4); // the overlay asked stays as it was

    keep(r);
    // Just R's copy entered the group; E, Q and S remain in the overlay.
    EXPECT_EQ(groupText(presentation, 0), u"V0 C0 C1'R B0"_s);
    // The kept copy is a presentation slide now, under the same identifier.
    EXPECT_EQ(runOrder(overlay, presentation), u"-V C B'E C'R V'Q B'S B"_s);
}

TEST_F(RunOverlayKeepingTest, ChainedRepeatIsKeptAfterTheRunAtItsRoot)
{
    const auto p = repeatNamed(u"P"_s);
    const auto r = repeatNamed(u"R"_s);
    overlay.addRepeat(b.id, RepeatPlacement::section(v.id), p);
    overlay.addRepeat(c.id, RepeatPlacement::repeat(p), r);
    ASSERT_EQ(runOrder(overlay, presentation), u"V B'P C'R C B"_s);

    const std::optional<RepeatKeeping> keeping = overlay.keeping(r, presentation);
    ASSERT_TRUE(keeping);
    // R points to P and P to the verse, so following the chain ends at V, a presentation slide
    // that the real copy can be placed after.
    EXPECT_EQ(keeping->command.afterSlideID, v.id);
    keep(r);
    // Right after the verse, so the chorus that follows becomes its next appearance.
    EXPECT_EQ(groupText(presentation, 0), u"V0 C0'R C1 B0"_s);
    EXPECT_EQ(runOrder(overlay, presentation), u"V B'P C'R C B"_s);
}

TEST_F(RunOverlayKeepingTest, RepeatThatPlayedNothingReanchorsOnlyItsFollowers)
{
    // P repeats a text slide, so neither P nor R, placed after it, plays anything.
    const Slide text = named(u"T"_s, textSlide(u"Notices"_s));
    std::get<SlideGroup>(presentation.nodes[0].value).slides.append(text);
    const auto p = repeatNamed(u"P"_s);
    const auto r = repeatNamed(u"R"_s);
    const auto q = repeatNamed(u"Q"_s);
    const auto sibling = repeatNamed(u"S"_s);
    overlay.addRepeat(text.id, RepeatPlacement::section(c.id), p);
    overlay.addRepeat(v.id, RepeatPlacement::repeat(p), r);
    overlay.addRepeat(b.id, RepeatPlacement::repeat(r), q);
    overlay.addRepeat(b.id, RepeatPlacement::section(c.id), sibling);
    // The T at the end is the text slide itself; no copy made by P, R or Q appears.
    ASSERT_EQ(runOrder(overlay, presentation), u"V C B'S B T"_s);

    const std::optional<RepeatKeeping> keeping = overlay.keeping(r, presentation);
    ASSERT_TRUE(keeping);
    const ModelID<Slide> firstCopy = RunOverlay::repeatSlideID(v.id, r);
    // R can be kept although it played nothing, and Q moves from R to R's first copy. S was also
    // added after R, but keeps its anchor at the chorus because there was no played copy for it to
    // stay behind.
    EXPECT_EQ(
            keeping->overlay.repeats,
            (QList<SectionRepeat>{
                    {p, text.id, RepeatPlacement::section(c.id)},
                    {q, b.id, RepeatPlacement::section(firstCopy)},
                    {sibling, b.id, RepeatPlacement::section(c.id)},
            }));
}

TEST_F(RunOverlayKeepingTest, NothingToKeep)
{
    const Slide text = textSlide(u"Notices"_s);
    std::get<SlideGroup>(presentation.nodes[0].value).slides.append(text);
    const auto missing = ModelID<SectionRepeat>::generate();
    const auto r = ModelID<SectionRepeat>::generate();
    const auto other = ModelID<SectionRepeat>::generate();
    const struct
    {
        const char* name;
        QList<SectionRepeat> repeats;
    } cases[] = {
            {"no such repeat", {{other, c.id, RepeatPlacement::section(c.id)}}},
            {"a missing link in the chain", {{r, c.id, RepeatPlacement::repeat(missing)}}},
            {"a chain that runs in a circle",
             {{r, c.id, RepeatPlacement::repeat(other)}, {other, c.id, RepeatPlacement::repeat(r)}}},
            {"placed after itself", {{r, c.id, RepeatPlacement::repeat(r)}}},
            {"a section slide in no run", {{r, text.id, RepeatPlacement::section(c.id)}}},
            {"a section slide of no slide",
             {{r, ModelID<Slide>::generate(), RepeatPlacement::section(c.id)}}},
            {"placed after a slide in no run", {{r, c.id, RepeatPlacement::section(text.id)}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        RunOverlay asked;
        asked.repeats = testCase.repeats;
        // An empty result is the refusal. In the circular rows it also shows that following the
        // chain comes to an end.
        EXPECT_FALSE(asked.keeping(r, presentation));
    }
}

TEST_F(RunOverlayKeepingTest, AnotherRepeatUnderTheSameIdentifierStays)
{
    const auto r = repeatNamed(u"R"_s);
    overlay.addRepeat(c.id, RepeatPlacement::section(c.id), r);
    // Both entries share r. The first in the list is kept and taken out, so removal must drop that
    // one entry rather than every match on the identifier, or the second would vanish too.
    overlay.addRepeat(b.id, RepeatPlacement::section(b.id), r);
    const std::optional<RepeatKeeping> keeping = overlay.keeping(r, presentation);
    ASSERT_TRUE(keeping);
    EXPECT_EQ(keeping->command.sectionRepeat, overlay.repeats.at(0));
    EXPECT_EQ(keeping->overlay.repeats, QList<SectionRepeat>{overlay.repeats.at(1)});
}

} // namespace
} // namespace qm
