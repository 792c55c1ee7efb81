/*
 * Checks the read-only questions a Presentation answers about its slides and groups, and the rules
 * it reports as broken. The tests build small slide trees from numbered identifiers and compare
 * lookups, positions, ranges and presenting walks with hand-worked results. All positions rest on
 * one document order, in which a group's slides stand at the group's place. Indexes count from 0
 * and slide numbers from 1, and a missing item gives an empty optional or list. The later tests
 * cover the invariant violations, their fixed order and their hashing.
 */
#include "model/presentation/Presentation.h"
#include "model/styling/BuiltInThemes.h"
#include "model/tests/presentation/SlideTreeTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace treetest;
using Violation = Presentation::InvariantViolation;
using IndexRange = Presentation::IndexRange;
using NumberRange = Presentation::NumberRange;

// One top-level slide followed by a group of three.
Presentation slideThenGroupOfThree()
{
    return presentationOf({
            node(textSlide(1)),
            node(group(groupID(1), {textSlide(2), textSlide(3), textSlide(4)})),
    });
}

TEST(PresentationQueries, EmptyPresentationAnswersAbsentEverywhere)
{
    // No lookup may fail or invent a value when there is nothing to find. A presentation without
    // nodes is also valid, so emptiness by itself breaks no rule.
    const Presentation presentation = presentationOf({});

    EXPECT_TRUE(presentation.slides().isEmpty());
    EXPECT_TRUE(presentation.groups().isEmpty());
    EXPECT_EQ(presentation.slideCount(), 0);
    EXPECT_FALSE(presentation.slide(slideID(1)));
    EXPECT_FALSE(presentation.group(groupID(1)));
    EXPECT_FALSE(presentation.groupContaining(slideID(1)));
    EXPECT_FALSE(presentation.anchorGroup());
    EXPECT_FALSE(presentation.slideIndex(slideID(1)));
    EXPECT_FALSE(presentation.slideNumber(slideID(1)));
    EXPECT_FALSE(presentation.groupAtSlideIndex(0));
    EXPECT_TRUE(presentation.slides(groupID(1)).isEmpty());
    EXPECT_FALSE(presentation.slideIndexes(groupID(1)));
    EXPECT_FALSE(presentation.slideNumbers(groupID(1)));
    EXPECT_FALSE(presentation.slideNumberLabel(groupID(1)));
    EXPECT_FALSE(presentation.firstSlideToPresent());
    EXPECT_FALSE(presentation.nextSlideToPresent(slideID(1)));
    EXPECT_FALSE(presentation.previousSlideToPresent(slideID(1)));
    EXPECT_TRUE(presentation.invariantViolations().isEmpty());
    EXPECT_TRUE(presentation.isValid());

    Presentation unsupported = presentation;
    unsupported.schemaVersion = 0;
    // The schema check does not depend on the content: it is reported even for a presentation with
    // no slides.
    EXPECT_EQ(unsupported.invariantViolations(), QList{Violation::unsupportedSchemaVersion(0)});
}

