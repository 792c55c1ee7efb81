/*
 * Compares RunSteps::of with LiveState::runOrder, entry by entry, over a table of changes to one
 * small two-song presentation. The fixture builds a base state. For each case the test copies that
 * state, applies the change, then derives both sequences and matches their identifiers, skip flags
 * and credit marks. It then moves the operator position through the entries of the run order, and
 * to an identifier found nowhere, to check that currentEntry and slideCounter give what a plain
 * search of the run order gives.
 */
#include "model/livestate/RunSteps.h"

#include "model/livestate/LiveState.h"
#include "model/tests/livestate/LiveStateTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::skippedInPresent;
using livestatetest::songGroup;
using livestatetest::songSlide;
using livestatetest::stateOf;
using livestatetest::textSlide;

// The steps stand in for the full run order wherever only identifiers and skip flags
// matter; they must agree with it in every case the run order knows.
class RunStepsTest : public ::testing::Test
{
protected:
    RunStepsTest()
    {
        // v1 and v2 share the verse identifier and so belong to one section, while c1 has its own.
        // Repeating v1 therefore concerns a section of two slides and repeating c1 a section of
        // one.
        const auto verse = ModelID<SongSection>::generate();
        const auto chorus = ModelID<SongSection>::generate();
        v1 = songSlide(grace, verse, u"Amazing grace"_s);
        v2 = songSlide(grace, verse, u"How sweet"_s);
        c1 = songSlide(grace, chorus, u"My chains are gone"_s);
        // t is the one slide the document itself skips, which gives the unskip case below
        // something to override.
        t = skippedInPresent(textSlide(u"Notices"_s));
        w1 = songSlide(praise, ModelID<SongSection>::generate(), u"Praise Him"_s);
        base = stateOf(presentationOf(
                {node(songGroup(grace, {v1, v2, c1})), node(t), node(songGroup(praise, {w1}))}));
        base.copyright.credits.songs.insert(grace, SongCredit{u"Amazing Grace"_s, {}, {}, {}});
        base.copyright.credits.songs.insert(praise, SongCredit{u"Praise"_s, {}, {}, {}});
    }

    // Changes the state passed in and not the fixture, so base stays the same for the next case.
    void separateCredits(LiveState& s) const
    {
        s.copyright.policy.position = AppSettings::CopyrightPosition::SeparateFinalSlide;
    }

    ModelID<Song> grace = ModelID<Song>::generate();
    ModelID<Song> praise = ModelID<Song>::generate();
    Slide v1;
    Slide v2;
    Slide c1;
    Slide t;
    Slide w1;
    LiveState base;
};

TEST_F(RunStepsTest, AgreeWithTheRunOrder)
{
    const struct
    {
        const char* name;
        std::function<void(LiveState&)> change;
    } cases[] = {
            {"as the document says",
             [](LiveState&) {
             }},
            {"skips and unskips",
             [&](LiveState& s) {
                 // Both overrides point away from the document: v2 is shown there and becomes
                 // skipped, t is skipped there and becomes shown.
                 s.runOverlay.skippedSlideIDs = {v2.id};
                 s.runOverlay.unskippedSlideIDs = {t.id};
             }},
            {"a repeat and a repeat after it",
             [&](LiveState& s) {
                 // The identifier of the first repeat is kept because the second repeat is placed
                 // after that repeat, not after a section.
                 const auto first = ModelID<SectionRepeat>::generate();
                 s.runOverlay.addRepeat(c1.id, RepeatPlacement::section(v1.id), first);
                 s.runOverlay.addRepeat(
                         v1.id,
                         RepeatPlacement::repeat(first),
                         ModelID<SectionRepeat>::generate());
             }},
            {"separate credits",
             [&](LiveState& s) {
                 separateCredits(s);
             }},
            {"separate credits, a run skipped",
             [&](LiveState& s) {
                 separateCredits(s);
                 // w1 is the only slide of its song, so this skips that song's whole run while
                 // separate credits are on.
                 s.runOverlay.skippedSlideIDs = {w1.id};
             }},
            {"separate credits after repeats",
             [&](LiveState& s) {
                 separateCredits(s);
                 // c1 ends the first song's own slides, so the repeat of the verse lands where
                 // that song's credit slide is also due. The two sequences must agree on the
                 // order.
                 s.runOverlay.addRepeat(
                         v1.id,
                         RepeatPlacement::section(c1.id),
                         ModelID<SectionRepeat>::generate());
             }},
            {"a slide identifier held twice",
             [&](LiveState& s) {
                 separateCredits(s);
                 Slide twin = textSlide(u"Twin"_s);
                 // The twin goes to the front of the list, so v2's identifier occurs there and
                 // again inside the song group. A lookup by identifier then has two candidates.
                 twin.id = v2.id;
                 s.presentation.nodes.prepend(node(twin));
             }},
            {"an empty presentation",
             [](LiveState& s) {
                 s.presentation.nodes.clear();
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so no change carries over into the next one.
        LiveState state = base;
        c.change(state);
        const QList<RunEntry> runOrder = state.runOrder();
        const RunSteps::Run run = RunSteps::of(state);

        // The loop below indexes both lists with the same i, so a difference in length has to stop
        // the test here.
        ASSERT_EQ(run.steps.size(), runOrder.size());
        for (qsizetype i = 0; i < runOrder.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(run.steps.at(i).slideID, runOrder.at(i).slide.id);
            EXPECT_EQ(run.steps.at(i).isSkipped, runOrder.at(i).isSkipped);
            EXPECT_EQ(run.steps.at(i).credit.has_value(), state.isCopyrightSlide(runOrder.at(i).slide.id));
        }

        // The position queries built on the steps answer as the full run order does.
        QList<ModelID<Slide>> positions = {ModelID<Slide>::generate()};
        // The list already holds a fresh identifier that no slide has, so the answer for a
        // position outside the run is checked even when the presentation is empty.
        for (const RunEntry& entry : runOrder) {
            positions.append(entry.slide.id);
        }
        for (const ModelID<Slide>& position : positions) {
            state.operatorPosition = position;
            // The first entry with the identifier wins. For the identifier held twice this is the
            // twin at the front, not v2 in the song. With no match, expected stays empty.
            std::optional<RunEntry> expected;
            for (const RunEntry& entry : runOrder) {
                if (entry.slide.id == position) {
                    expected = entry;
                    break;
                }
            }
            EXPECT_EQ(state.currentEntry(), expected);
            EXPECT_EQ(state.slideCounter(), SlideCounter::locate(position, runOrder));
        }
    }
}

} // namespace
} // namespace qm
