/*
 * Exercises the operations that edit a presentation's node tree: inserting, updating, replacing,
 * duplicating, removing empty groups, and finding nodes and positions. The tree has at most two
 * levels, a list of nodes that are each a slide or a group of slides. Tests build a small tree in
 * memory, call one operation, check the std::expected it returns, and compare the outcome with a
 * freshly built tree or a list of identifiers. The rule behind the failure cases is that a refused
 * edit leaves the document equal to what it was before.
 */
#include "model/presentation/Presentation.h"
#include "model/tests/presentation/SlideTreeTestSupport.h"

#include <gtest/gtest.h>

#include <expected>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace treetest;
using Checked = std::expected<void, PresentationEditError>;

// The node identities in order, for comparing trees.
QList<SlideNode::ID> nodeIDs(const Presentation& presentation)
{
    // One entry for each top-level node, so a group counts once and its slides do not appear.
    // Changes inside a group have to be checked through slides().
    QList<SlideNode::ID> ids;
    for (const SlideNode& n : presentation.nodes) {
        ids.append(n.id());
    }
    return ids;
}

SlideNode::ID slideNode(ushort n)
{
    // The identity records whether it stands for a slide or a group, besides the identifier
    // itself. FindingNodes below depends on that distinction.
    return {slideID(n)};
}

SlideNode::ID groupNode(ushort n)
{
    return {groupID(n)};
}

// Slide 1, group 1 of slides 2 and 3, slide 4.
Presentation smallTree()
{
    // Three top-level nodes, and two slides in the group. The index tables below rest on these
    // counts, so valid insert positions run from 0 to 3 at the top and from 0 to 2 in the group.
    // Each call builds an equal tree, which lets it serve as the reference after an edit.
    return presentationOf({
            node(textSlide(1)),
            node(group(groupID(1), {textSlide(2), textSlide(3)})),
            node(textSlide(4)),
    });
}

