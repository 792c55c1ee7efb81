/*
 * Checks how MoveSlides rearranges slides and groups, and which moves it refuses. Starting trees
 * come from two small builders, and the result is written back as text such as "A G(B C)" so that
 * a whole tree can be compared at once. Most moves go through runMoves, which turns labels into
 * identifiers, applies the command to a fresh copy and compares both the tree and the reported
 * change. Titles and refusals have tables of their own.
 */
#include "model/slidecommands/MoveSlides.h"

#include "model/tests/slidecommands/SlideCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace slidetest;

// Four ungrouped slides, so top-level positions run from 0, before A, to 4, after D.
Presentation abcd()
{
    return presentationOf(
            {SlideNode{labelled(u"A"_s)},
             SlideNode{labelled(u"B"_s)},
             SlideNode{labelled(u"C"_s)},
             SlideNode{labelled(u"D"_s)}});
}

// A G(B C) H(D E) F K(X)
Presentation grouped()
{
    // Five top-level nodes holding seven slides. A group counts as one node, so top-level
    // positions run from 0 to 5, while G and H each take 0 to 2 and K takes 0 to 1.
    return presentationOf(
            {SlideNode{labelled(u"A"_s)},
             SlideNode{group(u"G"_s, {labelled(u"B"_s), labelled(u"C"_s)})},
             SlideNode{group(u"H"_s, {labelled(u"D"_s), labelled(u"E"_s)})},
             SlideNode{labelled(u"F"_s)},
             SlideNode{group(u"K"_s, {labelled(u"X"_s)})}});
}

// One move and the tree it must produce. Without a group name the index is a top-level position,
// otherwise a position inside that group. Either way it counts places in the tree as it stands
// before the move.
struct MoveCase
{
    const char* name;
    QStringList items; // slide labels, "#" before a group's name
    std::optional<QString> intoGroup;
    qint64 index;
    QString tree;
};

// Each case starts from the same tree, so rows are independent and can be reordered. A command
// that is refused ends the run at that row.
void runMoves(const Presentation& start, std::initializer_list<MoveCase> cases)
{
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation presentation = start;
        const QSet<SlideNode::ID> items = itemsNamed(presentation, c.items);
        const SlidePosition to =
                c.intoGroup ? SlidePosition::inGroup(groupID(presentation, *c.intoGroup), c.index)
                            : SlidePosition::topLevel(c.index);
        // Works out which slides the command must report, from the tree before the move. A slide
        // counts when it is named itself or when its group is named, so "#G" with "B" gives B and
        // C once each. Slides that end up where they began are still expected in the report.
        QSet<ModelID<Slide>> moved;
        for (const SlideNode& node : presentation.nodes) {
            for (const Slide& slide : node.slides()) {
                if (items.contains(SlideNode::ID{slide.id}) || items.contains(node.id())) {
                    moved.insert(slide.id);
                }
            }
        }

        const PresentationEditResult result = applied(MoveSlides(items, to), presentation);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(treeText(presentation), c.tree);
        EXPECT_EQ(*result, structureChange(moved));
    }
}

// An index is an anchor in the old tree, so moved items in front of it must be discounted when
// inserting. For A to 2, taking A out leaves B C D and the anchor falls to 1, which gives B A C D.
// For A and C to 4 it falls to 2 in B D, which gives B D A C. The order in which items are listed
// has no effect.
TEST(MoveSlidesTest, WorkedExamples)
{
    runMoves(
            abcd(),
            {
                    {"A to 2: before C", {u"A"_s}, std::nullopt, 2, u"B A C D"_s},
                    {"C to 0: before A", {u"C"_s}, std::nullopt, 0, u"C A B D"_s},
                    {"B and C to 2, inside their own run: unchanged",
                     {u"B"_s, u"C"_s},
                     std::nullopt,
                     2,
                     u"A B C D"_s},
                    {"A and C to 4: the end, in document order",
                     {u"A"_s, u"C"_s},
                     std::nullopt,
                     4,
                     u"B D A C"_s},
                    {"D and A, listed so, to 2: document order before C",
                     {u"D"_s, u"A"_s},
                     std::nullopt,
                     2,
                     u"B A D C"_s},
            });
}

// Positions at the edges of the moved run leave the tree as it was, and they still succeed instead
// of being refused. For A and C to 1, A lies in front of the anchor, so the pair goes to 0 in B D
// and gives A C B D.
TEST(MoveSlidesTest, TopLevelDestinations)
{
    runMoves(
            abcd(),
            {
                    {"a slide to its own place", {u"B"_s}, std::nullopt, 1, u"A B C D"_s},
                    {"a slide to just after itself", {u"B"_s}, std::nullopt, 2, u"A B C D"_s},
                    {"a run to its leading edge", {u"B"_s, u"C"_s}, std::nullopt, 1, u"A B C D"_s},
                    {"a run to its trailing edge", {u"B"_s, u"C"_s}, std::nullopt, 3, u"A B C D"_s},
                    {"scattered items are gathered", {u"A"_s, u"C"_s}, std::nullopt, 1, u"A C B D"_s},
                    {"everything from the index on moves",
                     {u"C"_s, u"D"_s, u"A"_s},
                     std::nullopt,
                     2,
                     u"B A C D"_s},
            });
}

