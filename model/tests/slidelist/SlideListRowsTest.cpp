/*
 * Checks how a presentation is flattened into the rows of a slide list. Rows are built from the
 * tree, the set of collapsed groups and the current slide; the other functions then work on that
 * finished list, giving the visible slides or the row that shows a given slide. The last tests
 * cover what a row derives from its kind, and which parts count towards equality and hashing.
 */
#include "model/slidelist/SlideListRows.h"

#include "model/tests/presentation/SlideTreeTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qm {

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison. It must
// therefore stay in `qm`, beside the row type, and not move into the unnamed namespace below.
static void PrintTo(const SlideListRow& row, std::ostream* out)
{
    const auto& kind = row.kind.value;
    if (const auto* slide = std::get_if<SlideListRow::Kind::Slide>(&kind)) {
        *out << "slide " << slide->slideID.description().toStdString();
    } else if (const auto* group = std::get_if<SlideListRow::Kind::Group>(&kind)) {
        *out << "group " << group->groupID.description().toStdString()
             << (group->isCollapsed ? " collapsed" : " expanded") << " standIn "
             << group->standIn.description().toStdString();
    } else {
        // The last alternative is taken without a test. If another kind of row were added,
        // `std::get` would throw here until it had a branch of its own.
        const auto& child = std::get<SlideListRow::Kind::Child>(kind);
        *out << "child " << child.slideID.description().toStdString();
    }
    *out << " #" << row.number;
}

