/*
 * Checks that applying a RevertPresentation command turns a document back into the checkpoint the
 * command holds, and that the returned change describes what differed. One table-driven test edits
 * a copy of a small fixture document to make each checkpoint, applies the command to the unedited
 * document, then applies it once more to its own output. A second test covers the title and the
 * checkpoint stored inside the command.
 */
#include "model/documentcommands/RevertPresentation.h"

#include "model/tests/documentcommands/DocumentCommandsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace doctest;

// Node 0 is a lone slide and node 1 is a group of b and c, which is why the cases reach into
// nodes[1]. The member order matters: songs and current are initialised from the slides declared
// above them.
struct RevertFixture
{
    Slide a = textSlide(u"A"_s);
    Slide b = textSlide(u"B"_s);
    Slide c = textSlide(u"C"_s);
    SlideGroup songs = group({b, c});
    Presentation current = presentation({node(a), node(songs)});
};

TEST(RevertPresentation, ReportsWhatTheCheckpointPutsBack)
{
    const RevertFixture f;
    const Slide added = textSlide(u"Added"_s);

    const struct
    {
        const char* name;
        std::function<void(Presentation&)> checkpointEdit;
        // The arguments of change are the slides whose content differs, a flag for a different
        // arrangement of slides and groups, and a flag for the presentation's own fields.
        PresentationChange expected;
    } cases[] = {
            {"equal", [](Presentation&) {}, change({})},
            {"one body text",
             [&](Presentation& p) {
                 // The slide keeps its identifier and place, so only b is listed and both flags
                 // stay unset.
                 std::get<SlideGroup>(p.nodes[1].value).slides[0].content.as<TextContent>()->body = u"Old"_s;
             },
             change({f.b.id})},
            {"a slide deleted since",
             [&](Presentation& p) { p.nodes.append(node(added)); },
             change({added.id}, true)},
            {"a slide added since",
             [](Presentation& p) { std::get<SlideGroup>(p.nodes[1].value).slides.removeLast(); },
             change({}, true)},
            {"two slides swapped",
             [](Presentation& p) {
                 auto& slides = std::get<SlideGroup>(p.nodes[1].value).slides;
                 slides.swapItemsAt(0, 1);
             },
             change({}, true)},
            {"a slide moved out of its group",
             [&](Presentation& p) {
                 std::get<SlideGroup>(p.nodes[1].value).slides.removeFirst();
                 // Slide b comes back with the same identifier and content, so the move counts as
                 // a new arrangement and b is not listed as changed.
                 p.nodes.insert(1, node(f.b));
             },
             change({}, true)},
            {"a group renamed since",
             [](Presentation& p) { std::get<SlideGroup>(p.nodes[1].value).name = u"Old"_s; },
             change({}, true)},
            {"the name", [](Presentation& p) { p.name = u"Saturday"_s; }, change({}, false, true)},
            {"the theme", [](Presentation& p) { p.themeID = themeID(3); }, change({}, false, true)},
            {"the default transition",
             [](Presentation& p) { p.defaultTransition = TransitionSettings::crossfade(0.5); },
             change({}, false, true)},
            {"the embedded themes",
             [](Presentation& p) { p.themes.append(theme(themeID(4), u"Kept"_s)); },
             change({}, false, true)},
            {"identity and schema version",
             [](Presentation& p) {
                 p.id = ModelID<Presentation>::generate();
                 p.schemaVersion = 2;
             },
             change({}, false, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a copy keeps the identifiers shared, so each case differs from the current
        // document only by its own edit.
        Presentation checkpoint = f.current;
        c.checkpointEdit(checkpoint);
        const RevertPresentation command(checkpoint, u"Discard Private Edits"_s);
        EXPECT_EQ(command.name(), u"Discard Private Edits"_s);

        const Applied outcome = applied(command, f.current);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(*outcome.result, c.expected);
        EXPECT_EQ(outcome.after, checkpoint);
        // In the case that sets schemaVersion to 2, the reverted document must carry 2 as well.
        EXPECT_EQ(outcome.after.schemaVersion, checkpoint.schemaVersion);

        const Applied again = applied(command, outcome.after);
        ASSERT_TRUE(again.result.has_value());
        EXPECT_TRUE(again.result->isEmpty()) << "a second revert finds nothing to put back";
        EXPECT_EQ(again.after, checkpoint);
    }
}

TEST(RevertPresentation, KeepsItsCheckpointAndTitle)
{
    RevertFixture f;
    RevertPresentation command(f.current, u"Revert"_s);
    command.setName(u"Discard Private Edits"_s);
    EXPECT_EQ(command.name(), u"Discard Private Edits"_s);

    // This copy is taken before the edit below, so it records what the command was given.
    const Presentation checkpoint = f.current;
    f.current.name = u"Edited later"_s;
    EXPECT_EQ(command.checkpoint, checkpoint) << "held by value";
}

} // namespace
} // namespace qm
