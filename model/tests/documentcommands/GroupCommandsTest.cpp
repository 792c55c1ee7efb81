/*
 * Checks the commands that group, ungroup and rename slide groups and move the anchor mark.
 * TreeFixture supplies a laid-out document with seven slides and one themed song group; the tests
 * apply a command to a copy and compare the outcome as short strings made by shape, such as G(S4
 * S5 S6). They also compare the reported change and the themes left in the presentation, because a
 * group's own theme is expected to go when the group does. Refusals are listed in tables, where an
 * entry with two faults fixes which one is reported.
 */
#include "model/documentcommands/GroupSlides.h"
#include "model/documentcommands/RenameGroup.h"
#include "model/documentcommands/SetAnchorPassage.h"
#include "model/documentcommands/UngroupSlides.h"
#include "model/tests/documentcommands/DocumentCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace doctest;

QList<ModelID<Slide>> idsOf(const QList<Slide>& slides)
{
    QList<ModelID<Slide>> ids;
    for (const Slide& slide : slides) {
        ids.append(slide.id);
    }
    return ids;
}

// Each top-level node as the identifiers of its slides; a group also as its name.
QStringList shape(const Presentation& presentation, const QHash<ModelID<Slide>, QString>& names)
{
    // Identifiers are random, so they are mapped to short labels that can be written out in a
    // test. A slide missing from the map shows as an empty string, and a group with S5 and S6 left
    // reads G(S5 S6).
    QStringList result;
    for (const SlideNode& n : presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&n.value)) {
            result.append(names.value(slide->id));
            continue;
        }
        const SlideGroup& g = std::get<SlideGroup>(n.value);
        QStringList inside;
        for (const Slide& slide : g.slides) {
            inside.append(names.value(slide.id));
        }
        result.append(g.name + u"("_s + inside.join(u' ') + u")"_s);
    }
    return result;
}

// Shared starting point for the grouping, ungrouping and renaming tests. The song slides follow
// the theme's layout, and the song theme's text layout differs from the presentation theme's, so
// leaving the group changes their generated layers.
struct TreeFixture
{
    // The slides as built, before layOut. The document holds copies with the same identifiers plus
    // generated layers, so tests take identifiers from here and read layers from the document.
    QList<Slide> s;
    QHash<ModelID<Slide>, QString> names;
    SlideGroup song;
    Presentation document;

    // S1 S2 S3, song group G (S4 S5 S6) with its own theme, S7.
    TreeFixture()
    {
        for (int i = 1; i <= 7; ++i) {
            // The index is one less than the label: s[3] is S4. Following the theme matters,
            // because a named layout would hide the effect of the group's theme.
            s.append(textSlide(u"S"_s + QString::number(i), SlideLayout::themeDefault()));
            names.insert(s.last().id, u"S"_s + QString::number(i));
        }
        song = group({s[3], s[4], s[5]}, SlideGroup::Kind::song(SongReference{}));
        song.name = u"G"_s;
        Theme songTheme = theme(themeID(1), u"Song"_s);
        songTheme.text.layout = LayoutID::bodyTop();
        // The group refers to its theme by identifier, and the theme itself travels in the
        // presentation's list, so both have to be set.
        song.themeID = songTheme.id;
        document = presentation({node(s[0]), node(s[1]), node(s[2]), node(song), node(s[6])}, {songTheme});
        // Runs last, because the layers depend on the groups and themes already being in the
        // document.
        layOut(document);
    }
};