TEST(PresentationQueries, DocumentOrderPutsGroupSlidesInPlaceOfTheGroup)
{
    const Presentation presentation = presentationOf({
            node(textSlide(1)),
            node(group(groupID(1), {textSlide(2), textSlide(3)})),
            node(group(groupID(2), {})),
            node(textSlide(4)),
            node(group(groupID(3), {textSlide(5)})),
    });

    // The empty group 2 adds no slide and takes up no index, so slide 4 follows slide 3 directly,
    // but groups() still lists that group.
    EXPECT_EQ(
            idsOf(presentation.slides()),
            (QList{slideID(1), slideID(2), slideID(3), slideID(4), slideID(5)}));
    EXPECT_EQ(presentation.slideCount(), 5);
    QList<ModelID<SlideGroup>> groupIDs;
    for (const SlideGroup& g : presentation.groups()) {
        groupIDs.append(g.id);
    }
    EXPECT_EQ(groupIDs, (QList{groupID(1), groupID(2), groupID(3)}));

    const struct
    {
        const char* name;
        ushort slide;
        std::optional<qint64> index;
        std::optional<ModelID<SlideGroup>> containing;
    } cases[] = {
            {"top-level first", 1, 0, std::nullopt},
            {"first of a group", 2, 1, groupID(1)},
            {"last of a group", 3, 2, groupID(1)},
            {"after an empty group", 4, 3, std::nullopt},
            {"alone in the last group", 5, 4, groupID(3)},
            {"no such slide", 9, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(presentation.slideIndex(slideID(c.slide)), c.index);
        // The number is the index plus one, and is absent whenever the index is, so the unknown
        // slide 9 does not come out as number 1.
        EXPECT_EQ(
                presentation.slideNumber(slideID(c.slide)),
                c.index ? std::optional<qint64>(*c.index + 1) : std::nullopt);
        EXPECT_EQ(
                idOf(presentation.slide(slideID(c.slide))),
                c.index ? std::optional(slideID(c.slide)) : std::nullopt);
        EXPECT_EQ(idOf(presentation.groupContaining(slideID(c.slide))), c.containing);
    }
}

TEST(PresentationQueries, GroupAtSlideIndexAndRangesOfAGroupOfThree)
{
    const Presentation presentation = slideThenGroupOfThree();

    // The group fills indexes 1 to 3. The rows at 0 and 4 test just outside it, and -1 and 4 are
    // outside the four slides altogether, which must give no group.
    const struct
    {
        qint64 index;
        bool inGroup;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(
                idOf(presentation.groupAtSlideIndex(c.index)),
                c.inGroup ? std::optional(groupID(1)) : std::nullopt);
    }

    // The index range leaves out its end while the number range includes it. Slides at indexes 1,
    // 2 and 3 give indexes 1 to 4 but numbers 2 to 4, and the label joins the two numbers with an
    // en dash.
    EXPECT_EQ(presentation.slideIndexes(groupID(1)), (IndexRange{1, 4}));
    EXPECT_EQ(presentation.slideNumbers(groupID(1)), (NumberRange{2, 4}));
    EXPECT_EQ(presentation.slideNumberLabel(groupID(1)), u"2\u20134"_s);
    EXPECT_EQ(idsOf(presentation.slides(groupID(1))), (QList{slideID(2), slideID(3), slideID(4)}));
    EXPECT_TRUE(presentation.slides(groupID(2)).isEmpty());
}

TEST(PresentationQueries, OneSlideGroupAndEmptyGroupLabels)
{
    QList<SlideNode> nodes;
    // Six loose slides put group 1 at index 6, so its single slide has number 7.
    for (ushort n = 1; n <= 6; ++n) {
        nodes.append(node(textSlide(n)));
    }
    nodes.append(node(group(groupID(1), {textSlide(7)})));
    nodes.append(node(group(groupID(2), {})));
    nodes.append(node(textSlide(8)));
    const Presentation presentation = presentationOf(nodes);

    // A range of one slide has equal ends, and its label is the single number without a dash.
    EXPECT_EQ(presentation.slideNumbers(groupID(1)), (NumberRange{7, 7}));
    EXPECT_EQ(presentation.slideNumberLabel(groupID(1)), u"7"_s);

    // An empty group still has a place, index 7, given as a range whose start and end are equal.
    // Inclusive numbers cannot express an empty range, so the numbers and the label are absent
    // instead.
    EXPECT_EQ(presentation.slideIndexes(groupID(2)), (IndexRange{7, 7}));
    EXPECT_TRUE(presentation.slideIndexes(groupID(2))->isEmpty());
    EXPECT_FALSE(presentation.slideNumbers(groupID(2)));
    EXPECT_FALSE(presentation.slideNumberLabel(groupID(2)));
    // The index at the empty group's place belongs to the slide after it.
    EXPECT_FALSE(presentation.groupAtSlideIndex(7));
    EXPECT_EQ(presentation.invariantViolations(), QList{Violation::emptyGroup(groupID(2))});
}

// Identifiers repeat on purpose: slide 1 is both loose and in a group, group 1 appears twice, and
// two groups are marked as anchor. Such a document breaks the rules but must still give
// predictable answers.
TEST(PresentationQueries, RepeatedIdentifiersFindTheFirstInOrder)
{
    Slide first = textSlide(1);
    first.notes = u"first"_s;
    Slide second = textSlide(1);
    second.notes = u"second"_s;
    SlideGroup songAnchor = group(groupID(1), {second}, SlideGroup::Kind::song(SongReference{}));
    songAnchor.isAnchor = true;
    SlideGroup scriptureAnchor = group(groupID(2), {textSlide(2)}, SlideGroup::Kind::scripture({}));
    scriptureAnchor.isAnchor = true;
    SlideGroup repeatedGroup = group(groupID(1), {textSlide(3)});
    repeatedGroup.name = u"Later"_s;
    const Presentation presentation = presentationOf({
            node(first),
            node(songAnchor),
            node(scriptureAnchor),
            node(repeatedGroup),
    });

    EXPECT_EQ(presentation.slide(slideID(1))->notes, u"first"_s);
    EXPECT_EQ(presentation.slideIndex(slideID(1)), 0);
    // The top-level slide comes first but is in no group; the first holding group wins.
    EXPECT_EQ(idOf(presentation.groupContaining(slideID(1))), groupID(1));
    // The name Group comes from the test helper, so it marks the earlier of the two groups; the
    // other is called Later.
    EXPECT_EQ(presentation.group(groupID(1))->name, u"Group"_s);
    EXPECT_EQ(idsOf(presentation.slides(groupID(1))), QList{slideID(1)});
    // This range comes from the group's own place, so it starts at 1 even though looking up its
    // slide by identifier finds index 0.
    EXPECT_EQ(presentation.slideIndexes(groupID(1)), (IndexRange{1, 2}));
    // The first marked group is returned even though it is a song group and so not a proper
    // anchor.
    EXPECT_EQ(idOf(presentation.anchorGroup()), groupID(1));
}

TEST(PresentationQueries, ReturnedValuesAreCopies)
{
    const Presentation presentation = slideThenGroupOfThree();
    // Compared at the end to show that edits to a returned slide or group, even clearing its
    // slides, do not reach the presentation.
    const Presentation before = presentation;

    std::optional<Slide> slide = presentation.slide(slideID(2));
    slide->notes = u"changed"_s;
    std::optional<SlideGroup> group = presentation.group(groupID(1));
    group->slides.clear();

    EXPECT_EQ(presentation, before);
}

TEST(PresentationQueries, PresentingWalksPassOverSkippedSlides)
{
    // 1 skipped, 2, [3 skipped, 4], 5 skipped, [6 skipped]
    const Presentation presentation = presentationOf({
            node(textSlide(1, true)),
            node(textSlide(2)),
            node(group(groupID(1), {textSlide(3, true), textSlide(4)})),
            node(textSlide(5, true)),
            node(group(groupID(2), {textSlide(6, true)})),
    });

    // Slide 1 is skipped, so presenting starts at the second slide.
    EXPECT_EQ(idOf(presentation.firstSlideToPresent()), slideID(2));

    // The walk starts from the slide's place even if that slide is itself skipped: from 3, the
    // next is 4 and the previous is 2. From 6, the walk back passes over the skipped 5, leaves one
    // group and enters another to reach 4. An unknown start gives nothing in either direction, not
    // the first slide.
    const struct
    {
        const char* name;
        ushort from;
        std::optional<ushort> next;
        std::optional<ushort> previous;
    } cases[] = {
            {"skipped first slide", 1, 2, std::nullopt},
            {"into a group past a skipped slide", 2, 4, std::nullopt},
            {"skipped start inside a group", 3, 4, 2},
            {"every later slide skipped", 4, std::nullopt, 2},
            {"out of a group backwards", 5, std::nullopt, 4},
            {"last slide", 6, std::nullopt, 4},
            {"no such slide", 9, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
                idOf(presentation.nextSlideToPresent(slideID(c.from))),
                c.next ? std::optional(slideID(*c.next)) : std::nullopt);
        EXPECT_EQ(
                idOf(presentation.previousSlideToPresent(slideID(c.from))),
                c.previous ? std::optional(slideID(*c.previous)) : std::nullopt);
    }

    const Presentation allSkipped = presentationOf({node(textSlide(1, true)), node(textSlide(2, true))});
    // With every slide skipped the walks must end at the edge of the document and report nothing.
    EXPECT_FALSE(allSkipped.firstSlideToPresent());
    EXPECT_FALSE(allSkipped.nextSlideToPresent(slideID(1)));
    EXPECT_FALSE(allSkipped.previousSlideToPresent(slideID(2)));
}

Slide slideWithLayers(const ModelID<Slide>& id, const QList<ModelID<Layer>>& layerIDs)
{
    Slide slide = textSlide(id);
    // Identifiers are added just as given, repeats included, so that callers can build slides with
    // duplicate layers.
    for (const ModelID<Layer>& layerID : layerIDs) {
        Layer layer;
        layer.id = layerID;
        layer.kind = Layer::Kind::text(TextLayer{});
        slide.layers.append(layer);
    }
    return slide;
}

Theme themeWith(const ModelID<Theme>& id, const QString& name)
{
    // Apart from its identifier and name this is a built-in theme, so in these tests an empty name
    // is what makes a theme invalid.
    Theme theme = BuiltInThemes::fallbackClean();
    theme.id = id;
    theme.name = name;
    return theme;
}

TEST(PresentationQueries, InvariantViolationsComeInTheirFixedOrder)
{
    // Slide 2 uses layer 1, as the first slide does. Layer identifiers have to be unique within
    // one slide only, so this adds no violation.
    SlideGroup songAnchor =
            group(groupID(1),
                  {slideWithLayers(slideID(2), {layerID(1)}), textSlide(1)},
                  SlideGroup::Kind::song(SongReference{}));
    songAnchor.isAnchor = true;
    SlideGroup scriptureAnchor = group(groupID(3), {textSlide(3)}, SlideGroup::Kind::scripture({}));
    scriptureAnchor.isAnchor = true;

    Presentation presentation = presentationOf({
            node(slideWithLayers(slideID(1), {layerID(1), layerID(2), layerID(1)})),
            node(songAnchor),
            node(group(groupID(2), {}, SlideGroup::Kind::scripture({}))),
            node(slideWithLayers(slideID(1), {layerID(3), layerID(3)})),
            node(scriptureAnchor),
            node(group(groupID(1), {textSlide(4)})),
            // A slide may share its identifier value with a group.
            node(textSlide(ModelID<Slide>(groupID(2).rawValue()))),
    });
    presentation.schemaVersion = 4;
    // The second theme is invalid by its empty name. The third is both a repeat of theme 1 and
    // nameless, so it must give two violations.
    presentation.themes = {
            themeWith(themeID(1), u"Evening"_s),
            themeWith(themeID(2), QString()),
            themeWith(themeID(1), QString()),
    };

    // The schema comes first, then slides in document order, each repeat before that slide's
    // layers. Group checks follow, with the repeated group 1 ahead of the faults of single groups
    // although it stands later in the document. The anchor count is next, and the themes come
    // last. Slide 1 occurs three times, so its duplicate is reported twice, once for each
    // occurrence after the first.
    const QList<Violation> expected = {
            Violation::unsupportedSchemaVersion(4),
            Violation::duplicateLayerID(layerID(1), slideID(1)),
            // The same layer identifier on another slide is no violation.
            Violation::duplicateSlideID(slideID(1)),
            Violation::duplicateSlideID(slideID(1)),
            Violation::duplicateLayerID(layerID(3), slideID(1)),
            Violation::duplicateGroupID(groupID(1)),
            Violation::anchorIsNotScripture(groupID(1)),
            Violation::emptyGroup(groupID(2)),
            Violation::multipleAnchorGroups({groupID(1), groupID(3)}),
            Violation::invalidTheme(themeID(2)),
            Violation::duplicateThemeID(themeID(1)),
            Violation::invalidTheme(themeID(1)),
    };
    EXPECT_EQ(presentation.invariantViolations(), expected);
    EXPECT_FALSE(presentation.isValid());
}

TEST(PresentationQueries, SchemaVersionCheck)
{
    // Versions 1 to 3 are accepted; the rows at 0 and 4 test both edges.
    const struct
    {
        qint64 version;
        bool supported;
    } cases[] = {{-5, false}, {0, false}, {1, true}, {2, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // The empty group gives a violation in every row, which shows that an unsupported version
        // does not stop the remaining checks.
        Presentation presentation = presentationOf({node(group(groupID(1), {}))});
        presentation.schemaVersion = c.version;
        QList<Violation> expected = {Violation::emptyGroup(groupID(1))};
        if (!c.supported) {
            // Put in front because the schema violation is reported before the others.
            expected.prepend(Violation::unsupportedSchemaVersion(c.version));
        }
        EXPECT_EQ(presentation.invariantViolations(), expected);
    }
}

TEST(PresentationQueries, ASoundDocumentIsValid)
{
    // Both slides use layer 1 and the anchor is a scripture group, so this document comes close to
    // several rules without breaking them.
    SlideGroup anchor =
            group(groupID(1), {slideWithLayers(slideID(2), {layerID(1)})}, SlideGroup::Kind::scripture({}));
    anchor.isAnchor = true;
    Presentation presentation =
            presentationOf({node(slideWithLayers(slideID(1), {layerID(1)})), node(anchor)});
    presentation.themes = {themeWith(themeID(1), u"Evening"_s), themeWith(themeID(2), u"Morning"_s)};

    EXPECT_TRUE(presentation.invariantViolations().isEmpty());
    EXPECT_TRUE(presentation.isValid());
}

TEST(PresentationQueries, ViolationsDifferByCaseAsWellAsPayload)
{
    // Several entries carry the same identifier under different cases, so comparing payloads alone
    // would make them equal. The two anchor lists differ only in length, and the two layer entries
    // only in the slide.
    const QList<Violation> distinct = {
            Violation::emptyGroup(groupID(1)),
            Violation::anchorIsNotScripture(groupID(1)),
            Violation::duplicateGroupID(groupID(1)),
            Violation::multipleAnchorGroups({groupID(1)}),
            Violation::multipleAnchorGroups({groupID(1), groupID(1)}),
            Violation::duplicateLayerID(layerID(1), slideID(1)),
            Violation::duplicateLayerID(layerID(1), slideID(2)),
            Violation::duplicateThemeID(themeID(1)),
            Violation::invalidTheme(themeID(1)),
    };
    for (qsizetype i = 0; i < distinct.size(); ++i) {
        SCOPED_TRACE(i);
        // Equal values must hash alike, or a violation could not be found again in a hash
        // container.
        EXPECT_EQ(qHash(distinct.at(i)), qHash(Violation(distinct.at(i))));
        // Starting at i + 1 compares each pair once and leaves out comparing an entry with itself.
        // Unequal hashes are more than a hash function must promise in general, but they show here
        // that both case and payload are mixed in.
        for (qsizetype j = i + 1; j < distinct.size(); ++j) {
            EXPECT_NE(distinct.at(i), distinct.at(j));
            EXPECT_NE(qHash(distinct.at(i)), qHash(distinct.at(j)));
        }
    }
}

} // namespace
} // namespace qm
