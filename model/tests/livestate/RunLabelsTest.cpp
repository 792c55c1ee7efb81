/*
 * Checks LiveState::runLabel(), which gives a slide its number within the run, the number of
 * slides counted and a name, and the text that numbered() makes of them. The fixture builds a run
 * of ten entries, one of them a credit slide that is inserted instead of stored. The tests then
 * skip, repeat or remove slides and read the labels again, so the expected numbers follow from the
 * run order given above the fixture.
 */
#include "model/livestate/LiveState.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::songGroup;
using livestatetest::stateOf;
using livestatetest::textSlide;
using livestatetest::videoSlide;
using Position = AppSettings::CopyrightPosition;

// Unlike the support header's builder of the same name, this one lets the test choose the section
// label. The parameter types match, so importing the other with a using declaration here would not
// compile.
Slide songSlide(const ModelID<Song>& song, const ModelID<SongSection>& section, const QString& label)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::song(SongSlideContent::make(song, section, 0, label, {u"line"_s}));
    return slide;
}

// A split index of 0 turns verse 16 into "16a"; without an index the verse keeps its bare number,
// as in "17".
Slide scriptureSlide(qint64 verse, std::optional<qint64> splitIndex)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::scripture(ScriptureContent::make(
            VerseReference{BibleBook{u"JHN"_s}, 3, verse},
            splitIndex,
            TranslationID{u"KJV"_s},
            u"For God so loved the world"_s));
    return slide;
}

// W, song group G of V1 V2 (Verse 1) and K (Chorus) with its credit slide cG, the
// scripture slides S (verse 16, first part) and S2 (verse 17), a blank slide, a video
// M and a text slide X without a heading: ten entries.
class RunLabelsTest : public ::testing::Test
{
protected:
    RunLabelsTest()
    {
        // The blank slide has no builder, so it must be filled in before the presentation is put
        // together below.
        blank.id = ModelID<Slide>::generate();
        blank.content = SlideContent::blank();
        const SlideGroup g = songGroup(grace, {v1, v2, k});
        // The credit slide's identifier is derived from the group's, so it has to come from the
        // same group that goes into the presentation.
        credit = copyrightSlideID(g.id.rawValue());
        state = stateOf(presentationOf({node(w), node(g), node(s), node(s2), node(blank), node(m), node(x)}));
        // The credit slide needs both this entry for the song and the separate-slide policy on the
        // next line; the last test takes the policy away and the slide is gone.
        state.copyright.credits.songs.insert(grace, SongCredit{u"Amazing Grace"_s, {}, {}, {}});
        state.copyright.policy.position = Position::SeparateFinalSlide;
    }

    static RunSlideLabel label(qint64 number, qint64 count, const QString& name)
    {
        return RunSlideLabel{SlideCounter{number, count}, name};
    }

    // Members are initialised in the order they are declared, and the song slides below read
    // `grace` and `verse`. Moving these two further down would build the slides from identifiers
    // that do not exist yet.
    ModelID<Song> grace = ModelID<Song>::generate();
    ModelID<SongSection> verse = ModelID<SongSection>::generate();
    Slide w = textSlide(u"  Welcome\n"_s);
    Slide v1 = songSlide(grace, verse, u"Verse 1"_s);
    Slide v2 = songSlide(grace, verse, u"Verse 1"_s);
    Slide k = songSlide(grace, ModelID<SongSection>::generate(), u"Chorus"_s);
    Slide s = scriptureSlide(16, 0);
    Slide s2 = scriptureSlide(17, std::nullopt);
    Slide blank;
    Slide m = videoSlide(u"intro.mp4"_s);
    // Whitespace only: trimming leaves no heading, so the label falls back to "Text".
    Slide x = textSlide(u" \n\t "_s);
    ModelID<Slide> credit;
    LiveState state;
};

