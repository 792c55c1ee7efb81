/*
 * Checks the two halves of dragging within the slide list. SlideListDrop::items turns a slide
 * selection into the nodes being dragged, and SlideListDrop::destination turns a drop target into
 * a position for those nodes, or into nothing when the drop is refused. The destination depends on
 * the rows on screen as well as on the presentation, since a collapsed group behaves differently
 * from an open one. Most cases run against one shared fixture, whose top-level indices run from 0
 * to 3.
 */
#include "model/slideadding/SlideListDrop.h"

#include "model/slidelist/SlideListRows.h"
#include "model/tests/slideadding/SlideAddingTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace addingtest;

// [S0, G (g0 g1 g2 g3) expanded, H (h0 h1) collapsed, S1]
struct Fixture
{
    Slide s0 = textSlide(u"S0"_s);
    Slide s1 = textSlide(u"S1"_s);
    QList<Slide> g = {textSlide(u"g0"_s), textSlide(u"g1"_s), textSlide(u"g2"_s), textSlide(u"g3"_s)};
    QList<Slide> h = {textSlide(u"h0"_s), textSlide(u"h1"_s)};
    SlideGroup groupG = userGroup(u"G"_s, g);
    SlideGroup groupH = userGroup(u"H"_s, h);
    Presentation presentation =
            presentationOf({SlideNode{s0}, SlideNode{groupG}, SlideNode{groupH}, SlideNode{s1}});
    // The set names the collapsed groups, so H shows a header without children while G shows its
    // four.
    QList<SlideListRow> rows = SlideListRows::rows(presentation, {groupH.id}, std::nullopt);
};

using Target = SlideListDropTarget;
using Row = SlideListRowID;

// A group whose slides are all selected is dragged as one node; otherwise its selected slides are
// dragged one by one. The expected values are sets, so the order of the selection does not matter.
TEST(SlideListDropTest, DragCarriesWholeGroupsAsGroupsAndTheRestAsSlides)
{
    const Fixture f;
    const SlideGroup empty = userGroup(u"Empty"_s, {});
    const Presentation withEmptyGroup = presentationOf({SlideNode{f.s0}, SlideNode{empty}});

    const struct
    {
        const char* name;
        // A reference, so the presentations must outlive the table; both are locals declared
        // before it.
        const Presentation& presentation;
        QSet<ModelID<Slide>> selection;
        QSet<SlideNode::ID> expected;
    } cases[] = {
            {"whole group and a top-level slide",
             f.presentation,
             {f.g[0].id, f.g[1].id, f.g[2].id, f.g[3].id, f.s1.id},
             {SlideNode::ID{f.groupG.id}, SlideNode::ID{f.s1.id}}},
            {"part of a group",
             f.presentation,
             {f.h[1].id, f.g[0].id, f.g[2].id},
             {SlideNode::ID{f.h[1].id}, SlideNode::ID{f.g[0].id}, SlideNode::ID{f.g[2].id}}},
            {"unknown slides carry nothing", f.presentation, {ModelID<Slide>::generate()}, {}},
            {"an empty group counts as wholly selected", withEmptyGroup, {}, {SlideNode::ID{empty.id}}},
            {"an empty group besides a selected slide",
             withEmptyGroup,
             {f.s0.id},
             {SlideNode::ID{f.s0.id}, SlideNode::ID{empty.id}}},
    };
    // An empty group has no unselected slide, so it counts as wholly selected even when the
    // selection itself is empty. That is why the fourth case expects a node from an empty
    // selection.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlideListDrop::items(c.selection, c.presentation), c.expected);
    }
}

