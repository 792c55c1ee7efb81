/*
 * Runs the insert, delete and duplicate commands on a small presentation and checks the title, the
 * resulting tree and the reported change of each. Most tests walk a table of cases. Each edited
 * case starts from its own presentation, because a successful command changes the one it is
 * applied to. The tree is compared as text, where `A B G(C D) E` shows order and grouping at once,
 * while identifiers and themes are compared separately. Refusals are matched by their exact error.
 */
#include "model/slidecommands/DeleteSlides.h"
#include "model/slidecommands/DuplicateSlides.h"
#include "model/slidecommands/InsertSlides.h"
#include "model/slidecommands/SlideItems.h"
#include "model/tests/slidecommands/SlideCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace slidetest;

// Each call generates a new identifier, so two themes made with the same name are still different
// themes. A test that needs the same theme twice has to keep the value and reuse it.
Theme themeNamed(const QString& name)
{
    Theme theme;
    theme.id = ModelID<Theme>::generate();
    theme.name = name;
    return theme;
}

// A B G(C D) E, with G the service's anchor.
Presentation service()
{
    SlideGroup g = group(u"G"_s, {labelled(u"C"_s), labelled(u"D"_s)});
    g.isAnchor = true;
    // At the top level A is 0, B is 1, G is 2 and E is 3. A group takes one place however many
    // slides it holds, so 4 is the appending index and 5 is out of range, although there are five
    // slides.
    return presentationOf(
            {SlideNode{labelled(u"A"_s)},
             SlideNode{labelled(u"B"_s)},
             SlideNode{g},
             SlideNode{labelled(u"E"_s)}});
}

TEST(InsertSlidesTest, DefaultTitles)
{
    const SlideGroup welcome = group(u"Welcome"_s, {labelled(u"1"_s), labelled(u"2"_s), labelled(u"3"_s)});
    const SlideGroup other = group(u"Other"_s, {labelled(u"4"_s), labelled(u"5"_s), labelled(u"6"_s)});
    // A single group on its own is titled by its name. Otherwise the slides are counted, those
    // inside groups included: two groups of three give 6, and a group of one beside a loose slide
    // gives 2, not one group and one slide.
    const struct
    {
        const char* name;
        QList<SlideNode> nodes;
        QString title;
    } cases[] = {
            {"one group, whatever its size", {SlideNode{welcome}}, u"Add \u2018Welcome\u2019"_s},
            {"one slide", {SlideNode{labelled(u"A"_s)}}, u"Add Slide"_s},
            {"two groups count their slides", {SlideNode{welcome}, SlideNode{other}}, u"Add 6 Slides"_s},
            {"a group of one slide and a slide",
             {SlideNode{group(u"One"_s, {labelled(u"x"_s)})}, SlideNode{labelled(u"y"_s)}},
             u"Add 2 Slides"_s},
            {"nothing", {}, u"Add 0 Slides"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InsertSlides(c.nodes, SlidePosition::topLevel(0)).name(), c.title);
    }
    EXPECT_EQ(InsertSlides({SlideNode{welcome}}, SlidePosition::topLevel(0), u"Paste"_s).name(), u"Paste"_s);
    // The title is an optional, so a null string passed in still counts as a given title and is
    // kept. The default is made only when no title is passed.
    EXPECT_EQ(InsertSlides({SlideNode{welcome}}, SlidePosition::topLevel(0), QString()).name(), QString());
}