namespace {

using namespace treetest;
using Kind = SlideListRow::Kind;

// Slide 1, a group (10) of slides 2, 3 and 4, an empty group (11), slide 5.
Presentation sampleDocument()
{
    // Slide identifiers follow the running order, so in this sample a slide's number equals its
    // identifier. The empty group gives no row and uses up no number, which is why slide 5 is
    // still number 5.
    return presentationOf({
            node(textSlide(1)),
            node(group(groupID(10), {textSlide(2), textSlide(3), textSlide(4)})),
            node(group(groupID(11), {})),
            node(textSlide(5)),
    });
}

TEST(SlideListRowsTest, BuildsRowsWithRunningNumbers)
{
    // A header carries the number of its group's first slide and does not advance the count:
    // header and first child are both 2. Collapsing hides rows but not numbers, since the three
    // slides after slide 1 are still counted and the next row is 5.
    const struct
    {
        const char* name;
        Presentation presentation;
        // Identifiers of groups that are not in the presentation, such as 99, are ignored, as are
        // those of empty groups, which have no row to collapse.
        QSet<ModelID<SlideGroup>> collapsed;
        std::optional<ModelID<Slide>> current;
        QList<SlideListRow> rows;
    } cases[] = {
            {"no nodes", presentationOf({}), {}, std::nullopt, {}},
            {"only an empty group", presentationOf({node(group(groupID(11), {}))}), {}, std::nullopt, {}},
            {"expanded group",
             sampleDocument(),
             {},
             slideID(3),
             {{Kind::slide(slideID(1)), 1},
              {Kind::group(groupID(10), false, slideID(2)), 2},
              {Kind::child(slideID(2), groupID(10)), 2},
              {Kind::child(slideID(3), groupID(10)), 3},
              {Kind::child(slideID(4), groupID(10)), 4},
              {Kind::slide(slideID(5)), 5}}},
            {"collapsed group without a current slide",
             sampleDocument(),
             {groupID(10)},
             std::nullopt,
             {{Kind::slide(slideID(1)), 1},
              {Kind::group(groupID(10), true, slideID(2)), 2},
              {Kind::slide(slideID(5)), 5}}},
            {"collapsed group holding the current slide stands for it",
             sampleDocument(),
             {groupID(10)},
             slideID(4),
             {{Kind::slide(slideID(1)), 1},
              {Kind::group(groupID(10), true, slideID(4)), 2},
              {Kind::slide(slideID(5)), 5}}},
            {"collapsed group not holding the current slide",
             sampleDocument(),
             {groupID(10)},
             slideID(5),
             {{Kind::slide(slideID(1)), 1},
              {Kind::group(groupID(10), true, slideID(2)), 2},
              {Kind::slide(slideID(5)), 5}}},
            {"collapsing an unknown or empty group changes nothing",
             presentationOf({node(group(groupID(11), {})), node(textSlide(1))}),
             {groupID(11), groupID(99)},
             slideID(1),
             {{Kind::slide(slideID(1)), 1}}},
            {"a current slide held twice in a group picks the first",
             presentationOf({node(group(groupID(10), {textSlide(2), textSlide(3), textSlide(3)}))}),
             {groupID(10)},
             slideID(3),
             {{Kind::group(groupID(10), true, slideID(3)), 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlideListRows::rows(c.presentation, c.collapsed, c.current), c.rows);
    }
}

TEST(SlideListRowsTest, ExpandedHeaderStandsForFirstSlideEvenWhenAnotherIsCurrent)
{
    const auto rows = SlideListRows::rows(sampleDocument(), {}, slideID(4));
    // Stops the test before `at(1)` could reach past the end of a list that is too short.
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.at(1).kind, Kind::group(groupID(10), false, slideID(2)));
}

TEST(SlideListRowsTest, VisibleSlidesAndTheRowShowingEach)
{
    const auto expanded = SlideListRows::rows(sampleDocument(), {}, std::nullopt);
    // Slide 3 is current and inside the collapsed group, so the header stands for 3 and slides 2
    // and 4 have no row.
    const auto collapsed = SlideListRows::rows(sampleDocument(), {groupID(10)}, slideID(3));

    // The header of an expanded group adds nothing here, because its first slide has a child row
    // of its own. Slide 2 therefore appears once.
    EXPECT_EQ(
            SlideListRows::visibleSlideIDs(expanded),
            (QList{slideID(1), slideID(2), slideID(3), slideID(4), slideID(5)}));
    EXPECT_EQ(SlideListRows::visibleSlideIDs(collapsed), (QList{slideID(1), slideID(3), slideID(5)}));
    EXPECT_TRUE(SlideListRows::visibleSlideIDs({}).isEmpty());

    const struct
    {
        const char* name;
        // Points at one of the two lists above, which outlive the table, so the cases share them
        // without copies.
        const QList<SlideListRow>* rows;
        ModelID<Slide> slide;
        // Empty when no row shows the slide, whether it is hidden in a collapsed group or absent
        // from the presentation.
        std::optional<SlideListRow> row;
    } cases[] = {
            {"top-level slide", &expanded, slideID(5), SlideListRow{Kind::slide(slideID(5)), 5}},
            {"first slide of an expanded group is its child row, not the header",
             &expanded,
             slideID(2),
             SlideListRow{Kind::child(slideID(2), groupID(10)), 2}},
            {"stand-in of a collapsed group",
             &collapsed,
             slideID(3),
             SlideListRow{Kind::group(groupID(10), true, slideID(3)), 2}},
            {"hidden slide of a collapsed group", &collapsed, slideID(2), std::nullopt},
            {"slide not in the list", &expanded, slideID(42), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlideListRows::rowShowing(*c.rows, c.slide), c.row);
    }
}

TEST(SlideListRowsTest, DerivedValuesOfEachKindOfRow)
{
    const struct
    {
        const char* name;
        SlideListRow row;
        SlideListRowID id;
        ModelID<Slide> selectionTarget;
        std::optional<ModelID<SlideGroup>> groupID;
    } cases[] = {
            {"slide",
             {Kind::slide(slideID(1)), 1},
             SlideListRowID::slide(slideID(1)),
             slideID(1),
             std::nullopt},
            {"group",
             {Kind::group(groupID(10), true, slideID(3)), 2},
             SlideListRowID::group(groupID(10)),
             slideID(3),
             groupID(10)},
            {"child",
             {Kind::child(slideID(4), groupID(10)), 4},
             SlideListRowID::child(slideID(4)),
             slideID(4),
             groupID(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.row.id(), c.id);
        EXPECT_EQ(c.row.selectionTarget(), c.selectionTarget);
        EXPECT_EQ(c.row.groupID(), c.groupID);
    }
}

TEST(SlideListRowsTest, RowIdentityKeepsTheCase)
{
    // The same slide at the top level and inside a group are different rows.
    EXPECT_NE(SlideListRowID::slide(slideID(1)), SlideListRowID::child(slideID(1)));
    // Unequal values may share a hash, so this holds for these fixed identifiers and is not a
    // general rule. It shows that the kind of row goes into the hash along with the slide.
    EXPECT_NE(qHash(SlideListRowID::slide(slideID(1))), qHash(SlideListRowID::child(slideID(1))));
    // Equal values must hash alike, or a lookup in a `QSet` or `QHash` would miss an entry that is
    // there.
    EXPECT_EQ(qHash(SlideListRowID::group(groupID(1))), qHash(SlideListRowID::group(groupID(1))));

    const SlideListRow row{Kind::group(groupID(10), false, slideID(2)), 2};
    EXPECT_EQ(qHash(row), qHash(SlideListRow{Kind::group(groupID(10), false, slideID(2)), 2}));
    // Collapsing changes the row but not its identity, as the row identifier is made from the
    // group alone. The number counts towards equality in the same way, so a renumbered row
    // compares as different.
    EXPECT_NE(row, (SlideListRow{Kind::group(groupID(10), true, slideID(2)), 2}));
    EXPECT_NE(qHash(row), qHash(SlideListRow{Kind::group(groupID(10), true, slideID(2)), 2}));
    EXPECT_NE(row, (SlideListRow{Kind::group(groupID(10), false, slideID(2)), 3}));
}

} // namespace

} // namespace qm
