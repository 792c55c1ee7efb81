/*
 * Checks how an overlay of skips and repeats turns a presentation into a run order. The fixture
 * names its slides and renders the entries returned by apply as one string, so a test can fill an
 * overlay, render it and compare text. Slides and repeats have to be named before rendering,
 * because the two name maps are what make identifiers readable. Other tests look at the overlay
 * itself: adding and removing repeats, toggling skips, equality and hashing, and the limits on
 * repeats that follow themselves.
 */
#include "model/live/RunOverlay.h"

#include "model/live/SongSectionRun.h"
#include "model/tests/live/LiveTestSupport.h"

#include <QHash>

#include <gtest/gtest.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livetest::groupOf;
using livetest::node;
using livetest::presentationOf;
using livetest::songSlide;
using livetest::textSlide;

// A top-level slide T, then a song group V1 V2 (verse), C1 C2 (chorus), B1 (bridge)
// and a text slide X. Run orders are written as names: "C1'R" is R's copy of C1, and a
// leading "-" marks a skipped entry.
class RunOverlayTest : public ::testing::Test
{
protected:
    RunOverlayTest()
    {
        const auto verse = ModelID<SongSection>::generate();
        const auto chorus = ModelID<SongSection>::generate();
        const auto bridge = ModelID<SongSection>::generate();
        t = named(u"T"_s, textSlide(u"Welcome"_s));
        v1 = named(u"V1"_s, songSlide(verse, 0, u"Verse"_s));
        v2 = named(u"V2"_s, songSlide(verse, 0, u"Verse"_s));
        c1 = named(u"C1"_s, songSlide(chorus, 0, u"Chorus"_s));
        c2 = named(u"C2"_s, songSlide(chorus, 0, u"Chorus"_s));
        b1 = named(u"B1"_s, songSlide(bridge, 0, u"Bridge"_s));
        x = named(u"X"_s, textSlide(u"Notices"_s));
        // The group's slides sit at indices 0 to 5 in the order V1 V2 C1 C2 B1 X; tests set skip
        // flags and insert slides by these indices.
        presentation = presentationOf({node(t), node(groupOf({v1, v2, c1, c2, b1, x}))});
    }

    // Registers the name under the slide's identifier and hands the slide back, so a call can wrap
    // the slide where it is made. Naming the same identifier again replaces the earlier name.
    Slide named(const QString& name, Slide slide)
    {
        m_names.insert(slide.id, name);
        return slide;
    }

    // Makes a fresh identifier unless the caller passes one, which tests do to force a particular
    // value. Like slide names, the name must be registered before the run order is rendered.
    ModelID<SectionRepeat> repeatNamed(
            const QString& name,
            ModelID<SectionRepeat> id = ModelID<SectionRepeat>::generate())
    {
        m_repeatNames.insert(id, name);
        return id;
    }

    // The song group is the second node; std::get throws if that node holds another alternative.
    // The reference leads into the presentation itself, so changes made through it show up in the
    // next rendering.
    SlideGroup& group() { return std::get<SlideGroup>(presentation.nodes[1].value); }

    // The run order as names, checking on the way what every repeated entry promises:
    // the derived identifier and an otherwise unchanged copy of its source.
    std::string runOrder(const RunOverlay& overlay) const
    {
        QStringList names;
        const QList<RunEntry> entries = overlay.apply(presentation);
        for (const RunEntry& entry : entries) {
            QString name;
            if (entry.repeatSource) {
                const RunEntry::RepeatSource& source = *entry.repeatSource;
                // An unregistered repeat gives an empty name here, so its copy of C1 would be
                // rendered as "C1'" with nothing after the mark.
                name = m_names.value(source.originalSlideID) + u'\'' + m_repeatNames.value(source.repeatID);
                EXPECT_EQ(entry.slide.id, RunOverlay::repeatSlideID(source.originalSlideID, source.repeatID));
                // With the source's identifier put back, the copy must equal a slide of the
                // presentation in full, so a change to anything else that slide equality covers is
                // caught.
                Slide original = entry.slide;
                original.id = source.originalSlideID;
                EXPECT_TRUE(containsSlide(original)) << name.toStdString();
            } else {
                name = m_names.value(entry.slide.id, u"?"_s);
                EXPECT_TRUE(containsSlide(entry.slide)) << name.toStdString();
            }
            // The explicit QString gives both branches one type, even where + yields a string
            // builder expression.
            names.append(entry.isSkipped ? QString(u'-' + name) : name);
        }
        // A std::string lets the tests compare by content with a plain literal and prints readably
        // when they fail.
        return names.join(u' ').toStdString();
    }