// Each target is tried with a slide and with a group in hand. Slides may land inside a group, but
// a dragged group has to go before or after it at the top level.
TEST(SlideListDropTest, DestinationAtEachHalfOfEachRow)
{
    const Fixture f;
    const QSet<SlideNode::ID> slides = {SlideNode::ID{f.s1.id}};
    // The dragged group is H itself, which is why dropping into H is refused for it while G
    // accepts the drop beside itself.
    const QSet<SlideNode::ID> group = {SlideNode::ID{f.groupH.id}};
    const ModelID<SlideGroup> g = f.groupG.id;
    const std::optional<SlidePosition> absent;
    auto top = [](qint64 index) {
        return std::optional(SlidePosition::topLevel(index));
    };
    auto in = [](const ModelID<SlideGroup>& id, qint64 index) {
        return std::optional(SlidePosition::inGroup(id, index));
    };

    // For a dragged group, a place inside G is moved to the nearer side of G. G has four slides
    // and sits at index 1, so inner places 0, 1 and 2 give top-level 1, and places 3 and 4 give 2.
    // The exact middle, place 2, goes before. Gaps are valid from 0 to 4, one more than the number
    // of nodes. A row identifier of the wrong sort, such as a child row for a top-level slide,
    // gives no destination.
    const struct
    {
        const char* name;
        Target target;
        std::optional<SlidePosition> draggingSlides;
        std::optional<SlidePosition> draggingGroup;
    } cases[] = {
            {"before a top-level slide", Target::before(Row::slide(f.s0.id)), top(0), top(0)},
            {"after a top-level slide", Target::after(Row::slide(f.s0.id)), top(1), top(1)},
            {"before an expanded group", Target::before(Row::group(g)), top(1), top(1)},
            {"after an expanded group's header", Target::after(Row::group(g)), in(g, 0), top(1)},
            {"before a collapsed group", Target::before(Row::group(f.groupH.id)), top(2), top(2)},
            {"after a collapsed group", Target::after(Row::group(f.groupH.id)), top(3), top(3)},
            {"before the first child", Target::before(Row::child(f.g[0].id)), in(g, 0), top(1)},
            {"before the second child", Target::before(Row::child(f.g[1].id)), in(g, 1), top(1)},
            {"before the middle child goes before", Target::before(Row::child(f.g[2].id)), in(g, 2), top(1)},
            {"before the last child", Target::before(Row::child(f.g[3].id)), in(g, 3), top(2)},
            {"after the first child", Target::after(Row::child(f.g[0].id)), in(g, 1), top(1)},
            {"after the middle child goes before", Target::after(Row::child(f.g[1].id)), in(g, 2), top(1)},
            {"after the third child", Target::after(Row::child(f.g[2].id)), in(g, 3), top(2)},
            {"after the last child", Target::after(Row::child(f.g[3].id)), in(g, 4), top(2)},
            {"into a group", Target::into(g), in(g, 4), top(2)},
            {"into the dragged group itself", Target::into(f.groupH.id), in(f.groupH.id, 2), absent},
            {"gap at the start", Target::gap(0), top(0), top(0)},
            {"gap at the end", Target::gap(4), top(4), top(4)},
            {"gap beyond the end", Target::gap(5), absent, absent},
            {"negative gap", Target::gap(-1), absent, absent},
            {"top-level row of a grouped slide", Target::before(Row::slide(f.g[1].id)), absent, absent},
            {"after a top-level row of a grouped slide",
             Target::after(Row::slide(f.g[1].id)),
             absent,
             absent},
            {"child row of a top-level slide", Target::before(Row::child(f.s0.id)), absent, absent},
            {"after a child row of a top-level slide", Target::after(Row::child(f.s0.id)), absent, absent},
            {"before an unknown group",
             Target::before(Row::group(ModelID<SlideGroup>::generate())),
             absent,
             absent},
            {"after an unknown group",
             Target::after(Row::group(ModelID<SlideGroup>::generate())),
             absent,
             absent},
            {"into an unknown group", Target::into(ModelID<SlideGroup>::generate()), absent, absent},
            {"before an unknown slide",
             Target::before(Row::slide(ModelID<Slide>::generate())),
             absent,
             absent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlideListDrop::destination(slides, c.target, f.rows, f.presentation), c.draggingSlides);
        EXPECT_EQ(SlideListDrop::destination(group, c.target, f.rows, f.presentation), c.draggingGroup);
        // With nothing being dragged there is no destination, even for targets that are valid
        // otherwise.
        EXPECT_EQ(SlideListDrop::destination({}, c.target, f.rows, f.presentation), absent);
    }
}

// The dragged set mixes G with a loose slide, and one group that would land in itself is enough to
// refuse the whole drop.
TEST(SlideListDropTest, GroupNeverLandsInsideItself)
{
    const Fixture f;
    const QSet<SlideNode::ID> self = {SlideNode::ID{f.groupG.id}, SlideNode::ID{f.s0.id}};
    // All four targets lead inside G. For another group they would be moved to a side of G, for
    // instance to 2 for "before g3", but G cannot be placed relative to its own children.
    const Target targets[] = {
            Target::into(f.groupG.id),
            Target::after(Row::group(f.groupG.id)),
            Target::before(Row::child(f.g[3].id)),
            Target::after(Row::child(f.g[0].id)),
    };
    for (const Target& target : targets) {
        EXPECT_EQ(SlideListDrop::destination(self, target, f.rows, f.presentation), std::nullopt);
    }
    // The place before its own header is at the top level, not inside G, so it is allowed.
    EXPECT_EQ(
            SlideListDrop::destination(self, Target::before(Row::group(f.groupG.id)), f.rows, f.presentation),
            SlidePosition::topLevel(1));
}

// Dropping below a header means the first place inside an open group, but the place after a
// collapsed one. The rows passed in decide which it is, not the presentation.
TEST(SlideListDropTest, HeaderOpensOrClosesByTheRowsShown)
{
    const Fixture f;
    const QSet<SlideNode::ID> slides = {SlideNode::ID{f.s1.id}};
    const Target afterG = Target::after(Row::group(f.groupG.id));
    const Target afterH = Target::after(Row::group(f.groupH.id));
    const QList<SlideListRow> allCollapsed =
            SlideListRows::rows(f.presentation, {f.groupG.id, f.groupH.id}, std::nullopt);
    const QList<SlideListRow> noRows;

    // The shared rows show G open and would give place 0 inside it; with G collapsed the same
    // target gives index 2, right after G.
    EXPECT_EQ(
            SlideListDrop::destination(slides, afterG, allCollapsed, f.presentation),
            SlidePosition::topLevel(2));
    EXPECT_EQ(
            SlideListDrop::destination(slides, afterH, noRows, f.presentation),
            SlidePosition::inGroup(f.groupH.id, 0))
            << "without a collapsed header row the group counts as open";
}

} // namespace
} // namespace qm