TEST(PresentationTreeEditing, InsertAtTopLevel)
{
    // Two nodes go in at once, a slide and a group, to show that they land side by side in the
    // order given. With index 2 they end up between group 1 and slide 4. Index 3 equals the node
    // count and appends.
    const struct
    {
        const char* name;
        qint64 index;
        QList<SlideNode::ID> expected;
    } cases[] = {
            {"before the first", 0, {slideNode(8), groupNode(9), slideNode(1), groupNode(1), slideNode(4)}},
            {"in the middle", 2, {slideNode(1), groupNode(1), slideNode(8), groupNode(9), slideNode(4)}},
            {"at the count appends",
             3,
             {slideNode(1), groupNode(1), slideNode(4), slideNode(8), groupNode(9)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation presentation = smallTree();
        const auto inserted = presentation.insert(
                {node(textSlide(8)), node(group(groupID(9), {textSlide(9)}))},
                SlidePosition::topLevel(c.index));
        ASSERT_TRUE(inserted.has_value());
        EXPECT_EQ(nodeIDs(presentation), c.expected);
    }
}

TEST(PresentationTreeEditing, InsertRefusesWithoutChangingAnything)
{
    // The group comes second, so the check has to look through the whole list and not just at its
    // first node.
    const QList<SlideNode> slideAndGroup = {node(textSlide(8)), node(group(groupID(9), {textSlide(9)}))};
    const QList<SlideNode> slidesOnly = {node(textSlide(8)), node(textSlide(9))};
    // The rows also fix which check wins. A group headed for a missing group is reported as
    // groupInsideGroup, so the nodes are judged before the target is looked up. An empty list
    // still has its position checked. An index one past the count, 4 at the top or 3 in the group,
    // is out of range and is not clamped, and the same goes for -1. A top-level slide's raw
    // identifier wrapped as a group identifier finds no group.
    const struct
    {
        const char* name;
        QList<SlideNode> nodes;
        SlidePosition position;
        PresentationEditError error;
    } cases[] = {
            {"top level past the end",
             slidesOnly,
             SlidePosition::topLevel(4),
             PresentationEditError::positionOutOfRange(SlidePosition::topLevel(4))},
            {"top level before the start",
             slidesOnly,
             SlidePosition::topLevel(-1),
             PresentationEditError::positionOutOfRange(SlidePosition::topLevel(-1))},
            {"empty list, bad position",
             {},
             SlidePosition::topLevel(-1),
             PresentationEditError::positionOutOfRange(SlidePosition::topLevel(-1))},
            {"a group into a group",
             slideAndGroup,
             SlidePosition::inGroup(groupID(1), 0),
             PresentationEditError::groupInsideGroup(groupID(9))},
            {"a group into a missing group",
             slideAndGroup,
             SlidePosition::inGroup(groupID(7), 0),
             PresentationEditError::groupInsideGroup(groupID(9))},
            {"into a missing group",
             slidesOnly,
             SlidePosition::inGroup(groupID(7), 0),
             PresentationEditError::groupNotFound(groupID(7))},
            {"into a top-level slide",
             slidesOnly,
             SlidePosition::inGroup(ModelID<SlideGroup>(slideID(1).rawValue()), 0),
             PresentationEditError::groupNotFound(ModelID<SlideGroup>(slideID(1).rawValue()))},
            {"into a group past its end",
             slidesOnly,
             SlidePosition::inGroup(groupID(1), 3),
             PresentationEditError::positionOutOfRange(SlidePosition::inGroup(groupID(1), 3))},
            {"into a group before its start",
             slidesOnly,
             SlidePosition::inGroup(groupID(1), -1),
             PresentationEditError::positionOutOfRange(SlidePosition::inGroup(groupID(1), -1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation presentation = smallTree();
        const auto inserted = presentation.insert(c.nodes, c.position);
        ASSERT_FALSE(inserted.has_value());
        EXPECT_EQ(inserted.error(), c.error);
        // Comparing whole presentations catches a partial insert, which a comparison of node
        // identities would miss when it happens inside a group.
        EXPECT_EQ(presentation, smallTree());
    }
}

TEST(PresentationTreeEditing, InsertIntoAGroup)
{
    const struct
    {
        const char* name;
        qint64 index;
        QList<ModelID<Slide>> expected;
    } cases[] = {
            {"first", 0, {slideID(8), slideID(9), slideID(2), slideID(3)}},
            {"between", 1, {slideID(2), slideID(8), slideID(9), slideID(3)}},
            {"at the count appends", 2, {slideID(2), slideID(3), slideID(8), slideID(9)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation presentation = smallTree();
        const auto inserted = presentation.insert(
                {node(textSlide(8)), node(textSlide(9))},
                SlidePosition::inGroup(groupID(1), c.index));
        ASSERT_TRUE(inserted.has_value());
        // The top level must look as before, since the new slides belong to the group and get no
        // nodes of their own.
        EXPECT_EQ(nodeIDs(presentation), nodeIDs(smallTree()));
        EXPECT_EQ(idsOf(presentation.slides(groupID(1))), c.expected);
        EXPECT_EQ(presentation.group(groupID(1))->name, u"Group"_s);
    }
}

TEST(PresentationTreeEditing, InsertTakesIdentifiersAsTheyCome)
{
    Presentation presentation = smallTree();
    // Slide 1 already exists at the top level, yet the insert succeeds. Identifiers are neither
    // checked for uniqueness nor replaced, so a caller that wants distinct ones has to duplicate
    // the slides first.
    ASSERT_TRUE(presentation.insert({node(textSlide(1))}, SlidePosition::inGroup(groupID(1), 0)).has_value());
    // An empty list at a valid position succeeds and does nothing. Position 3 is still the end,
    // because the slide above went into the group and left three top-level nodes.
    ASSERT_TRUE(presentation.insert({}, SlidePosition::topLevel(3)).has_value());

    // slides() lists everything in node order with groups opened out: the top-level 1, then 1, 2
    // and 3 from the group, then 4.
    EXPECT_EQ(
            idsOf(presentation.slides()),
            (QList{slideID(1), slideID(1), slideID(2), slideID(3), slideID(4)}));
}

TEST(PresentationTreeEditing, UpdateSlideChangesTheFirstMatchInPlace)
{
    const struct
    {
        const char* name;
        ushort slide;
    } cases[] = {{"top level", 1}, {"grouped", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation presentation = smallTree();
        const auto updated =
                presentation.updateSlide(slideID(c.slide), [](Slide& slide) { slide.notes = u"changed"_s; });
        ASSERT_TRUE(updated.has_value());

        // The expected tree is edited by a plain walk over nodes and groups, independent of the
        // lookup inside updateSlide. Comparing whole trees then shows that the right slide changed
        // and that nothing else did.
        Presentation expected = smallTree();
        for (SlideNode& n : expected.nodes) {
            // A slide that does not match falls through to the second test, where get_if gives
            // null for it, so nothing happens.
            if (auto* s = std::get_if<Slide>(&n.value); s && s->id == slideID(c.slide)) {
                s->notes = u"changed"_s;
            } else if (auto* g = std::get_if<SlideGroup>(&n.value)) {
                for (Slide& grouped : g->slides) {
                    if (grouped.id == slideID(c.slide)) {
                        grouped.notes = u"changed"_s;
                    }
                }
            }
        }
        EXPECT_EQ(presentation, expected);
    }

    // Two slides sharing an identifier: only the first in node order changes.
    Presentation shared = presentationOf({
            node(group(groupID(1), {textSlide(2), textSlide(1)})),
            node(textSlide(1)),
    });
    // The order of slides is 2, 1, 1, where the first 1 sits in the group and the second at the
    // top level. The grouped one comes earlier in node order and wins, so a search that tried
    // top-level slides first would fail here.
    ASSERT_TRUE(shared.updateSlide(slideID(1), [](Slide& slide) { slide.notes = u"first"_s; }).has_value());
    EXPECT_EQ(shared.slides().at(1).notes, u"first"_s);
    EXPECT_EQ(shared.slides().at(2).notes, QString());
}

TEST(PresentationTreeEditing, UpdateSlideFailuresLeaveTheDocumentAlone)
{
    Presentation presentation = smallTree();
    bool called = false;
    // The lookup has to fail before the change is called, so a callback can count on receiving a
    // slide that exists.
    const auto missing = presentation.updateSlide(slideID(9), [&called](Slide&) { called = true; });
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), PresentationEditError::slideNotFound(slideID(9)));
    EXPECT_FALSE(called);

    // The change's own error passes out untouched, and its half-done edit is dropped.
    const auto refused = presentation.updateSlide(slideID(2), [](Slide& slide) -> Checked {
        // Edits two fields before failing, so that a version working directly on the stored slide
        // would leave visible traces. A change may return nothing, as in the tests above, or a
        // result like this one, and an error in it cancels the edit.
        slide.notes = u"half done"_s;
        slide.layers.clear();
        return std::unexpected(PresentationEditError::emptyName());
    });
    ASSERT_FALSE(refused.has_value());
    // The error has nothing to do with finding slides, which shows that it comes from the callback
    // and is not replaced by one of updateSlide's own.
    EXPECT_EQ(refused.error(), PresentationEditError::emptyName());
    // Covers both calls above, the missing slide as well as the refused change.
    EXPECT_EQ(presentation, smallTree());
}

TEST(PresentationTreeEditing, UpdateSlideGivesTheChangeACopy)
{
    // A change may read the document; it sees it unchanged while it runs, and a copy it
    // takes keeps the old slide.
    Presentation presentation = smallTree();
    Presentation seen;
    ASSERT_TRUE(presentation
                        .updateSlide(
                                slideID(2),
                                [&](Slide& slide) {
                                    // The copy is taken before the note is set. Qt containers
                                    // share their storage between copies, so if the change were
                                    // handed a reference into the document, the write that follows
                                    // could show up in this copy as well.
                                    seen = presentation;
                                    slide.notes = u"changed"_s;
                                })
                        .has_value());
    EXPECT_EQ(seen, smallTree());
    EXPECT_EQ(presentation.slide(slideID(2))->notes, u"changed"_s);
}

TEST(PresentationTreeEditing, UpdateGroup)
{
    Presentation presentation = smallTree();
    // The change gets the whole group, but only its name is touched here, and the node keeps its
    // place and identity.
    ASSERT_TRUE(
            presentation.updateGroup(groupID(1), [](SlideGroup& g) { g.name = u"Renamed"_s; }).has_value());
    EXPECT_EQ(presentation.group(groupID(1))->name, u"Renamed"_s);
    EXPECT_EQ(nodeIDs(presentation), nodeIDs(smallTree()));

    // The group has been renamed by now, so smallTree() no longer serves as the reference for the
    // failures below.
    const Presentation before = presentation;
    // The second row uses an identifier that does exist, but as a slide's. The lookup must accept
    // only group nodes.
    const struct
    {
        const char* name;
        ModelID<SlideGroup> group;
    } missing[] = {
            {"no such group", groupID(9)},
            {"a top-level slide's identifier", ModelID<SlideGroup>(slideID(1).rawValue())},
    };
    for (const auto& c : missing) {
        SCOPED_TRACE(c.name);
        bool called = false;
        const auto updated = presentation.updateGroup(c.group, [&called](SlideGroup&) { called = true; });
        ASSERT_FALSE(updated.has_value());
        EXPECT_EQ(updated.error(), PresentationEditError::groupNotFound(c.group));
        EXPECT_FALSE(called);
    }

    // Same contract as for slides: clearing the group's slides works on something that is thrown
    // away when the change returns an error.
    const auto refused = presentation.updateGroup(groupID(1), [](SlideGroup& g) -> Checked {
        g.slides.clear();
        return std::unexpected(PresentationEditError::nothingToChange());
    });
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), PresentationEditError::nothingToChange());
    EXPECT_EQ(presentation, before);
}

TEST(PresentationTreeEditing, ReplaceSlide)
{
    // Carries an identifier of its own, 7, which no slide in the tree has. The replacement goes in
    // as it is and does not take over the identifier of the slide it replaces.
    Slide replacement = textSlide(7);
    replacement.notes = u"new"_s;

    Presentation presentation = smallTree();
    ASSERT_TRUE(presentation.replaceSlide(slideID(3), replacement).has_value());
    // The new slide takes the place of slide 3 inside the group, and its neighbour stays put.
    EXPECT_EQ(idsOf(presentation.slides(groupID(1))), (QList{slideID(2), slideID(7)}));
    EXPECT_EQ(presentation.slide(slideID(7)), replacement);

    // The same replacement goes in a second time, so slide 7 is now both in the group and at the
    // top level. As with insert, repeated identifiers are accepted.
    ASSERT_TRUE(presentation.replaceSlide(slideID(1), replacement).has_value());
    // A top-level slide's node takes its identity from the slide, so the first node now answers to
    // 7 instead of 1.
    EXPECT_EQ(nodeIDs(presentation), (QList{slideNode(7), groupNode(1), slideNode(4)}));

    const Presentation before = presentation;
    const auto missing = presentation.replaceSlide(slideID(9), replacement);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), PresentationEditError::slideNotFound(slideID(9)));
    EXPECT_EQ(presentation, before);
}

Slide slideWithLayersAndGuides()
{
    // Fills in notes, a named layout, layers of two kinds, a slot and two guides, so that a copy
    // which forgets one of them differs visibly from the original.
    Slide slide = textSlide(1);
    slide.notes = u"Notes"_s;
    slide.layout = SlideLayout::named(LayoutID::titleCentered());
    Layer heading;
    heading.id = layerID(1);
    heading.name = u"Heading"_s;
    heading.kind = Layer::Kind::text(TextLayer{u"Welcome"_s, {}});
    heading.slot = ContentSlot::heading();
    Layer box;
    box.id = layerID(2);
    box.name = u"Box"_s;
    box.kind = Layer::Kind::shape(ShapeLayer{});
    slide.layers = {heading, box};
    // Guide identifiers are generated, so two calls give slides that are not equal. Tests have to
    // keep one result and compare against that. The guides cross at the centre of a 1920 by 1080
    // canvas, at 960 and 540.
    slide.guides = {
            SlideGuide{ModelID<SlideGuide>::generate(), SlideGuide::Axis::Vertical, 960},
            SlideGuide{ModelID<SlideGuide>::generate(), SlideGuide::Axis::Horizontal, 540}};
    return slide;
}

// A slide with its own and its layers' and guides' identifiers cleared, to compare
// everything else.
Slide withoutIDs(Slide slide)
{
    // The slide was passed by value, so clearing identifiers does not reach the caller's slide.
    slide.id = {};
    for (Layer& layer : slide.layers) {
        layer.id = {};
    }
    for (SlideGuide& guide : slide.guides) {
        guide.id = {};
    }
    return slide;
}

void expectFreshCopy(const Slide& copy, const Slide& original)
{
    EXPECT_NE(copy.id, original.id);
    // The sizes are asserted before the loop because at() must stay within both lists. A fatal
    // failure here leaves only this helper, and the calling test carries on.
    ASSERT_EQ(copy.layers.size(), original.layers.size());
    for (qsizetype i = 0; i < copy.layers.size(); ++i) {
        EXPECT_NE(copy.layers.at(i).id, original.layers.at(i).id);
    }
    ASSERT_EQ(copy.guides.size(), original.guides.size());
    for (qsizetype i = 0; i < copy.guides.size(); ++i) {
        EXPECT_NE(copy.guides.at(i).id, original.guides.at(i).id);
    }
    // With the identifiers out of the way, equality covers all remaining fields that Slide
    // compares, so fields added later are checked without a change here.
    EXPECT_EQ(withoutIDs(copy), withoutIDs(original));
}

TEST(PresentationTreeEditing, DuplicatedLayerAndSlideKeepEverythingButIdentifiers)
{
    const Slide original = slideWithLayersAndGuides();

    const Layer layer = duplicatedLayer(original.layers.at(0));
    // The slot is checked along with the name below, since it ties the layer to its role in the
    // layout and has to survive although the identifier changes.
    EXPECT_NE(layer.id, original.layers.at(0).id);
    EXPECT_EQ(layer.name, u"Heading"_s);
    EXPECT_EQ(layer.slot, ContentSlot::heading());

    const Slide copy = original.duplicated();
    expectFreshCopy(copy, original);
    // expectFreshCopy compares only pairs at the same index, so it would accept a copy whose
    // guides all got one and the same new identifier. This check rules that out.
    EXPECT_NE(copy.guides.at(0).id, copy.guides.at(1).id);
}

TEST(PresentationTreeEditing, DuplicatedAnchorGroupIsNoAnchor)
{
    // Mixes a slide full of layers and guides with a plain one, under a kind other than the
    // default, to show that the group's own fields and its slides are both carried over.
    SlideGroup anchor =
            group(groupID(1), {slideWithLayersAndGuides(), textSlide(2)}, SlideGroup::Kind::scripture({}));
    anchor.name = u"Reading"_s;
    anchor.isAnchor = true;
    anchor.themeID = themeID(1);

    const SlideGroup copy = anchor.duplicated();

    EXPECT_NE(copy.id, anchor.id);
    // The one field besides the identifiers that a copy does not take over. The original stays the
    // anchor, while name, kind and theme are kept.
    EXPECT_FALSE(copy.isAnchor);
    EXPECT_EQ(copy.name, u"Reading"_s);
    EXPECT_EQ(copy.kind, anchor.kind);
    EXPECT_EQ(copy.themeID, themeID(1));
    ASSERT_EQ(copy.slides.size(), 2);
    for (qsizetype i = 0; i < copy.slides.size(); ++i) {
        SCOPED_TRACE(i);
        // Duplicating a group must reach down to its slides, layers and guides. Sharing slide
        // identifiers with the original would make lookups stop at whichever comes first in node
        // order.
        expectFreshCopy(copy.slides.at(i), anchor.slides.at(i));
    }
    EXPECT_EQ(copy.slides.at(0).layers.at(0).name, u"Heading"_s);
}

TEST(PresentationTreeEditing, RemoveEmptyGroupsKeepsTheRestInOrder)
{
    // The empty groups stand in the middle and at the end, so removal has to cope with indexes
    // that shift as nodes go. Slide 1 also shows that a plain slide node is not taken for an empty
    // group.
    Presentation presentation = presentationOf({
            node(textSlide(1)),
            node(group(groupID(1), {})),
            node(group(groupID(2), {textSlide(2), textSlide(3)})),
            node(group(groupID(3), {})),
    });
    presentation.removeEmptyGroups();
    EXPECT_EQ(nodeIDs(presentation), (QList{slideNode(1), groupNode(2)}));

    Presentation unchanged = smallTree();
    unchanged.removeEmptyGroups();
    // With no empty group to remove, the call must leave the document equal, contents included.
    EXPECT_EQ(unchanged, smallTree());
}

TEST(PresentationTreeEditing, FindingNodes)
{
    const Presentation presentation = smallTree();

    // The result is an optional index. Index 0 is a hit like any other, and the EXPECT_FALSE
    // checks below test for the absence of an index, not for zero.
    EXPECT_EQ(presentation.nodeIndex(slideNode(1)), 0);
    EXPECT_EQ(presentation.nodeIndex(groupNode(1)), 1);
    EXPECT_EQ(presentation.nodeIndex(slideNode(4)), 2);
    // A grouped slide has no node of its own, and the case is part of the identity.
    EXPECT_FALSE(presentation.nodeIndex(slideNode(2)));
    // Takes the raw value of an existing identifier and wraps it as the other kind. A lookup that
    // compared raw values alone would find a node here and on the next line.
    EXPECT_FALSE(presentation.nodeIndex(SlideNode::ID{ModelID<Slide>(groupID(1).rawValue())}));
    EXPECT_FALSE(presentation.nodeIndex(SlideNode::ID{ModelID<SlideGroup>(slideID(1).rawValue())}));

    // Takes a slide identifier and finds the node that holds it, so unlike nodeIndex it also
    // answers for grouped slides: slide 3 leads to index 1, its group.
    EXPECT_EQ(presentation.nodeIndexContaining(slideID(1)), 0);
    EXPECT_EQ(presentation.nodeIndexContaining(slideID(3)), 1);
    EXPECT_FALSE(presentation.nodeIndexContaining(slideID(9)));
}

TEST(PresentationTreeEditing, PositionForNewSlides)
{
    const Presentation presentation = presentationOf({
            node(textSlide(1)),
            node(textSlide(2)),
            node(group(groupID(1), {textSlide(3), textSlide(4)})),
            node(textSlide(5)),
    });
    // The end is the number of top-level nodes, here 4. The two slides in the group do not add to
    // it.
    EXPECT_EQ(SlidePosition::end(presentation), SlidePosition::topLevel(4));

    // New slides go after the node that holds the selected slide, always at the top level. Slide 4
    // sits in the group at index 2, so the position is 3 and not a place inside the group. No
    // selection, or one that matches no slide, gives the end.
    const struct
    {
        const char* name;
        std::optional<ModelID<Slide>> selected;
        SlidePosition expected;
    } cases[] = {
            {"after a top-level slide", slideID(1), SlidePosition::topLevel(1)},
            {"after the whole group", slideID(4), SlidePosition::topLevel(3)},
            {"after the last node", slideID(5), SlidePosition::topLevel(4)},
            {"no selection", std::nullopt, SlidePosition::topLevel(4)},
            {"selection no slide has", slideID(9), SlidePosition::topLevel(4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(presentation.positionForNewSlides(c.selected), c.expected);
    }
}

TEST(PresentationTreeEditing, PositionsAndErrorsDifferByCaseAsWellAsPayload)
{
    // The first and third share index 1 and differ in their case, while the last two differ only
    // in the group. Equality and hash must therefore take in the case, the group and the index.
    const QList<SlidePosition> positions = {
            SlidePosition::topLevel(1),
            SlidePosition::topLevel(2),
            SlidePosition::inGroup(groupID(1), 1),
            SlidePosition::inGroup(groupID(2), 1),
    };
    // The inner loop starts one past i, so each pair is compared once and no entry is compared
    // with itself.
    for (qsizetype i = 0; i < positions.size(); ++i) {
        for (qsizetype j = i + 1; j < positions.size(); ++j) {
            EXPECT_NE(positions.at(i), positions.at(j));
            EXPECT_NE(qHash(positions.at(i)), qHash(positions.at(j)));
        }
    }

    // Several entries share a payload on purpose. The first three all carry slide 1, so nothing
    // but the case tells them apart. Others share a case and differ in payload, down to an empty
    // list of violations against a list holding one.
    const QList<PresentationEditError> errors = {
            PresentationEditError::slideNotFound(slideID(1)),
            PresentationEditError::notAMediaSlide(slideID(1)),
            PresentationEditError::noVideo(slideID(1)),
            PresentationEditError::notATextLayer(layerID(1)),
            PresentationEditError::notAnImageLayer(layerID(1)),
            PresentationEditError::duplicateID(),
            PresentationEditError::nothingToChange(),
            PresentationEditError::positionOutOfRange(SlidePosition::topLevel(1)),
            PresentationEditError::positionOutOfRange(SlidePosition::topLevel(2)),
            PresentationEditError::mediaTypeMismatch(MediaRef::MediaType::Image),
            PresentationEditError::mediaTypeMismatch(MediaRef::MediaType::Video),
            PresentationEditError::breaksInvariants({}),
            PresentationEditError::breaksInvariants(
                    {Presentation::InvariantViolation::emptyGroup(groupID(1))}),
    };
    for (qsizetype i = 0; i < errors.size(); ++i) {
        SCOPED_TRACE(i);
        // The reverse of the checks below: a copy is equal, so it must have the same hash. Without
        // this line, a hash that varied from object to object would pass the test.
        EXPECT_EQ(qHash(errors.at(i)), qHash(PresentationEditError(errors.at(i))));
        for (qsizetype j = i + 1; j < errors.size(); ++j) {
            EXPECT_NE(errors.at(i), errors.at(j));
            EXPECT_NE(qHash(errors.at(i)), qHash(errors.at(j)));
        }
    }
}

} // namespace
} // namespace qm