    // Compares whole slides and not just identifiers, and searches top-level slides as well as
    // groups.
    bool containsSlide(const Slide& slide) const
    {
        for (const SlideNode& n : presentation.nodes) {
            if (n.slides().contains(slide)) {
                return true;
            }
        }
        return false;
    }

    Presentation presentation;
    // These are copies of the slides placed in the presentation. Their identifiers stay valid for
    // lookups, but flags set through group() do not reach them.
    Slide t;
    Slide v1;
    Slide v2;
    Slide c1;
    Slide c2;
    Slide b1;
    Slide x;

private:
    QHash<ModelID<Slide>, QString> m_names;
    QHash<ModelID<SectionRepeat>, QString> m_repeatNames;
};

TEST_F(RunOverlayTest, EmptyOverlayGivesOneEntryPerSlideInTreeOrder)
{
    // Index 3 is C2. Its own flag is enough to skip it under an empty overlay, and the entry stays
    // in place instead of being dropped.
    group().slides[3].isSkippedInPresent = true;
    EXPECT_EQ(runOrder(RunOverlay()), "T V1 V2 C1 -C2 B1 X");
}

// A slide is skipped if the overlay's skipped set holds it, or if it is marked and the unskipped
// set does not hold it. So V2 plays when marked and unskipped, but not once it is in the skipped
// set too.
TEST_F(RunOverlayTest, SkipsKeepTheirPlaceAndSkippedWinsOverUnskipped)
{
    const struct
    {
        const char* name;
        bool marked;
        bool skipped;
        bool unskipped;
        const char* runOrder;
    } cases[] = {
            {"shown", false, false, false, "T V1 V2 C1 C2 B1 X"},
            {"skipped by the overlay", false, true, false, "T V1 -V2 C1 C2 B1 X"},
            {"marked", true, false, false, "T V1 -V2 C1 C2 B1 X"},
            {"marked and unskipped", true, false, true, "T V1 V2 C1 C2 B1 X"},
            {"marked, unskipped and skipped", true, true, true, "T V1 -V2 C1 C2 B1 X"},
            {"unskipped although not marked", false, false, true, "T V1 V2 C1 C2 B1 X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in both directions for each case, because the presentation is shared by the loop and
        // would otherwise carry over the previous mark.
        group().slides[1].isSkippedInPresent = c.marked;
        RunOverlay overlay;
        if (c.skipped) {
            overlay.skippedSlideIDs.insert(v2.id);
        }
        if (c.unskipped) {
            overlay.unskippedSlideIDs.insert(v2.id);
        }
        EXPECT_EQ(runOrder(overlay), c.runOrder);
    }
}

TEST_F(RunOverlayTest, RepeatPlaysTheWholeRunAfterThePlacedRun)
{
    RunOverlay overlay;
    const auto r = repeatNamed(u"R"_s);
    // Any slide of a run stands for the whole run. Naming C2 as the source plays both C1 and C2,
    // and placing the repeat after C1 puts the copies after C2, where that run ends.
    overlay.addRepeat(c2.id, RepeatPlacement::section(c1.id), r);
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 C1'R C2'R B1 X");

    const QList<RunEntry> entries = overlay.apply(presentation);
    // Seven slides plus two copies make nine entries, with the copies at indices 5 and 6. The
    // assertion stops the test before those indices are read from a shorter list.
    ASSERT_EQ(entries.size(), 9);
    EXPECT_EQ(entries.at(5).repeatSource, (RunEntry::RepeatSource{r, c1.id}));
    EXPECT_EQ(entries.at(6).repeatSource, (RunEntry::RepeatSource{r, c2.id}));
    // Rebuilding gives the same identifiers, so a position on a copy survives.
    EXPECT_EQ(overlay.apply(presentation), entries);
}

TEST_F(RunOverlayTest, NestedRepeatsPlayDepthFirstInListOrder)
{
    RunOverlay overlay;
    const auto r1 = repeatNamed(u"R1"_s);
    const auto r2 = repeatNamed(u"R2"_s);
    const auto r3 = repeatNamed(u"R3"_s);
    const auto r4 = repeatNamed(u"R4"_s);
    overlay.addRepeat(c1.id, RepeatPlacement::section(c2.id), r1);
    overlay.addRepeat(v1.id, RepeatPlacement::section(c1.id), r2);
    // R3 hangs on R1, so it plays straight after R1's copies and ahead of R2, although R2 was
    // added earlier. R1 and R2 share the chorus as their place and keep their list order.
    overlay.addRepeat(b1.id, RepeatPlacement::repeat(r1), r3);
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 C1'R1 C2'R1 B1'R3 V1'R2 V2'R2 B1 X");

    // Deeper still, and a repeat after the bridge; added last, R4 still plays under R3.
    overlay.addRepeat(c2.id, RepeatPlacement::section(b1.id), repeatNamed(u"R5"_s));
    overlay.addRepeat(v2.id, RepeatPlacement::repeat(r3), r4);
    // After the chorus the walk goes R1, its child R3, R3's child R4, and then back up to R2. R5
    // waits for the end of the bridge run.
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 C1'R1 C2'R1 B1'R3 V1'R4 V2'R4 V1'R2 V2'R2 B1 C1'R5 C2'R5 X");
}

// Copies are placed where a run ends, and none of these places belongs to a run: T is outside any
// group, X is not a song slide, and the last identifier names nothing.
TEST_F(RunOverlayTest, RepeatsPlacedWhereNoRunEndsNeverPlay)
{
    const struct
    {
        const char* name;
        ModelID<Slide> after;
    } cases[] = {
            {"a top-level slide", t.id},
            {"a text slide of the group", x.id},
            {"a deleted slide", ModelID<Slide>::generate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunOverlay overlay;
        const auto r = repeatNamed(u"R"_s);
        overlay.addRepeat(c1.id, RepeatPlacement::section(c.after), r);
        // Q hangs on R, so it is reached through R alone and stays silent along with it.
        overlay.addRepeat(v1.id, RepeatPlacement::repeat(r), repeatNamed(u"Q"_s));
        EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 B1 X");
    }
    // Here the missing anchor is a repeat instead of a slide, with the same outcome.
    RunOverlay dangling;
    dangling.addRepeat(
            c1.id,
            RepeatPlacement::repeat(ModelID<SectionRepeat>::generate()),
            repeatNamed(u"R"_s));
    EXPECT_EQ(runOrder(dangling), "T V1 V2 C1 C2 B1 X");
}

TEST_F(RunOverlayTest, RepeatOfADeletedSectionSilencesItsChainUntilRemoved)
{
    RunOverlay overlay;
    const auto r1 = repeatNamed(u"R1"_s);
    const auto r2 = repeatNamed(u"R2"_s);
    // R1's source names no slide, so it yields no copies. R2 has a valid source but hangs on R1,
    // so it does not play either.
    overlay.addRepeat(ModelID<Slide>::generate(), RepeatPlacement::section(c2.id), r1);
    overlay.addRepeat(b1.id, RepeatPlacement::repeat(r1), r2);
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 B1 X");

    // Removing R1 hands its placement to R2, which now follows the chorus directly and starts to
    // play.
    overlay.removeRepeat(r1);
    ASSERT_EQ(overlay.repeats.size(), 1);
    EXPECT_EQ(overlay.repeats.at(0).after, RepeatPlacement::section(c2.id));
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 B1'R2 B1 X");
}

TEST_F(RunOverlayTest, RepeatOfARunInAnotherGroup)
{
    const Slide d1 = named(u"D1"_s, songSlide(ModelID<SongSection>::generate(), 0, u"Doxology"_s));
    presentation.nodes.append(node(groupOf({d1})));
    RunOverlay overlay;
    // The source run and the place of the repeat may lie in different groups. The copy plays after
    // the verse run, and D1 itself keeps its own place at the end.
    overlay.addRepeat(d1.id, RepeatPlacement::section(v2.id), repeatNamed(u"R"_s));
    EXPECT_EQ(runOrder(overlay), "T V1 V2 D1'R C1 C2 B1 X D1");
}

TEST_F(RunOverlayTest, RepeatedEntriesFollowOnlyTheSourceFlagAndUnskip)
{
    group().slides[2].isSkippedInPresent = true; // C1
    RunOverlay overlay;
    const auto r = repeatNamed(u"R"_s);
    // A repeat may be placed after the very run it copies; the copies then follow C2. C1's own
    // mark skips its copy too, while C2's copy plays.
    overlay.addRepeat(c1.id, RepeatPlacement::section(c1.id), r);
    EXPECT_EQ(runOrder(overlay), "T V1 V2 -C1 C2 -C1'R C2'R B1 X");

    // The copy's own identifier names no presentation slide: skipping it does nothing.
    overlay.skippedSlideIDs.insert(RunOverlay::repeatSlideID(c2.id, r));
    EXPECT_EQ(runOrder(overlay), "T V1 V2 -C1 C2 -C1'R C2'R B1 X");
    // Skipping the source skips only the source.
    overlay.skippedSlideIDs.insert(c2.id);
    EXPECT_EQ(runOrder(overlay), "T V1 V2 -C1 -C2 -C1'R C2'R B1 X");

    // The unskipped set works through the source's identifier, so this one insertion brings back
    // both C1 and its copy. C2 stays skipped by the overlay, which does not affect its copy.
    overlay.unskippedSlideIDs.insert(c1.id);
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 -C2 C1'R C2'R B1 X");
}

TEST_F(RunOverlayTest, CopiesAlreadyKeptInThePresentationAreLeftOut)
{
    RunOverlay overlay;
    const auto r = repeatNamed(u"R"_s);
    overlay.addRepeat(c1.id, RepeatPlacement::section(c1.id), r);
    // As keeping the repeat leaves it: a copy of C1 under the copy's identifier, as an
    // appearance of its own after the chorus.
    Slide kept = c1;
    // This is the identifier apply derives for R's copy of C1. As a slide of the presentation
    // already has it, that copy is left out and C2'R plays alone.
    kept.id = RunOverlay::repeatSlideID(c1.id, r);
    // C1 and C2 store occurrence 0, so a different number keeps this slide out of their run. With
    // 0 the run would reach as far as K, and the repeat would play after K instead of before it.
    kept.content.as<SongSlideContent>()->occurrence = 1;
    // Index 4 is the place right after C2.
    group().slides.insert(4, named(u"K"_s, kept));
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 C2'R K B1 X");
}

TEST_F(RunOverlayTest, RepeatSlideIDIsTheByteWiseXorInRfcOrder)
{
    // Bytes facing ff are inverted and bytes facing 00 stay as they are: 00112233 becomes
    // FFEEDDCC, 4455 stays, 6677 becomes 9988, 8899 stays, and the last six bytes turn into
    // 554433221100.
    const ModelID<Slide> slide(QUuid(u"00112233-4455-6677-8899-aabbccddeeff"_s));
    const ModelID<SectionRepeat> repeat(QUuid(u"ffffffff-0000-ffff-0000-ffffffffffff"_s));
    EXPECT_EQ(
            RunOverlay::repeatSlideID(slide, repeat).description(),
            u"FFEEDDCC-4455-9988-8899-554433221100"_s);

    // XOR gives the same result with its operands swapped, and a value combined with itself gives
    // the null identifier.
    const ModelID<Slide> a = ModelID<Slide>::generate();
    const ModelID<Slide> b = ModelID<Slide>::generate();
    EXPECT_EQ(
            RunOverlay::repeatSlideID(a, ModelID<SectionRepeat>(b.rawValue())),
            RunOverlay::repeatSlideID(b, ModelID<SectionRepeat>(a.rawValue())));
    EXPECT_EQ(RunOverlay::repeatSlideID(a, ModelID<SectionRepeat>(a.rawValue())), ModelID<Slide>(QUuid()));

    // A zero repeat identifier gives every copy its source's identifier: all left out.
    RunOverlay overlay;
    overlay.addRepeat(c1.id, RepeatPlacement::section(c2.id), repeatNamed(u"Z"_s, ModelID<SectionRepeat>()));
    EXPECT_EQ(RunOverlay::repeatSlideID(c1.id, ModelID<SectionRepeat>()), c1.id);
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 B1 X");
}

TEST_F(RunOverlayTest, AddRepeatAppendsEvenAnIdentifierInUse)
{
    RunOverlay overlay;
    const auto r = ModelID<SectionRepeat>::generate();
    EXPECT_EQ(overlay.addRepeat(c1.id, RepeatPlacement::section(c1.id), r), r);
    // Neither the duplicate identifier nor the placement after itself is rejected; the repeat is
    // appended and the given identifier is returned.
    EXPECT_EQ(overlay.addRepeat(v1.id, RepeatPlacement::repeat(r), r), r);
    ASSERT_EQ(overlay.repeats.size(), 2);
    EXPECT_EQ(overlay.repeats.at(1), (SectionRepeat{r, v1.id, RepeatPlacement::repeat(r)}));
}

TEST_F(RunOverlayTest, RepeatsSharingAnIdentifierStopAtTheDepthLimit)
{
    // The second is placed after their common identifier, so it follows itself: once
    // per level from 1 up to the number of repeats.
    RunOverlay overlay;
    const auto shared = repeatNamed(u"S"_s);
    overlay.addRepeat(c1.id, RepeatPlacement::section(c2.id), shared);
    overlay.addRepeat(b1.id, RepeatPlacement::repeat(shared), shared);
    // Two repeats allow levels 1 and 2, so B1 plays twice after the first repeat's C1 and C2.
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 C1'S C2'S B1'S B1'S B1 X");

    // Placed after a top-level slide, U does not play, but it raises the number of repeats to
    // three. The limit grows with it, and B1 now plays three times.
    overlay.addRepeat(v1.id, RepeatPlacement::section(t.id), repeatNamed(u"U"_s));
    EXPECT_EQ(runOrder(overlay), "T V1 V2 C1 C2 C1'S C2'S B1'S B1'S B1'S B1 X");
}

TEST_F(RunOverlayTest, SelfFeedingRepeatsAreBoundedAndLeaveTheRunUsable)
{
    // Twelve repeats under one identifier, eleven placed after it: unbounded, each
    // level would play eleven times as often as the one above.
    const struct
    {
        const char* name;
        ModelID<SectionRepeat> id;
        // With the zero identifier the copies are all left out, so a limit that counted added
        // entries alone would not be reached. The walk must end in that case too.
        bool addsEntries;
    } cases[] = {
            {"copies that play", ModelID<SectionRepeat>::generate(), true},
            {"copies all left out", ModelID<SectionRepeat>(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunOverlay overlay;
        overlay.addRepeat(c1.id, RepeatPlacement::section(c2.id), c.id);
        // Each level would multiply the plays by eleven: 11, 121, 1331 and so on, over as many
        // levels as there are repeats, which is twelve here.
        for (int i = 0; i < 11; ++i) {
            overlay.addRepeat(b1.id, RepeatPlacement::repeat(c.id), c.id);
        }
        const auto started = std::chrono::steady_clock::now();
        const QList<RunEntry> entries = overlay.apply(presentation);
        // The generous limit is there to catch a runaway walk, not to measure speed.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));

        QList<ModelID<Slide>> own;
        qsizetype repeated = 0;
        for (const RunEntry& entry : entries) {
            if (entry.repeatSource) {
                ++repeated;
            } else {
                own.append(entry.slide.id);
            }
        }
        // B1 and X come after the repeats, so this shows that reaching a limit cuts off copies and
        // not the slides that follow them.
        EXPECT_EQ(own, (QList<ModelID<Slide>>{t.id, v1.id, v2.id, c1.id, c2.id, b1.id, x.id}));
        EXPECT_LE(repeated, RunOverlay::kMaxRepeatedEntries);
        EXPECT_EQ(repeated > 0, c.addsEntries);
        // The cut has to fall at the same point on each call, or a position on a copy would not
        // survive a rebuild.
        EXPECT_EQ(overlay.apply(presentation), entries);
    }
}

TEST_F(RunOverlayTest, RemoveRepeatHandsItsPlacementOn)
{
    RunOverlay overlay;
    const auto r1 = ModelID<SectionRepeat>::generate();
    const auto r2 = ModelID<SectionRepeat>::generate();
    const auto r3 = ModelID<SectionRepeat>::generate();
    overlay.addRepeat(c1.id, RepeatPlacement::section(c1.id), r1);
    overlay.addRepeat(v1.id, RepeatPlacement::repeat(r1), r2);
    // A second repeat under R1's identifier, placed after that identifier. The removal below takes
    // out both, and what is handed on is the placement of the first, after the chorus.
    overlay.addRepeat(b1.id, RepeatPlacement::repeat(r1), r1);
    overlay.addRepeat(b1.id, RepeatPlacement::repeat(r2), r3);

    const RunOverlay before = overlay;
    // Removing an identifier that no repeat has leaves the overlay as it was.
    overlay.removeRepeat(ModelID<SectionRepeat>::generate());
    EXPECT_EQ(overlay, before);

    // R2 hung on R1 and moves to the place after the chorus; R3 hangs on R2, which stays, so its
    // placement is unchanged.
    overlay.removeRepeat(r1);
    EXPECT_EQ(
            overlay.repeats,
            (QList<SectionRepeat>{
                    {r2, v1.id, RepeatPlacement::section(c1.id)},
                    {r3, b1.id, RepeatPlacement::repeat(r2)}}));
}

TEST_F(RunOverlayTest, ToggleSkipSequences)
{
    // Each step toggles the chorus run and names what is skipped afterwards.
    const struct
    {
        const char* name;
        QList<bool> marked; // C1, C2
        QList<const char*> runOrders;
    } cases[] = {
            {"nothing marked", {false, false}, {"T V1 V2 -C1 -C2 B1 X", "T V1 V2 C1 C2 B1 X"}},
            {"all marked",
             {true, true},
             {"T V1 V2 C1 C2 B1 X", "T V1 V2 -C1 -C2 B1 X", "T V1 V2 C1 C2 B1 X"}},
            {"some marked", {true, false}, {"T V1 V2 -C1 -C2 B1 X", "T V1 V2 -C1 C2 B1 X"}},
    };
    // A toggle shows the run if all of it is skipped, and otherwise skips all of it. With C1
    // marked and C2 shown, the first toggle skips both; the second brings back C2, while C1 stays
    // skipped by its own mark.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        group().slides[2].isSkippedInPresent = c.marked.at(0);
        group().slides[3].isSkippedInPresent = c.marked.at(1);
        // The overlay is new for each case but carries over from step to step, since each expected
        // order builds on the toggles before it.
        RunOverlay overlay;
        for (const char* expected : c.runOrders) {
            overlay.toggleSkip({c1.id, c2.id}, presentation);
            EXPECT_EQ(runOrder(overlay), expected);
        }
    }

    group().slides[2].isSkippedInPresent = true;
    group().slides[3].isSkippedInPresent = true;
    RunOverlay overlay;
    // Both slides are marked, so the first toggle has to put them into the unskipped set to show
    // them. The next one skips them through the skipped set, and the third clears that set again.
    overlay.toggleSkip({c1.id, c2.id}, presentation);
    EXPECT_EQ(overlay.unskippedSlideIDs, (QSet<ModelID<Slide>>{c1.id, c2.id}));
    overlay.toggleSkip({c1.id, c2.id}, presentation);
    overlay.toggleSkip({c1.id, c2.id}, presentation);
    // Toggling never takes anything out of the unskipped set.
    EXPECT_EQ(overlay.unskippedSlideIDs, (QSet<ModelID<Slide>>{c1.id, c2.id}));
    EXPECT_TRUE(overlay.skippedSlideIDs.isEmpty());

    const RunOverlay untouched = overlay;
    // An empty list of slides gives nothing to toggle, so the overlay must not change.
    overlay.toggleSkip({}, presentation);
    EXPECT_EQ(overlay, untouched);
}

// The answer is true for a list that is not empty and whose slides are all skipped. C1 and C2
// together count as shown because C2 plays.
TEST_F(RunOverlayTest, IsSkippedAsksEverySlide)
{
    group().slides[2].isSkippedInPresent = true; // C1
    const ModelID<Slide> unknown = ModelID<Slide>::generate();
    RunOverlay overlay;
    overlay.skippedSlideIDs.insert(v1.id);
    const struct
    {
        const char* name;
        QList<ModelID<Slide>> ids;
        bool skipped;
    } cases[] = {
            {"empty list", {}, false},
            {"skipped by the overlay", {v1.id}, true},
            {"marked", {c1.id}, true},
            {"one shown", {c1.id, c2.id}, false},
            {"an identifier naming no slide", {unknown}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(overlay.isSkipped(c.ids, presentation), c.skipped);
    }
    // An identifier that names no slide has no mark to consult, but it counts as skipped once the
    // overlay's set holds it.
    overlay.skippedSlideIDs.insert(unknown);
    EXPECT_TRUE(overlay.isSkipped({unknown, c1.id}, presentation));
    overlay.unskippedSlideIDs.insert(c1.id);
    EXPECT_FALSE(overlay.isSkipped({c1.id}, presentation));
}

TEST(RunOverlay, EqualityAndHashTakeTheSetsAsSetsAndTheRepeatsInOrder)
{
    QList<ModelID<Slide>> ids;
    for (int i = 0; i < 20; ++i) {
        ids.append(ModelID<Slide>::generate());
    }
    RunOverlay forwards;
    RunOverlay backwards;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        forwards.skippedSlideIDs.insert(ids.at(i));
        // Both sets end up with the same twenty identifiers, inserted in opposite orders. A set's
        // iteration order may depend on its insertion history, so the hash must not depend on it.
        backwards.skippedSlideIDs.insert(ids.at(ids.size() - 1 - i));
    }
    EXPECT_EQ(forwards, backwards);
    EXPECT_EQ(qHash(forwards), qHash(backwards));

    RunOverlay moved = forwards;
    // Moving one identifier to the other set leaves the union of both unchanged, so equality and
    // hash must take account of which set holds it.
    moved.skippedSlideIDs.remove(ids.at(0));
    moved.unskippedSlideIDs.insert(ids.at(0));
    EXPECT_NE(moved, forwards);
    EXPECT_NE(qHash(moved), qHash(forwards));

    const auto r1 = ModelID<SectionRepeat>::generate();
    const auto r2 = ModelID<SectionRepeat>::generate();
    RunOverlay ordered;
    ordered.addRepeat(ids.at(0), RepeatPlacement::section(ids.at(1)), r1);
    // Both repeats share source and placement, so their order in the list is all that differs
    // between the two overlays. That order decides which one plays first.
    ordered.addRepeat(ids.at(0), RepeatPlacement::section(ids.at(1)), r2);
    RunOverlay swapped;
    swapped.addRepeat(ids.at(0), RepeatPlacement::section(ids.at(1)), r2);
    swapped.addRepeat(ids.at(0), RepeatPlacement::section(ids.at(1)), r1);
    EXPECT_NE(ordered, swapped);
    EXPECT_NE(qHash(ordered), qHash(swapped));
}

TEST(RepeatPlacement, SameVariantAndIdentifierMakeEqualPlacements)
{
    // One value is used for both kinds of identifier, so the two placements differ in nothing but
    // their kind.
    const QUuid uuid = QUuid::createUuid();
    const RepeatPlacement section = RepeatPlacement::section(ModelID<Slide>(uuid));
    const RepeatPlacement repeat = RepeatPlacement::repeat(ModelID<SectionRepeat>(uuid));
    EXPECT_NE(section, repeat);
    EXPECT_NE(qHash(section), qHash(repeat));
    EXPECT_EQ(section, RepeatPlacement::section(ModelID<Slide>(uuid)));
    EXPECT_EQ(qHash(repeat), qHash(RepeatPlacement::repeat(ModelID<SectionRepeat>(uuid))));
}

} // namespace
} // namespace qm