// A group that loses its last slide disappears, but only after the destination has been resolved,
// so it can still serve as the anchor. Moving D and E within H empties H for a moment without
// removing it. Moving X and D into G at 1 gives G(B D X C), since D comes first in the document,
// and K vanishes because X was its only slide.
TEST(MoveSlidesTest, BetweenGroupsAndTheTopLevel)
{
    runMoves(
            grouped(),
            {
                    {"every slide of a group out removes the group",
                     {u"B"_s, u"C"_s},
                     std::nullopt,
                     0,
                     u"B C A H(D E) F K(X)"_s},
                    {"a group and one of its slides move whole",
                     {u"#G"_s, u"B"_s},
                     std::nullopt,
                     4,
                     u"A H(D E) F G(B C) K(X)"_s},
                    {"a group whose slides all leave still anchors",
                     {u"B"_s, u"C"_s, u"A"_s},
                     std::nullopt,
                     1,
                     u"A B C H(D E) F K(X)"_s},
                    {"a group before another", {u"#H"_s}, std::nullopt, 1, u"A H(D E) G(B C) F K(X)"_s},
                    {"reordered inside their own group", {u"B"_s}, u"G"_s, 2, u"A G(C B) H(D E) F K(X)"_s},
                    {"from two groups and the top level into a third, in document order",
                     {u"F"_s, u"E"_s, u"B"_s},
                     u"K"_s,
                     0,
                     u"A G(C) H(D) K(B E F X)"_s},
                    {"the last slides of a group into another empty it",
                     {u"X"_s, u"D"_s},
                     u"G"_s,
                     1,
                     u"A G(B D X C) H(E) F"_s},
                    {"at a group's count appends to it", {u"A"_s}, u"H"_s, 2, u"G(B C) H(D E A) F K(X)"_s},
                    {"inside a run of moved slides of the group",
                     {u"D"_s, u"E"_s},
                     u"H"_s,
                     1,
                     u"A G(B C) H(D E) F K(X)"_s},
            });
}

// The title depends on the kinds and number of items: one alone has no count, several of one kind
// are counted, and a mix of groups and slides gets a plain title without a number. The command is
// named without being applied, so the title comes from the identifiers alone.
TEST(MoveSlidesTest, Titles)
{
    const Presentation presentation = grouped();
    const struct
    {
        QStringList items;
        QString title;
    } cases[] = {
            {{u"A"_s}, u"Move Slide"_s},
            {{u"A"_s, u"B"_s, u"F"_s}, u"Move 3 Slides"_s},
            {{u"#G"_s}, u"Move Group"_s},
            {{u"#G"_s, u"#H"_s}, u"Move 2 Groups"_s},
            {{u"#G"_s, u"F"_s}, u"Move Slides"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.title));
        EXPECT_EQ(MoveSlides(itemsNamed(presentation, c.items), SlidePosition::topLevel(0)).name(), c.title);
    }
}

// Several rows are wrong in more than one way, so the expected error shows which check comes
// first: no items, then an unknown item, then a group inside a group, then a missing destination
// group. The last rows test the index alone.
TEST(MoveSlidesTest, RefusalsInCheckingOrder)
{
    const Presentation presentation = grouped();
    const ModelID<Slide> gone = ModelID<Slide>::generate();
    const ModelID<SlideGroup> nowhere = ModelID<SlideGroup>::generate();
    const ModelID<SlideGroup> g = groupID(presentation, u"G"_s);
    const ModelID<SlideGroup> h = groupID(presentation, u"H"_s);
    const SlideNode::ID a{slideID(presentation, u"A"_s)};
    const struct
    {
        const char* name;
        QSet<SlideNode::ID> items;
        SlidePosition to;
        PresentationEditError error;
    } cases[] = {
            {"no items", {}, SlidePosition::topLevel(9), PresentationEditError::nothingToChange()},
            {"an item that names nothing comes before the destination",
             {SlideNode::ID{gone}},
             SlidePosition::inGroup(nowhere, 9),
             PresentationEditError::slideNotFound(gone)},
            {"a group into a group, slides along",
             {SlideNode::ID{h}, a},
             SlidePosition::inGroup(nowhere, 9),
             PresentationEditError::groupInsideGroup(h)},
            {"a destination group that is not there",
             {a},
             SlidePosition::inGroup(nowhere, 0),
             PresentationEditError::groupNotFound(nowhere)},
            {"past a group's end",
             {a},
             SlidePosition::inGroup(g, 3),
             PresentationEditError::positionOutOfRange(SlidePosition::inGroup(g, 3))},
            {"a negative index in a group",
             {a},
             SlidePosition::inGroup(g, -1),
             PresentationEditError::positionOutOfRange(SlidePosition::inGroup(g, -1))},
            {"one past the top-level end",
             {a},
             SlidePosition::topLevel(6),
             PresentationEditError::positionOutOfRange(SlidePosition::topLevel(6))},
            {"a negative top-level index",
             {a},
             SlidePosition::topLevel(-1),
             PresentationEditError::positionOutOfRange(SlidePosition::topLevel(-1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(MoveSlides(c.items, c.to), presentation, c.error);
    }
}

} // namespace
} // namespace qm