TEST(InsertSlidesTest, InsertsAtThePositionAndEmbedsMissingThemes)
{
    const Theme embedded = themeNamed(u"Embedded"_s);
    const Theme first = themeNamed(u"First"_s);
    const Theme second = themeNamed(u"Second"_s);
    // The copy keeps the identifier of `embedded` and differs only in its name. That tells
    // matching by identifier apart from matching by whole value, which would embed the copy as a
    // further theme.
    Theme changedCopy = embedded;
    changedCopy.name = u"Changed"_s;

    const struct
    {
        const char* name;
        bool intoGroup;
        // Counted before the insertion, among top-level nodes or among the slides of the group.
        // Top-level 2 therefore lands between B and G, and 1 inside G lands between C and D.
        qint64 index;
        QString tree;
    } cases[] = {
            {"top level at the start", false, 0, u"N M A B G(C D) E"_s},
            {"top level in the middle", false, 2, u"A B N M G(C D) E"_s},
            {"top level at the count appends", false, 4, u"A B G(C D) E N M"_s},
            {"into a group", true, 1, u"A B G(C N M D) E"_s},
            {"at a group's count appends to it", true, 2, u"A B G(C D N M) E"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation presentation = service();
        presentation.themes = {embedded};
        const Slide n = labelled(u"N"_s);
        const Slide m = labelled(u"M"_s);
        const SlidePosition at = c.intoGroup ? SlidePosition::inGroup(groupID(presentation, u"G"_s), c.index)
                                             : SlidePosition::topLevel(c.index);
        // The themes brought are traced against the one already there: `first` is added,
        // `changedCopy` is skipped because its identifier is present, `second` is added, and the
        // second `first` is skipped as a repeat. This leaves embedded, first, second.
        const InsertSlides command(
                {SlideNode{n}, SlideNode{m}},
                at,
                std::nullopt,
                {first, changedCopy, second, first});

        const PresentationEditResult result = applied(command, presentation);
        // A fatal assertion leaves the test here, which keeps the dereference of `result` below
        // from reading a value that does not exist. It also ends the remaining cases of the loop.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(treeText(presentation), c.tree);
        EXPECT_EQ(*result, structureChange({n.id, m.id}));
        // The embedded theme is not replaced; the others come once, in their order.
        EXPECT_EQ(presentation.themes, (QList<Theme>{embedded, first, second}));
    }
}

// For an inserted group the change names the slides in it, X and Y, and not the group itself.
// Callers that look for new slides thus need not open the group.
TEST(InsertSlidesTest, ReportsTheSlidesOfInsertedGroups)
{
    Presentation presentation = service();
    const SlideGroup added = group(u"H"_s, {labelled(u"X"_s), labelled(u"Y"_s)});
    const PresentationEditResult result =
            applied(InsertSlides({SlideNode{added}}, SlidePosition::topLevel(1)), presentation);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(treeText(presentation), u"A H(X Y) B G(C D) E"_s);
    EXPECT_EQ(*result, structureChange({added.slides.at(0).id, added.slides.at(1).id}));
}

TEST(InsertSlidesTest, Refusals)
{
    const Presentation presentation = service();
    const ModelID<SlideGroup> g = groupID(presentation, u"G"_s);
    const Slide fresh = labelled(u"N"_s);
    Slide takenSlide = labelled(u"N"_s);
    // C sits inside G while the insertion goes to the top level, so the duplicate is found only if
    // the search for used identifiers also goes into groups.
    takenSlide.id = slideID(presentation, u"C"_s);
    SlideGroup takenGroup = group(u"H"_s, {labelled(u"X"_s)});
    // X is new, so the group's own identifier is the only one that collides in this case.
    takenGroup.id = g;
    const SlideGroup inserted = group(u"H"_s, {labelled(u"X"_s)});
    // A group may share its identifier's value with a slide: they are never compared.
    SlideGroup likeASlide = group(u"H"_s, {labelled(u"X"_s)});
    likeASlide.id = ModelID<SlideGroup>(slideID(presentation, u"A"_s).rawValue());
    const ModelID<SlideGroup> nowhere = ModelID<SlideGroup>::generate();

    // The limits follow from the fixture: with four top-level nodes index 5 is the first refused,
    // and with two slides in G it is 3. Where several nodes are given, one bad node refuses them
    // all: the valid slide ahead of group H does not get in, and the error names H.
    const struct
    {
        const char* name;
        QList<SlideNode> nodes;
        SlidePosition at;
        std::optional<PresentationEditError> error; // none: accepted
    } cases[] = {
            {"no nodes", {}, SlidePosition::topLevel(0), PresentationEditError::nothingToChange()},
            {"a slide identifier already used, in a group",
             {SlideNode{takenSlide}},
             SlidePosition::topLevel(0),
             PresentationEditError::duplicateID()},
            {"two nodes sharing an identifier",
             {SlideNode{fresh}, SlideNode{fresh}},
             SlidePosition::topLevel(0),
             PresentationEditError::duplicateID()},
            {"a slide repeated inside an inserted group",
             {SlideNode{fresh}, SlideNode{group(u"H"_s, {fresh})}},
             SlidePosition::topLevel(0),
             PresentationEditError::duplicateID()},
            {"a group identifier already used",
             {SlideNode{takenGroup}},
             SlidePosition::topLevel(0),
             PresentationEditError::duplicateID()},
            {"group identifier equal to a slide's",
             {SlideNode{likeASlide}},
             SlidePosition::topLevel(0),
             std::nullopt},
            {"one past the end",
             {SlideNode{fresh}},
             SlidePosition::topLevel(5),
             PresentationEditError::positionOutOfRange(SlidePosition::topLevel(5))},
            {"a negative index",
             {SlideNode{fresh}},
             SlidePosition::topLevel(-1),
             PresentationEditError::positionOutOfRange(SlidePosition::topLevel(-1))},
            {"a group into a group",
             {SlideNode{fresh}, SlideNode{inserted}},
             SlidePosition::inGroup(g, 0),
             PresentationEditError::groupInsideGroup(inserted.id)},
            {"into a group that is not there",
             {SlideNode{fresh}},
             SlidePosition::inGroup(nowhere, 0),
             PresentationEditError::groupNotFound(nowhere)},
            {"past a group's end",
             {SlideNode{fresh}},
             SlidePosition::inGroup(g, 3),
             PresentationEditError::positionOutOfRange(SlidePosition::inGroup(g, 3))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case brings a theme, so one embedded before the checks would show up as a change.
        // It also shows that a theme alone is not enough: with no nodes the command still reports
        // that there is nothing to change.
        const InsertSlides command(c.nodes, c.at, std::nullopt, {themeNamed(u"Brought"_s)});
        // A copy for each case, since the accepted one really inserts a group and would shift the
        // indexes for those after it. The identifiers taken from `presentation` above stay valid
        // in the copy.
        Presentation edited = presentation;
        const PresentationEditResult result = applied(command, edited);
        if (!c.error) {
            EXPECT_TRUE(result.has_value());
            continue;
        }
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), *c.error);
        // No theme is embedded by a refused insertion (`applied` checks the whole).
    }
}

