/*
 * Checks how a presentation's theme references are collected, resolved, embedded and counted. A
 * slide takes its group's theme if the group names one that can be found, then the presentation's
 * theme, and finally Clean. The tests build small presentations of loose slides and groups, some
 * with identifiers that lead nowhere, and compare the resulting lists, sets or counts. Two notions
 * are kept apart throughout: a theme being named by a presentation or group, and a theme being in
 * effect on a slide through fallback.
 */
#include "model/styling/PresentationThemes.h"
#include "model/styling/ThemeLibrary.h"
#include "model/styling/ThemeUsage.h"
#include "model/tests/styling/StylingTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using stylingtest::groupOf;
using stylingtest::node;
using stylingtest::presentationWith;
using stylingtest::slideOfKind;
using stylingtest::themeID;
using stylingtest::themeNamed;

TEST(ThemeReferences, PairsEverySlideWithItsGroupTheme)
{
    const Slide top = slideOfKind(SlideKind::Text);
    const Slide inThemed = slideOfKind(SlideKind::Song);
    const Slide inPlain = slideOfKind(SlideKind::Scripture);
    const Slide last = slideOfKind(SlideKind::Blank);
    Slide repeated = slideOfKind(SlideKind::Media);
    // Gives two slides in different groups one identifier, to tell the list, which keeps both,
    // from the lookup by identifier, which can hold one.
    repeated.id = inThemed.id;
    const Presentation presentation = presentationWith(
            ModelID<Theme>::clean(),
            {node(top),
             node(groupOf({inThemed}, themeID(1))),
             node(groupOf({inPlain, repeated}, std::nullopt)),
             node(last)});

    using Pair = PresentationThemes::SlideWithGroupTheme;
    // The list follows document order and gives nullopt both for slides outside a group and for
    // slides in a group without a theme. The presentation's own theme is not filled in here.
    EXPECT_EQ(
            PresentationThemes::slidesWithGroupThemeIDs(presentation),
            (QList<Pair>{
                    {top, std::nullopt},
                    {inThemed, themeID(1)},
                    {inPlain, std::nullopt},
                    {repeated, std::nullopt},
                    {last, std::nullopt}}));

    const auto bySlide = PresentationThemes::groupThemeIDsBySlideID(presentation);
    // Five slides share four distinct identifiers.
    EXPECT_EQ(bySlide.size(), 4);
    EXPECT_EQ(bySlide.value(inThemed.id), themeID(1)); // the first occurrence wins
    // value() would also return nullopt for an absent key, so contains() is needed to prove that
    // the slide has an entry.
    EXPECT_TRUE(bySlide.contains(top.id));
    EXPECT_EQ(bySlide.value(top.id), std::nullopt);
}