TEST(GroupSlides, GathersTheSlidesWhereTheFirstStood)
{
    const TreeFixture f;
    // Indexes are given out of document order on purpose. For {3, 1} the command gets S4 and then
    // S2, yet the new group reads S2 S4 and stands where S2 stood, while the song group keeps S5
    // and S6. For {6, 5, 2} the group takes the place of S3 and gathers S3 S6 S7, so it draws from
    // both sides of the song group and from inside it.
    const struct
    {
        const char* name;
        QList<int> slides; // indexes into f.s, in any order
        QStringList nodes;
        QString title;
    } cases[] = {
            {"a top-level and a grouped slide",
             {3, 1},
             {u"S1"_s, u"New(S2 S4)"_s, u"S3"_s, u"G(S5 S6)"_s, u"S7"_s},
             u"Group 2 Slides"_s},
            {"one slide", {0}, {u"New(S1)"_s, u"S2"_s, u"S3"_s, u"G(S4 S5 S6)"_s, u"S7"_s}, u"Group Slide"_s},
            {"a slide of the song group",
             {4},
             {u"S1"_s, u"S2"_s, u"S3"_s, u"New(S5)"_s, u"G(S4 S6)"_s, u"S7"_s},
             u"Group Slide"_s},
            {"across the song group, in document order",
             {6, 5, 2},
             {u"S1"_s, u"S2"_s, u"New(S3 S6 S7)"_s, u"G(S4 S5)"_s},
             u"Group 3 Slides"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<ModelID<Slide>> ids;
        for (int index : c.slides) {
            ids.append(f.s[index].id);
        }
        // The identifier is chosen by the caller and not by the command, which lets the test find
        // the new group afterwards.
        const ModelID<SlideGroup> newID = ModelID<SlideGroup>::generate();
        const GroupSlides command(ids, u"New"_s, newID);
        EXPECT_EQ(command.name(), c.title);
        const Applied outcome = applied(command, f.document);
        ASSERT_TRUE(outcome.result.has_value());
        // All gathered slides are listed, whatever their number or origin, and the structure
        // counts as changed. The presentation's own fields do not.
        EXPECT_EQ(*outcome.result, change(QSet<ModelID<Slide>>(ids.cbegin(), ids.cend()), true));
        EXPECT_EQ(shape(outcome.after, f.names), c.nodes);

        for (const SlideNode& n : outcome.after.nodes) {
            const auto* made = std::get_if<SlideGroup>(&n.value);
            // The new group starts plain: it takes over neither the song's kind nor its theme,
            // even when its slides come from the song group.
            if (made && made->id == newID) {
                EXPECT_EQ(made->kind, SlideGroup::Kind::user());
                EXPECT_EQ(made->themeID, std::nullopt);
                EXPECT_FALSE(made->isAnchor);
            }
        }
        // At least two slides remain in the song group in every case, so its theme is still
        // needed.
        EXPECT_EQ(outcome.after.themes, f.document.themes) << "the song group still uses its theme";
    }
}

TEST(GroupSlides, TakingAllOfAThemedGroupDropsTheGroupItsThemeAndRelaysItsSlides)
{
    const TreeFixture f;
    // All three song slides are given, in mixed order. The emptied song group disappears, and the
    // default name shows up as Group in the expected shape.
    const GroupSlides command(
            QList{f.s[5].id, f.s[3].id, f.s[4].id},
            GroupSlides::defaultName(),
            ModelID<SlideGroup>::generate());
    const Applied outcome = applied(command, f.document);
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(
            shape(outcome.after, f.names),
            (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"Group(S4 S5 S6)"_s, u"S7"_s}));
    // The song group was the only user of this theme, so the theme leaves the presentation with
    // it.
    EXPECT_TRUE(outcome.after.themes.isEmpty());
    // The slides follow the presentation theme now, whose text layout differs.
    Slide moved = slideIn(f.document, f.s[3].id);
    // The expected layers come from laying out the old slide directly with the Clean theme, which
    // the presentation uses.
    EXPECT_EQ(slideIn(outcome.after, moved.id).layers, LayoutEngine::layers(moved, BuiltInThemes::clean()));
    // Shows that the two themes really give different layers; without it, the check above could
    // pass even if nothing was laid out again.
    EXPECT_NE(slideIn(outcome.after, moved.id).layers, moved.layers);
}

TEST(GroupSlides, RefusesMissingSlidesAndTakenIdentifiers)
{
    const TreeFixture f;
    const ModelID<Slide> missing = ModelID<Slide>::generate();
    // The entry with a missing slide also passes the song group's identifier, which is already
    // taken. Expecting slideNotFound fixes the order: the slides are looked up before the new
    // identifier is checked. The last entry repeats that identifier with a slide that exists, and
    // there duplicateID is the answer.
    expectFailures(
            f.document,
            {
                    {"no slides",
                     make<GroupSlides>(QList<ModelID<Slide>>(), u"New"_s, ModelID<SlideGroup>::generate()),
                     PresentationEditError::nothingToChange()},
                    {"a missing slide",
                     make<GroupSlides>(QList{f.s[0].id, missing}, u"New"_s, f.song.id),
                     PresentationEditError::slideNotFound(missing)},
                    {"the identifier of an existing group",
                     make<GroupSlides>(QList{f.s[0].id}, u"New"_s, f.song.id),
                     PresentationEditError::duplicateID()},
            });
}