TEST(SlideItemsTest, ItemsPhrases)
{
    // A new identifier per call is what gives the sets their size: `{s(), s(), s()}` would shrink
    // to one item if the calls returned the same one.
    const auto s = [] {
        return SlideNode::ID{ModelID<Slide>::generate()};
    };
    const auto g = [] {
        return SlideNode::ID{ModelID<SlideGroup>::generate()};
    };
    // A count appears only when the items are of one kind, and one item drops the number. As soon
    // as slides and groups are mixed the phrase is plain "Slides", whether there are two items or
    // four.
    const struct
    {
        const char* name;
        QSet<SlideNode::ID> items;
        QString phrase;
    } cases[] = {
            {"nothing", {}, u"0 Slides"_s},
            {"one slide", {s()}, u"Slide"_s},
            {"three slides", {s(), s(), s()}, u"3 Slides"_s},
            {"one group", {g()}, u"Group"_s},
            {"two groups", {g(), g()}, u"2 Groups"_s},
            {"a group and a slide", {g(), s()}, u"Slides"_s},
            {"two groups and two slides", {g(), g(), s(), s()}, u"Slides"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlideItems::itemsPhrase(c.items), c.phrase);
        EXPECT_EQ(DeleteSlides(c.items).name(), u"Delete "_s + c.phrase);
        EXPECT_EQ(DuplicateSlides(c.items).name(), u"Duplicate "_s + c.phrase);
    }
    // Repeated identifiers collapse.
    const ModelID<Slide> one = ModelID<Slide>::generate();
    // The list becomes a set, so two equal identifiers leave one item and the title takes the
    // singular.
    EXPECT_EQ(DeleteSlides::slides(QList{one, one}).name(), u"Delete Slide"_s);
    EXPECT_EQ(DuplicateSlides::slides(QList{one, one}).items.size(), 1);
}

