/*
 * Checks how a selection of slides changes under clicks, keyboard steps, removed slides and
 * deletion. A selection is a set of ids plus an optional current slide and an optional anchor, and
 * each operation returns a new selection that is compared as a whole. The operations take the
 * slide order as an argument, since the set has none of its own; stepping also takes the shorter
 * list of visible slides. Most tests are tables over the order A to E, with Z standing for a slide
 * outside it.
 */
#include "model/slidelist/SlideSelection.h"

#include "model/slidelist/SlideListRows.h"
#include "model/tests/presentation/SlideTreeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <vector>

namespace qm {

// GoogleTest finds this printer by argument-dependent lookup in the namespace of SlideSelection.
// Inside the unnamed namespace below it would not be found, and failures would fall back to a
// generic print.
static void PrintTo(const SlideSelection& selection, std::ostream* out)
{
    const auto letter = [](const ModelID<Slide>& id) {
        // Only the last byte of the id is read, which is where the small test numbers show up. It
        // affects messages alone, not the comparison.
        const uchar n = id.rawValue().data4[7];
        // Numbers 1 to 26 become A to Z, so 4 prints as D; other values print the id's full
        // description.
        return n >= 1 && n <= 26 ? std::string(1, char('A' + n - 1)) : id.description().toStdString();
    };
    // A QSet has no defined iteration order, so the ids are sorted to give equal selections the
    // same printed form.
    QList<ModelID<Slide>> sorted(selection.slideIDs.cbegin(), selection.slideIDs.cend());
    std::sort(sorted.begin(), sorted.end());
    *out << "{";
    for (const ModelID<Slide>& id : sorted) {
        *out << ' ' << letter(id);
    }
    *out << " } current " << (selection.currentID ? letter(*selection.currentID) : "-") << " anchor "
         << (selection.anchorID ? letter(*selection.anchorID) : "-");
}

namespace {

using namespace treetest;
using Modifier = SlideSelection::ClickModifier;
using Extending = SlideSelection::Extending;
using IDs = QSet<ModelID<Slide>>;
using Order = QList<ModelID<Slide>>;
using OptionalID = std::optional<ModelID<Slide>>;

// Slides A to G are slideID(1) to slideID(7); Z is a slide of no order.
const ModelID<Slide> A = slideID(1);
const ModelID<Slide> B = slideID(2);
const ModelID<Slide> C = slideID(3);
const ModelID<Slide> D = slideID(4);
const ModelID<Slide> E = slideID(5);
const ModelID<Slide> F = slideID(6);
const ModelID<Slide> G = slideID(7);
const ModelID<Slide> Z = slideID(26);

// Defined after the slides it copies: constants in one source file are initialised from top to
// bottom, and an earlier place would copy ids that are not set up yet.
const Order kFive{A, B, C, D, E};

// Fills the fields as given, without any check, so tests can also build states such as a current
// slide that is not in the set.
SlideSelection selection(IDs ids, OptionalID current, OptionalID anchor)
{
    return {std::move(ids), current, anchor};
}

// A range click replaces the set by everything between anchor and clicked slide and leaves the
// anchor, so from B a click on D gives B C D and then one on A gives A B. Toggling a slide off
// keeps the current slide if it was another one; otherwise the next selected slide takes over, or
// the previous one if none follows. From B C E with C current, dropping C makes E current. After a
// toggle the anchor sits on the current slide, or is unset if nothing is left.
TEST(SlideSelectionTest, Clicks)
{
    const struct
    {
        const char* name;
        SlideSelection before;
        ModelID<Slide> clicked;
        Modifier modifier;
        // The expected set, current slide and anchor together; a right set with a wrong anchor
        // must fail, because the next range click would start from the wrong place.
        SlideSelection after;
    } cases[] = {
            {"plain click replaces everything",
             selection({B, D}, D, B),
             C,
             Modifier::None,
             SlideSelection::single(C)},
            {"plain click on a selected slide",
             selection({B, D}, D, B),
             B,
             Modifier::None,
             SlideSelection::single(B)},
            {"range click forwards from the anchor",
             SlideSelection::single(B),
             D,
             Modifier::ExtendRange,
             selection({B, C, D}, D, B)},
            {"second range click replaces the first range",
             selection({B, C, D}, D, B),
             A,
             Modifier::ExtendRange,
             selection({A, B}, A, B)},
            {"range click without anchor starts at the current slide",
             selection({}, C, std::nullopt),
             E,
             Modifier::ExtendRange,
             selection({C, D, E}, E, C)},
            {"range click on an empty selection selects the slide",
             SlideSelection::empty(),
             D,
             Modifier::ExtendRange,
             SlideSelection::single(D)},
            {"range click from an anchor that no longer exists keeps the anchor",
             selection({Z}, Z, Z),
             C,
             Modifier::ExtendRange,
             selection({C}, C, Z)},
            {"toggle adds an unselected slide and makes it current and anchor",
             selection({B}, B, B),
             D,
             Modifier::Toggle,
             selection({B, D}, D, D)},
            {"toggle off the current slide moves current forward",
             selection({B, C, E}, C, B),
             C,
             Modifier::Toggle,
             selection({B, E}, E, E)},
            {"toggle off the current last slide moves current backward",
             selection({B, E}, E, B),
             E,
             Modifier::Toggle,
             selection({B}, B, B)},
            {"toggle off the only selected slide",
             SlideSelection::single(C),
             C,
             Modifier::Toggle,
             SlideSelection::empty()},
            {"toggle off a slide that is not current keeps the current and anchors there",
             selection({B, C, E}, C, B),
             E,
             Modifier::Toggle,
             selection({B, C}, C, C)},
            {"toggle off the current slide outside the order takes the first selected in order",
             selection({Z, D, B}, Z, Z),
             Z,
             Modifier::Toggle,
             selection({B, D}, B, B)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.before.clicking(c.clicked, c.modifier, kFive), c.after);
    }
}

TEST(SlideSelectionTest, RangeClickAcrossGroupsTakesInHiddenSlides)
{
    // A, a collapsed group of B C D, E, an expanded group of F G.
    const Presentation presentation = presentationOf({
            node(textSlide(1)),
            node(group(groupID(1), {textSlide(2), textSlide(3), textSlide(4)})),
            node(textSlide(5)),
            node(group(groupID(2), {textSlide(6), textSlide(7)})),
    });
    // The full order, which still holds the slides hidden by the collapsed group. It is this list,
    // not the visible one, that the click gets below.
    const Order order = idsOf(presentation.slides());
    const auto rows = SlideListRows::rows(presentation, {groupID(1)}, std::nullopt);
    // Guards the premise: a collapsed group is shown by its first slide, so C and D must be absent
    // here. If they were visible, the range check below would prove nothing about hidden slides.
    ASSERT_EQ(SlideListRows::visibleSlideIDs(rows), (Order{A, B, E, F, G}));

    // From A to F the range runs over the full order and so takes in C and D, which no row shows.
    const SlideSelection clicked = SlideSelection::single(A).clicking(F, Modifier::ExtendRange, order);
    EXPECT_EQ(clicked, selection({A, B, C, D, E, F}, F, A));
    EXPECT_EQ(clicked.clicking(G, Modifier::None, order), SlideSelection::single(G));
}

TEST(SlideSelectionTest, Selecting)
{
    // The first selected slide in the order becomes both current and anchor, no matter how the set
    // was written: D and B give B.
    EXPECT_EQ(SlideSelection::selecting({D, B}, kFive), selection({B, D}, B, B));
    // Slides outside the order stay in the set but cannot be current.
    EXPECT_EQ(SlideSelection::selecting({Z, D}, kFive), selection({Z, D}, D, D));
    // With no selected slide in the order there is nothing to make current, yet the set is kept,
    // so this differs from the empty selection.
    EXPECT_EQ(SlideSelection::selecting({Z}, kFive), selection({Z}, std::nullopt, std::nullopt));
    EXPECT_EQ(SlideSelection::selecting({}, kFive), SlideSelection::empty());
}

// The target is sought among the visible slides and clamped to their ends. Without a current slide
// a positive step goes to the first visible slide, and a zero or negative one to the last. A
// hidden current slide moves to the next shown slide after it in either direction: from E, with A
// B C D G shown, both 1 and -1 give G. If no shown slide follows, the result is that of a step
// from the last shown one.
TEST(SlideSelectionTest, Stepping)
{
    // Adding this to an index above zero would overflow, which is undefined for signed integers;
    // the limit must therefore be applied without forming that sum.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    // The smallest value has no positive counterpart in the type, so a step back may not simply be
    // negated either.
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    const Order seven{A, B, C, D, E, F, G};
    // D E F collapsed behind D; G is the last row.
    const Order collapsedDEF{A, B, C, D, G};
    // B C collapsed behind B at the end of the list.
    const Order collapsedBC{A, B};

    const struct
    {
        const char* name;
        SlideSelection before;
        qint64 step;
        // Yes selects from the anchor to the target and keeps the anchor. No drops the old set and
        // anchor and leaves the target alone selected.
        Extending extending;
        // The slides that have a row, over which the step counts. If the list is empty, the
        // selection comes back unchanged.
        Order visible;
        // The complete order, needed to place a hidden current slide and to fill ranges. Two steps
        // from C over A B C D G reach G, and with anchor B the range then includes the hidden E
        // and F.
        Order order;
        SlideSelection after;
    } cases[] = {
            {"one down",
             SlideSelection::single(B),
             1,
             Extending::No,
             kFive,
             kFive,
             SlideSelection::single(C)},
            {"two up", selection({D, E}, D, E), -2, Extending::No, kFive, kFive, SlideSelection::single(B)},
            {"down from the last visible slide stays",
             SlideSelection::single(E),
             1,
             Extending::No,
             kFive,
             kFive,
             SlideSelection::single(E)},
            {"up from the first visible slide stays",
             SlideSelection::single(A),
             -1,
             Extending::No,
             kFive,
             kFive,
             SlideSelection::single(A)},
            {"a huge step stops at the end",
             SlideSelection::single(B),
             kMax,
             Extending::No,
             kFive,
             kFive,
             SlideSelection::single(E)},
            {"a huge step back stops at the start",
             SlideSelection::single(D),
             kMin,
             Extending::No,
             kFive,
             kFive,
             SlideSelection::single(A)},
            {"no current: down selects the first visible",
             SlideSelection::empty(),
             1,
             Extending::No,
             kFive,
             kFive,
             SlideSelection::single(A)},
            {"no current: up selects the last visible",
             SlideSelection::empty(),
             -1,
             Extending::No,
             kFive,
             kFive,
             SlideSelection::single(E)},
            {"no current: a zero step selects the last visible",
             SlideSelection::empty(),
             0,
             Extending::No,
             kFive,
             kFive,
             SlideSelection::single(E)},
            {"current in no order counts as none",
             SlideSelection::single(Z),
             1,
             Extending::No,
             kFive,
             kFive,
             SlideSelection::single(A)},
            {"hidden current goes to the next shown slide after it, stepping down",
             SlideSelection::single(E),
             1,
             Extending::No,
             collapsedDEF,
             seven,
             SlideSelection::single(G)},
            {"hidden current goes to the next shown slide after it, stepping up too",
             SlideSelection::single(E),
             -1,
             Extending::No,
             collapsedDEF,
             seven,
             SlideSelection::single(G)},
            {"hidden current after every shown slide, stepping down",
             SlideSelection::single(C),
             1,
             Extending::No,
             collapsedBC,
             Order{A, B, C},
             SlideSelection::single(B)},
            {"hidden current after every shown slide, stepping up",
             SlideSelection::single(C),
             -1,
             Extending::No,
             collapsedBC,
             Order{A, B, C},
             SlideSelection::single(A)},
            {"extending over a collapsed group selects its hidden slides",
             selection({B, C}, C, B),
             2,
             Extending::Yes,
             collapsedDEF,
             seven,
             selection({B, C, D, E, F, G}, G, B)},
            {"extending back past the anchor",
             selection({B, C}, C, B),
             -2,
             Extending::Yes,
             kFive,
             kFive,
             selection({A, B}, A, B)},
            {"extending without anchor starts at the current slide",
             selection({}, C, std::nullopt),
             1,
             Extending::Yes,
             kFive,
             kFive,
             selection({C, D}, D, C)},
            {"extending with neither current nor anchor selects the target alone",
             SlideSelection::empty(),
             1,
             Extending::Yes,
             kFive,
             kFive,
             SlideSelection::single(A)},
            {"empty list leaves the selection alone",
             selection({B, C}, C, B),
             1,
             Extending::Yes,
             {},
             kFive,
             selection({B, C}, C, B)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.before.stepping(c.step, c.extending, c.visible, c.order), c.after);
    }
}

// Slides that are gone leave the set, and a lost current slide is replaced by the next selected
// one: B C D with C gone makes D current. A lost anchor moves to the current slide. Current and
// anchor are judged by whether they exist, not by whether they are selected, so an unselected pair
// that still exists stays.
TEST(SlideSelectionTest, KeepingOnlyExistingSlides)
{
    const struct
    {
        const char* name;
        SlideSelection before;
        Order existing;
        SlideSelection after;
    } cases[] = {
            {"nothing gone", selection({B, C}, C, B), kFive, selection({B, C}, C, B)},
            {"current gone: the next selected slide becomes current",
             selection({B, C, D}, C, B),
             {A, B, D, E},
             selection({B, D}, D, B)},
            {"anchor gone: it moves to the new current",
             selection({B, C, D}, C, D),
             {A, B, C, E},
             selection({B, C}, C, C)},
            {"all selected gone",
             selection({B, C}, C, C),
             {A, D, E},
             selection({}, std::nullopt, std::nullopt)},
            {"an unselected current and anchor that exist stay",
             selection({B}, D, E),
             kFive,
             selection({B}, D, E)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the order that still contains the removed slides. Without their
        // old places there would be no telling which selected slide came next.
        EXPECT_EQ(c.before.keepingOnly(c.existing, kFive), c.after);
    }
    // Any sequence will do.
    const std::vector<ModelID<Slide>> existing{E, A, B};
    // The existing ids are out of order here and must serve as a mere set. C and D are gone, no
    // selected slide follows C, and so the choice falls back to B.
    EXPECT_EQ(selection({B, C, D}, C, C).keepingOnly(existing, kFive), selection({B}, B, B));
}

// The new selection is the slide after the last deleted one, or, if none follows, the slide before
// the first deleted one. Slides kept in between do not count: deleting B and D gives E rather than
// C, and deleting B, D and E gives A. If nothing in the order was deleted, the result is empty.
TEST(SlideSelectionTest, AfterDeleting)
{
    const struct
    {
        const char* name;
        IDs deleted;
        SlideSelection after;
    } cases[] = {
            {"the slide after the deleted ones", {C, D}, SlideSelection::single(E)},
            {"the slide before when the deleted ones end the order", {D, E}, SlideSelection::single(C)},
            {"slides kept between the deleted ones are passed over", {B, D}, SlideSelection::single(E)},
            {"passed over backwards too", {B, D, E}, SlideSelection::single(A)},
            {"everything", {A, B, C, D, E}, SlideSelection::empty()},
            {"nothing", {}, SlideSelection::empty()},
            {"only slides of no order", {Z}, SlideSelection::empty()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Expects the order from before the deletion, in which the deleted slides still have their
        // places.
        EXPECT_EQ(SlideSelection::afterDeleting(c.deleted, kFive), c.after);
    }
}

TEST(SlideSelectionTest, ValueSemantics)
{
    EXPECT_TRUE(SlideSelection::empty().isEmpty());
    // Emptiness depends on the set alone; a current slide and an anchor may remain.
    EXPECT_TRUE(selection({}, C, C).isEmpty());
    EXPECT_FALSE(SlideSelection::single(C).isEmpty());
    EXPECT_EQ(SlideSelection::single(C), selection({C}, C, C));

    // Equal sets must hash alike however they were filled, or equal selections would miss each
    // other as keys in a hash container.
    EXPECT_EQ(qHash(selection({A, B, C}, B, A)), qHash(selection({C, B, A}, B, A)));
    EXPECT_NE(selection({A}, A, std::nullopt), selection({A}, std::nullopt, A));
    // The same id counts differently as current and as anchor. A hash that merely mixed both
    // symmetrically would be legal but would collide here.
    EXPECT_NE(qHash(selection({A}, A, std::nullopt)), qHash(selection({A}, std::nullopt, A)));
    EXPECT_NE(qHash(selection({A}, std::nullopt, std::nullopt)), qHash(selection({A}, A, std::nullopt)));
}

} // namespace

} // namespace qm
