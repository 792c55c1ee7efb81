/*
 * Checks how a run entry resolves its style and how a position in a run order becomes a counter.
 * The fixture builds a presentation with one themed song group, plus a repeated copy of its slide
 * under a derived identifier; the entry tests resolve either the slide itself or that copy against
 * this presentation. The counter tests need no fixture: they build run orders by hand and look
 * identifiers up in them.
 */
#include "model/live/RunEntry.h"

#include "model/live/RunOverlay.h"
#include "model/live/SlideCounter.h"
#include "model/styling/BuiltInThemes.h"
#include "model/styling/StyleResolution.h"
#include "model/tests/live/LiveTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livetest::groupOf;
using livetest::node;
using livetest::presentationOf;
using livetest::songSlide;
using livetest::textSlide;

// Gives the theme a fresh identifier and its own background, so that a resolved theme or
// background can be traced back to the group that refers to it.
Theme embeddedTheme()
{
    Theme theme = BuiltInThemes::fallbackClean();
    theme.id = ModelID<Theme>::generate();
    theme.name = u"Evening"_s;
    theme.textColor = {0.9, 0.8, 0.1, 1};
    theme.background = Background::color({0.1, 0.1, 0.4, 1});
    return theme;
}

// A song group with its own theme and a repeated copy of its first slide.
class RunEntryTest : public ::testing::Test
{
protected:
    RunEntryTest()
    {
        source = songSlide(ModelID<SongSection>::generate(), 0, u"Chorus"_s);
        SlideGroup group = groupOf({source});
        // The group refers to its theme by identifier, so the theme must also be in the
        // presentation's list, which is filled below.
        group.themeID = groupTheme.id;
        // The song group is the last node; a later test relies on this when it removes the last
        // node to make the source vanish.
        presentation = presentationOf({node(textSlide(u"Welcome"_s)), node(group)});
        presentation.themes = {groupTheme};

        Slide copy = source;
        copy.id = RunOverlay::repeatSlideID(source.id, repeatID);
        repeated = RunEntry{copy, false, RunEntry::RepeatSource{repeatID, source.id}};
    }

    // Members are initialised in this order before the constructor body runs, so the theme and the
    // repeat identifier are ready when the body uses them.
    Theme groupTheme = embeddedTheme();
    ModelID<SectionRepeat> repeatID = ModelID<SectionRepeat>::generate();
    Slide source;
    Presentation presentation;
    RunEntry repeated;
};

TEST_F(RunEntryTest, OrdinaryEntryResolvesAsItsSlide)
{
    const RunEntry entry{source, false, std::nullopt};
    const ResolvedSlide resolved = entry.resolved(presentation);
    EXPECT_EQ(resolved, ResolvedSlide::of(source, presentation));
    EXPECT_EQ(resolved.style.theme, (Resolved(groupTheme.id, StyleSource::Group)));
    EXPECT_FALSE(resolved.copyrightLine);
}

TEST_F(RunEntryTest, RepeatedEntryTakesTheThemeOfItsSourceGroup)
{
    const ResolvedSlide resolved = repeated.resolved(presentation);
    // The result keeps the copy under its derived identifier, while the theme comes from the group
    // that holds the source.
    EXPECT_EQ(resolved.slide, repeated.slide);
    EXPECT_EQ(resolved.style.theme, (Resolved(groupTheme.id, StyleSource::Group)));
    EXPECT_EQ(resolved.style.background, (Resolved(groupTheme.background, StyleSource::Group)));
    EXPECT_FALSE(resolved.copyrightLine);
    // Looked up by its own identifier the copy would find no group.
    EXPECT_EQ(StyleResolution::resolve(repeated.slide, presentation).theme.source, StyleSource::Presentation);
}

TEST_F(RunEntryTest, RepeatedEntryWhoseSourceIsGoneFollowsItsOwnOverridesAndThePresentation)
{
    // This drops the group but leaves its theme in the presentation's list, so the fallback below
    // comes from the lost group and not from a missing theme.
    presentation.nodes.removeLast();
    repeated.slide.overrides.textColor = RGBAColor{1, 0, 0, 1};
    const ResolvedSlide resolved = repeated.resolved(presentation);
    EXPECT_EQ(resolved.style.theme, (Resolved(ModelID<Theme>::clean(), StyleSource::Presentation)));
    EXPECT_EQ(resolved.style.textColor, (Resolved(RGBAColor{1, 0, 0, 1}, StyleSource::Slide)));
    EXPECT_FALSE(resolved.copyrightLine);
}

TEST_F(RunEntryTest, RepeatedEntryNeverEqualsItsSourceEntry)
{
    const RunEntry original{source, false, std::nullopt};
    EXPECT_NE(repeated, original);
    RunEntry sameSlide = repeated;
    sameSlide.slide = source;
    EXPECT_NE(sameSlide, original); // the repeat source alone tells them apart
    EXPECT_NE(qHash(sameSlide), qHash(original));
    EXPECT_EQ(qHash(repeated), qHash(RunEntry(repeated)));
}

TEST(SlideCounter, CountsOnlyShownEntries)
{
    QList<RunEntry> runOrder;
    for (int i = 0; i < 5; ++i) {
        // Index 1 is the skipped one, so five entries give a total of 4, and indices 0, 2, 3 and 4
        // count as 1, 2, 3 and 4.
        runOrder.append(RunEntry{textSlide(QString::number(i)), i == 1, std::nullopt});
    }
    runOrder[3].repeatSource =
            RunEntry::RepeatSource{ModelID<SectionRepeat>::generate(), runOrder.at(0).slide.id};
    // Reads the list by reference, so it must be called after the list is filled.
    const auto idAt = [&runOrder](int i) {
        return std::optional(runOrder.at(i).slide.id);
    };

    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> position;
        std::optional<SlideCounter> counter;
    } cases[] = {
            {"first entry", idAt(0), SlideCounter{1, 4}},
            {"on a skipped entry", idAt(1), std::nullopt},
            {"after the skipped entry", idAt(2), SlideCounter{2, 4}},
            {"on a repeated entry", idAt(3), SlideCounter{3, 4}},
            {"last entry", idAt(4), SlideCounter{4, 4}},
            {"not in the run order", ModelID<Slide>::generate(), std::nullopt},
            {"no position", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlideCounter::locate(c.position, runOrder), c.counter);
    }
}

// The entry at index 0 is skipped, so the search goes on to index 2, the second of three shown
// entries. The last entry adds to the total but does not move the position.
TEST(SlideCounter, FirstShownEntryWinsForAnIdentifierHeldTwice)
{
    const Slide slide = textSlide(u"Welcome"_s);
    const QList<RunEntry> runOrder{
            {slide, true, std::nullopt},
            {textSlide(u"Notices"_s), false, std::nullopt},
            {slide, false, std::nullopt},
            {slide, false, std::nullopt},
    };
    // The extra parentheses are needed because braces do not shield a comma from the macro.
    EXPECT_EQ(SlideCounter::locate(slide.id, runOrder), (SlideCounter{2, 3}));
    EXPECT_FALSE(SlideCounter::locate(slide.id, {}));
}

} // namespace
} // namespace qm