TEST(DeleteSlidesTest, RemovesSlidesAndGroups)
{
    // In `items` a leading `#` names a group and a bare name a slide. A group does not outlive its
    // last slide: removing C leaves `G(D)`, but removing C and D leaves no empty `G()`, even
    // though G is the anchor.
    const struct
    {
        const char* name;
        QStringList items;
        QString tree;
    } cases[] = {
            {"a top-level slide", {u"B"_s}, u"A G(C D) E"_s},
            {"a grouped slide", {u"C"_s}, u"A B G(D) E"_s},
            {"a group with one of its own slides", {u"#G"_s, u"C"_s}, u"A B E"_s},
            {"every slide of a group, one by one, takes the anchor group too", {u"C"_s, u"D"_s}, u"A B E"_s},
            {"everything", {u"A"_s, u"B"_s, u"#G"_s, u"E"_s}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation presentation = service();
        presentation.themes = {themeNamed(u"Kept"_s)};
        const QList<Theme> themes = presentation.themes;
        const DeleteSlides command(itemsNamed(presentation, c.items));
        const PresentationEditResult result = applied(command, presentation);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(treeText(presentation), c.tree);
        // A deletion adds no slides, so the structure change carries no identifiers.
        EXPECT_EQ(*result, structureChange());
        EXPECT_EQ(presentation.themes, themes);
    }
}

TEST(DuplicateSlidesTest, PutsEachCopyDirectlyAfterItsOriginal)
{
    // Each copy follows its own original, giving `A A B B` and not `A B A B`. When a group and one
    // of its slides are both chosen, the group's copy already covers the slide, so C is not
    // doubled inside either group.
    const struct
    {
        const char* name;
        QStringList items;
        QString tree;
    } cases[] = {
            {"two neighbours", {u"A"_s, u"B"_s}, u"A A B B G(C D) E"_s},
            {"a grouped slide stays in its group", {u"D"_s}, u"A B G(C D D) E"_s},
            {"a group with one of its slides is copied once", {u"#G"_s, u"C"_s}, u"A B G(C D) G(C D) E"_s},
            {"slides in and out of a group", {u"C"_s, u"E"_s}, u"A B G(C C D) E E"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation presentation = service();
        const QList<Slide> before = presentation.slides();
        const PresentationEditResult result =
                applied(DuplicateSlides(itemsNamed(presentation, c.items)), presentation);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(treeText(presentation), c.tree);

        // The change lists exactly the slides that are new.
        QSet<ModelID<Slide>> added;
        // The new slides are found by difference: the identifiers after the command, less those
        // from before it. Copying G goes from five slides to seven and leaves two.
        for (const Slide& slide : presentation.slides()) {
            added.insert(slide.id);
        }
        for (const Slide& slide : before) {
            added.remove(slide.id);
        }
        // A copy that kept its original's identifier would drop out of the set and make it smaller
        // than the growth in slides, so this fails if identifiers are reused.
        EXPECT_EQ(added.size(), presentation.slides().size() - before.size());
        EXPECT_EQ(*result, structureChange(added));
    }
}

TEST(DuplicateSlidesTest, CopiesGetNewIdentifiersAndAreNeverAnchors)
{
    Presentation presentation = service();
    // Node 2 is G and its slide 0 is C. The reference writes straight into the presentation, so
    // the layer and guide set here are present when the group is duplicated.
    Slide& c = std::get<SlideGroup>(presentation.nodes[2].value).slides[0];
    c.layers = {textLayerOf(u"Words"_s)};
    c.guides = {SlideGuide{ModelID<SlideGuide>::generate(), SlideGuide::Axis::Vertical, 960}};
    // Taken by value before the command runs, because inserting a node may move the storage that
    // `c` refers to.
    const Slide original = c;

    ASSERT_TRUE(applied(DuplicateSlides(itemsNamed(presentation, {u"#G"_s})), presentation).has_value());
    // The original stays at 2 and its copy takes 3, pushing E to 4.
    const auto& kept = std::get<SlideGroup>(presentation.nodes.at(2).value);
    const auto& copy = std::get<SlideGroup>(presentation.nodes.at(3).value);
    EXPECT_TRUE(kept.isAnchor);
    EXPECT_FALSE(copy.isAnchor);
    EXPECT_NE(copy.id, kept.id);
    EXPECT_EQ(copy.name, kept.name);
    const Slide& copied = copy.slides.at(0);
    EXPECT_NE(copied.id, original.id);
    EXPECT_NE(copied.layers.at(0).id, original.layers.at(0).id);
    EXPECT_NE(copied.guides.at(0).id, original.guides.at(0).id);
    // With the original's identifiers put back into the copy, one comparison of whole slides shows
    // that everything else was carried over, including fields this test does not name.
    Slide sameButIDs = copied;
    sameButIDs.id = original.id;
    sameButIDs.layers[0].id = original.layers.at(0).id;
    sameButIDs.guides[0].id = original.guides.at(0).id;
    EXPECT_EQ(sameButIDs, original);
}

TEST(SlideTreeCommandsTest, CheckTheItemsFirst)
{
    const Presentation presentation = service();
    const ModelID<Slide> gone = ModelID<Slide>::generate();
    const ModelID<SlideGroup> goneGroup = ModelID<SlideGroup>::generate();
    // A slide's identifier is not a group's.
    const ModelID<SlideGroup> slideAsGroup(slideID(presentation, u"A"_s).rawValue());
    // Both commands must give the same error for the same items. One missing item refuses the
    // whole set: A exists in the third case, yet it is neither deleted nor duplicated.
    const struct
    {
        const char* name;
        QSet<SlideNode::ID> items;
        PresentationEditError error;
    } cases[] = {
            {"no items", {}, PresentationEditError::nothingToChange()},
            {"a slide that is not there", {SlideNode::ID{gone}}, PresentationEditError::slideNotFound(gone)},
            {"a group that is not there",
             {SlideNode::ID{goneGroup}, SlideNode::ID{slideID(presentation, u"A"_s)}},
             PresentationEditError::groupNotFound(goneGroup)},
            {"a slide named as a group",
             {SlideNode::ID{slideAsGroup}},
             PresentationEditError::groupNotFound(slideAsGroup)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(DeleteSlides(c.items), presentation, c.error);
        expectRefused(DuplicateSlides(c.items), presentation, c.error);
    }
}

} // namespace
} // namespace qm