// The presentation's theme comes first, followed by group themes in order of first appearance. In
// the mixed case the references run 1, 3, none, 2, 3, 1, which reduces to 1, 3, 2.
TEST(ThemeReferences, ListsReferencedThemesOnceInOrder)
{
    const struct
    {
        const char* name;
        QList<std::optional<ModelID<Theme>>> groupThemes;
        QList<ModelID<Theme>> expected;
    } cases[] = {
            {"no groups", {}, {themeID(1)}},
            {"groups on the presentation theme", {themeID(1), themeID(1)}, {themeID(1)}},
            {"mixed",
             {themeID(3), std::nullopt, themeID(2), themeID(3), themeID(1)},
             {themeID(1), themeID(3), themeID(2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<SlideNode> nodes;
        for (const auto& groupTheme : c.groupThemes) {
            nodes.append(node(groupOf({slideOfKind(SlideKind::Text)}, groupTheme)));
        }
        EXPECT_EQ(PresentationThemes::referencedThemeIDs(presentationWith(themeID(1), nodes)), c.expected);
    }
}

// Whether a theme is missing is decided by identifier alone. The changed theme shares the held
// one's identifier, so the embedded copy stays as it was, while a new identifier is appended.
TEST(ThemeReferences, EmbeddingKeepsAnExistingCopy)
{
    const Theme held = themeNamed(themeID(1), u"Held"_s);
    Presentation presentation = presentationWith(themeID(1), {}, {held});

    Theme changed = held;
    changed.name = u"Changed"_s;
    PresentationThemes::embedThemeIfMissing(presentation, changed);
    EXPECT_EQ(presentation.themes, (QList<Theme>{held}));

    const Theme other = themeNamed(themeID(2), u"Other"_s);
    PresentationThemes::embedThemeIfMissing(presentation, other);
    EXPECT_EQ(presentation.themes, (QList<Theme>{held, other}));
}

TEST(ThemeReferences, EmbeddingReferencedThemesRebuildsTheListInReferenceOrder)
{
    const Theme groupTheme = themeNamed(themeID(1), u"Group"_s);
    const Theme unreferenced = themeNamed(themeID(2), u"Unused"_s);
    const Theme personal = themeNamed(themeID(3), u"Personal"_s);
    const ModelID<Theme> nowhere = themeID(4);
    // The references run Reverent, nowhere, personal, group. Reverent comes from the built-in
    // themes, personal from the library and group from the copies already embedded. The identifier
    // found nowhere is skipped and the unreferenced copy is dropped, which leaves three themes.
    Presentation presentation = presentationWith(
            BuiltInThemes::reverentID(),
            {node(groupOf({slideOfKind(SlideKind::Text)}, nowhere)),
             node(groupOf({slideOfKind(SlideKind::Text)}, personal.id)),
             node(groupOf({slideOfKind(SlideKind::Text)}, groupTheme.id))},
            {unreferenced, groupTheme});

    PresentationThemes::embedReferencedThemes(presentation, ThemeLibrary({personal}));
    EXPECT_EQ(
            presentation.themes,
            (QList<Theme>{*BuiltInThemes::theme(BuiltInThemes::reverentID()), personal, groupTheme}));

    // The package writer passes a library without personal themes.
    PresentationThemes::embedReferencedThemes(presentation, ThemeLibrary());
    // The personal theme can no longer come from the library, so it is taken from the copy that
    // the first call embedded.
    EXPECT_EQ(presentation.themes.size(), 3); // already embedded copies stay
}

TEST(ThemeReferences, CountsSlidesByTheThemeInEffect)
{
    const Theme groupTheme = themeNamed(themeID(1), u"Group"_s);
    const Slide top = slideOfKind(SlideKind::Text);
    const Slide themed = slideOfKind(SlideKind::Text);
    const Slide lostGroup = slideOfKind(SlideKind::Text);
    // The last group names a freshly generated identifier that matches no theme, so its slide
    // falls back to the presentation's theme. That theme is not embedded and is found among the
    // built-in ones.
    const Presentation presentation = presentationWith(
            BuiltInThemes::statementID(),
            {node(top),
             node(groupOf({themed}, groupTheme.id)),
             node(groupOf({lostGroup}, ModelID<Theme>::generate()))},
            {groupTheme});

    // The slide of the lost group counts here together with the loose one, because the theme in
    // effect is what matters, not the one named.
    EXPECT_EQ(
            PresentationThemes::slideIDsUsingTheme(presentation, BuiltInThemes::statementID()),
            (QSet<ModelID<Slide>>{top.id, lostGroup.id}));
    EXPECT_EQ(
            PresentationThemes::slideIDsUsingTheme(presentation, groupTheme.id),
            (QSet<ModelID<Slide>>{themed.id}));

    // A presentation theme found nowhere counts its slides for Clean.
    const Presentation lost = presentationWith(ModelID<Theme>::generate(), {node(top)});
    EXPECT_EQ(
            PresentationThemes::slideIDsUsingTheme(lost, ModelID<Theme>::clean()),
            (QSet<ModelID<Slide>>{top.id}));
    // An identifier that resolves to no theme is in effect on no slide, even though the
    // presentation names it.
    EXPECT_TRUE(PresentationThemes::slideIDsUsingTheme(lost, lost.themeID).isEmpty());
}

TEST(ThemeReferences, UsageCountsAndSummaries)
{
    const ModelID<Theme> main = themeID(1);
    const ModelID<Theme> other = themeID(2);
    const ModelID<Theme> third = themeID(3);
    const Theme otherTheme = themeNamed(other, u"Other"_s);
    const Theme thirdTheme = themeNamed(third, u"Third"_s);
    const Theme mainTheme = themeNamed(main, u"Main"_s);

    // Builds twelve loose slides on the main theme, a group of three on the second and a group of
    // one on the third, so the counts for each theme differ.
    QList<SlideNode> nodes;
    for (int i = 0; i < 12; ++i) {
        nodes.append(node(slideOfKind(SlideKind::Text)));
    }
    nodes.append(node(groupOf(
            {slideOfKind(SlideKind::Song), slideOfKind(SlideKind::Song), slideOfKind(SlideKind::Song)},
            other)));
    nodes.append(node(groupOf({slideOfKind(SlideKind::Song)}, third)));
    const Presentation full = presentationWith(main, nodes, {mainTheme, otherTheme, thirdTheme});

    const struct
    {
        const char* name;
        ModelID<Theme> theme;
        Presentation presentation;
        // The values stand in this order: whether it is the presentation's theme, groups naming
        // it, slides on which it is in effect, and groups that use another theme.
        ThemeUsage usage;
        QString summary;
        bool isUsed;
    } cases[] = {
            {"presentation theme with two other group themes",
             main,
             full,
             {true, 0, 12, 2},
             u"Presentation theme \u00B7 12 slides follow it \u00B7 2 groups use their own theme"_s,
             true},
            {"one group of three slides",
             other,
             full,
             {false, 1, 3, 0},
             u"1 group uses it \u00B7 3 slides follow it"_s,
             true},
            {"presentation without slides",
             main,
             presentationWith(main, {}, {mainTheme}),
             {true, 0, 0, 0},
             u"Presentation theme \u00B7 0 slides follow it"_s,
             true},
            {"one slide, one other group",
             main,
             presentationWith(
                     main,
                     {node(slideOfKind(SlideKind::Text)), node(groupOf({}, other))},
                     {mainTheme}),
             {true, 0, 1, 1},
             u"Presentation theme \u00B7 1 slide follows it \u00B7 1 group uses its own theme"_s,
             true},
            {"groups of the presentation theme",
             main,
             presentationWith(main, {node(groupOf({}, main)), node(groupOf({}, main))}, {mainTheme}),
             {true, 2, 0, 0},
             u"Presentation theme \u00B7 2 groups use it \u00B7 0 slides follow it"_s,
             true},
            // Clean takes the slides of a presentation whose theme is lost, yet nothing names it.
            {"reached only by a fallback",
             ModelID<Theme>::clean(),
             presentationWith(themeID(9), {node(slideOfKind(SlideKind::Text))}),
             {false, 0, 1, 0},
             u"Not used"_s,
             false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ThemeUsage usage = ThemeUsage::of(c.theme, c.presentation);
        EXPECT_EQ(usage, c.usage);
        EXPECT_EQ(usage.summary(), c.summary);
        // Use depends on being named, not on the slide count: in the last case one slide shows
        // Clean, yet the theme is reported as not used.
        EXPECT_EQ(usage.isUsed(), c.isUsed);
    }
}

} // namespace
} // namespace qm