TEST_F(RunLabelsTest, EverySlideIsNumberedInRunOrderAndNamedByItsListLabel)
{
    // The numbers count the credit slide as well: W is 1, V1 to K are 2 to 4, the credit is 5 and
    // S follows as 6. `numbered` joins the number and the name with a middle dot.
    const struct
    {
        const char* name;
        ModelID<Slide> slide;
        RunSlideLabel label;
        QString numbered;
    } cases[] = {
            {"the first slide, its heading trimmed", w.id, label(1, 10, u"Welcome"_s), u"1 \u00B7 Welcome"_s},
            {"a song slide by its section", v2.id, label(3, 10, u"Verse 1"_s), u"3 \u00B7 Verse 1"_s},
            {"a credit slide", credit, label(5, 10, u"Copyright"_s), u"5 \u00B7 Copyright"_s},
            {"part of a split verse", s.id, label(6, 10, u"16a"_s), u"6 \u00B7 16a"_s},
            {"a whole verse", s2.id, label(7, 10, u"17"_s), u"7 \u00B7 17"_s},
            {"a blank slide", blank.id, label(8, 10, u"Blank"_s), u"8 \u00B7 Blank"_s},
            {"a media slide by its file name", m.id, label(9, 10, u"intro.mp4"_s), u"9 \u00B7 intro.mp4"_s},
            {"the last slide, no heading", x.id, label(10, 10, u"Text"_s), u"10 \u00B7 Text"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RunSlideLabel> found = state.runLabel(c.slide);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, c.label);
        EXPECT_EQ(found->numbered(), c.numbered);
    }
}

TEST_F(RunLabelsTest, SkippingRenumbersLaterSlidesAndUnskippingRestoresThem)
{
    // A skipped slide keeps its name but loses its number, and it drops out of the count. Of ten,
    // nine remain: W stays 1, K moves from 4 to 3 and X from 10 to 9.
    state.runOverlay.skippedSlideIDs = {v1.id};
    EXPECT_EQ(state.runLabel(v1.id), (RunSlideLabel{std::nullopt, u"Verse 1"_s}));
    EXPECT_EQ(state.runLabel(v1.id)->numbered(), u"Verse 1"_s);
    EXPECT_EQ(state.runLabel(w.id), label(1, 9, u"Welcome"_s));
    EXPECT_EQ(state.runLabel(k.id), label(3, 9, u"Chorus"_s));
    EXPECT_EQ(state.runLabel(x.id), label(9, 9, u"Text"_s));

    state.runOverlay.skippedSlideIDs.clear();
    EXPECT_EQ(state.runLabel(k.id), label(4, 10, u"Chorus"_s));
    EXPECT_EQ(state.runLabel(x.id), label(10, 10, u"Text"_s));
}

TEST_F(RunLabelsTest, ACreditOfSkippedSlidesIsSkippedToo)
{
    // With the song's three slides skipped, its credit slide is left out of the count too, so 10 -
    // 4 = 6 remain and S comes second, right after W.
    state.runOverlay.skippedSlideIDs = {v1.id, v2.id, k.id};
    EXPECT_EQ(state.runLabel(credit), (RunSlideLabel{std::nullopt, u"Copyright"_s}));
    EXPECT_EQ(state.runLabel(s.id), label(2, 6, u"16a"_s));
}

TEST_F(RunLabelsTest, RepeatedCopiesAreNumberedInRunOrderUnderTheirOwnLabel)
{
    const auto again = ModelID<SectionRepeat>::generate();
    // The original K keeps number 4. Its copy takes 5 with the same name, the credit slide moves
    // from 5 to 6 and the count rises to 11.
    state.runOverlay.addRepeat(k.id, RepeatPlacement::section(k.id), again);
    // W V1 V2 K K' cG ...: the copy comes before the credit slide.
    EXPECT_EQ(state.runLabel(RunOverlay::repeatSlideID(k.id, again)), label(5, 11, u"Chorus"_s));
    EXPECT_EQ(state.runLabel(credit), label(6, 11, u"Copyright"_s));
    EXPECT_EQ(state.runLabel(x.id), label(11, 11, u"Text"_s));
}

TEST_F(RunLabelsTest, NoLabelForWhatTheRunDoesNotHold)
{
    LiveState withoutX = state;
    // X is the last node, so this deletes exactly that slide while its identifier stays known to
    // the test.
    withoutX.presentation.nodes.removeLast();
    LiveState creditsOnSlides = state;
    // The song's credit entry is still there, but this position inserts no separate slide, so the
    // identifier that had a label before now finds nothing.
    creditsOnSlides.copyright.policy.position = Position::FirstSlide;
    const struct
    {
        const char* name;
        const LiveState* state;
        ModelID<Slide> slide;
    } cases[] = {
            {"a deleted slide", &withoutX, x.id},
            {"nothing at all", &state, ModelID<Slide>::generate()},
            {"a credit slide no longer inserted", &creditsOnSlides, credit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.state->runLabel(c.slide), std::nullopt);
    }
}

} // namespace
} // namespace qm