TEST(UngroupSlides, PutsTheSlidesInTheGroupsPlace)
{
    // Not const, because the test adds an anchor group to the document and its labels to the map.
    TreeFixture f;
    SlideGroup anchor = scriptureGroup({textSlide(u"A1"_s), textSlide(u"A2"_s)});
    anchor.isAnchor = true;
    anchor.name = u"A"_s;
    f.names.insert(anchor.slides[0].id, u"A1"_s);
    f.names.insert(anchor.slides[1].id, u"A2"_s);
    // Index 1 puts the anchor between S1 and S2. It arrives after layOut has run, so its slides
    // carry no generated layers; the checks below look at order, identifiers and the number of
    // themes.
    f.document.nodes.insert(1, node(anchor));

    // The second case names the song group before the anchor, against document order, and each
    // group's slides still land where that group stood. Dissolving the anchor alone leaves one
    // theme, as the song group still uses it; dissolving both leaves none.
    const struct
    {
        const char* name;
        QList<ModelID<SlideGroup>> groups;
        QStringList nodes;
        QList<ModelID<Slide>> listed;
        qsizetype themes;
    } cases[] = {
            {"the anchor group and its mark",
             {anchor.id},
             {u"S1"_s, u"A1"_s, u"A2"_s, u"S2"_s, u"S3"_s, u"G(S4 S5 S6)"_s, u"S7"_s},
             idsOf(anchor.slides),
             1},
            {"both",
             {f.song.id, anchor.id},
             {u"S1"_s, u"A1"_s, u"A2"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s, u"S6"_s, u"S7"_s},
             idsOf(anchor.slides) + idsOf(f.song.slides),
             0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UngroupSlides command(c.groups);
        EXPECT_EQ(command.name(), u"Ungroup"_s);
        const Applied outcome = applied(command, f.document);
        ASSERT_TRUE(outcome.result.has_value());
        // Slides of dissolved groups are listed as changed, even though a user group or anchor
        // need not have had a theme of its own.
        EXPECT_EQ(*outcome.result, change(QSet<ModelID<Slide>>(c.listed.cbegin(), c.listed.cend()), true));
        EXPECT_EQ(shape(outcome.after, f.names), c.nodes);
        EXPECT_EQ(outcome.after.themes.size(), c.themes);
    }

    const ModelID<SlideGroup> missing = ModelID<SlideGroup>::generate();
    // The second entry puts a valid group before the missing one. The anchor must stay grouped,
    // since one unknown identifier refuses the whole command.
    expectFailures(
            f.document,
            {
                    {"no groups",
                     make<UngroupSlides>(QList<ModelID<SlideGroup>>()),
                     PresentationEditError::nothingToChange()},
                    {"a missing group",
                     make<UngroupSlides>(QList{anchor.id, missing}),
                     PresentationEditError::groupNotFound(missing)},
            });
}

TEST(RenameGroup, StoresTheTrimmedName)
{
    const TreeFixture f;
    const RenameGroup command(f.song.id, u"  Amazing Grace \n"_s);
    EXPECT_EQ(command.name(), u"Rename Group"_s);
    const Applied outcome = applied(command, f.document);
    ASSERT_TRUE(outcome.result.has_value());
    // A group's name counts as structure: no slide is listed and the presentation's fields are not
    // marked.
    EXPECT_EQ(*outcome.result, change({}, true));
    Presentation expected = f.document;
    // Node 3 is the song group, after S1, S2 and S3. Comparing whole presentations shows that
    // nothing besides the trimmed name differs.
    std::get<SlideGroup>(expected.nodes[3].value).name = u"Amazing Grace"_s;
    EXPECT_EQ(outcome.after, expected);

    const ModelID<SlideGroup> missing = ModelID<SlideGroup>::generate();
    // The first entry has both a blank name and an unknown group, and the name is judged first.
    // The last wraps a slide's raw identifier as a group identifier, so a lookup that matched
    // slides too would be caught.
    expectFailures(
            f.document,
            {
                    {"blanks only, before the missing group",
                     make<RenameGroup>(missing, u" \n "_s),
                     PresentationEditError::emptyName()},
                    {"a missing group",
                     make<RenameGroup>(missing, u"Name"_s),
                     PresentationEditError::groupNotFound(missing)},
                    {"a slide's identifier is no group",
                     make<RenameGroup>(ModelID<SlideGroup>(f.s[0].id.rawValue()), u"Name"_s),
                     PresentationEditError::groupNotFound(ModelID<SlideGroup>(f.s[0].id.rawValue()))},
            });
}

TEST(SetAnchorPassage, KeepsAtMostOneScriptureGroupMarked)
{
    SlideGroup first = scriptureGroup({textSlide(u"A"_s)});
    first.isAnchor = true;
    const SlideGroup second = scriptureGroup({textSlide(u"B"_s)});
    const SlideGroup song = group({textSlide(u"C"_s)}, SlideGroup::Kind::song(SongReference{}));
    SlideGroup wronglyMarked = group({textSlide(u"D"_s)});
    wronglyMarked.isAnchor = true; // a state a file can hold
    // Two groups carry the mark at the start, so the cases can show that stray marks are cleared
    // along with the real one.
    const Presentation before = presentation({node(first), node(second), node(song), node(wronglyMarked)});

    // Every node in this test is a group; a top-level slide would make std::get throw.
    const auto anchors = [](const Presentation& p) {
        QList<bool> marks;
        for (const SlideNode& n : p.nodes) {
            marks.append(std::get<SlideGroup>(n.value).isAnchor);
        }
        return marks;
    };
    // Marks are listed in document order: first, second, song, wrongly marked. They start as true,
    // false, false, true. Marking the second gives false, true, false, false, so the mark moves
    // and the stray one goes as well. Removing it through either marked group clears both.
    const struct
    {
        const char* name;
        ModelID<SlideGroup> group;
        bool isAnchor;
        QString title;
        QList<bool> marks;
    } cases[] = {
            {"marking moves the mark", second.id, true, u"Set Anchor Passage"_s, {false, true, false, false}},
            {"removing clears every mark",
             first.id,
             false,
             u"Remove Anchor Passage"_s,
             {false, false, false, false}},
            {"a wrongly marked user group can be unmarked",
             wronglyMarked.id,
             false,
             u"Remove Anchor Passage"_s,
             {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SetAnchorPassage command(c.group, c.isAnchor);
        EXPECT_EQ(command.name(), c.title);
        const Applied outcome = applied(command, before);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(*outcome.result, change({}, true));
        EXPECT_EQ(anchors(outcome.after), c.marks);
    }

    const ModelID<SlideGroup> missing = ModelID<SlideGroup>::generate();
    // Whether there is anything to change depends on the named group's own mark, so marking the
    // first group again is refused even while the wrongly marked one still has its mark. Unmarking
    // a song group without the mark is just as empty, but marking it is refused as a broken
    // invariant that names the group.
    expectFailures(
            before,
            {
                    {"a missing group",
                     make<SetAnchorPassage>(missing, true),
                     PresentationEditError::groupNotFound(missing)},
                    {"marking the anchor again",
                     make<SetAnchorPassage>(first.id, true),
                     PresentationEditError::nothingToChange()},
                    {"unmarking a group without the mark",
                     make<SetAnchorPassage>(second.id, false),
                     PresentationEditError::nothingToChange()},
                    {"unmarking a song group without the mark",
                     make<SetAnchorPassage>(song.id, false),
                     PresentationEditError::nothingToChange()},
                    {"marking a song group",
                     make<SetAnchorPassage>(song.id, true),
                     PresentationEditError::breaksInvariants(
                             {PresentationInvariantViolation::anchorIsNotScripture(song.id)})},
            });
}

} // namespace
} // namespace qm
