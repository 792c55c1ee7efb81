/*
 * Checks applying a theme to a presentation or a group, editing a theme, and the summary that
 * tells which slides visibly change. The fixture mixes slides that follow the theme with slides
 * whose own settings hide some or all of it, and the expected sets are worked out from that.
 * Successful commands are compared with a hand-edited copy of the document, which also pins which
 * themes stay embedded and in what order. Refused commands must leave the document as it was and
 * give the same error from the summary.
 */
#include "model/documentcommands/ApplyThemeCommand.h"
#include "model/documentcommands/ThemeChangeSummary.h"
#include "model/tests/documentcommands/DocumentCommandsTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace doctest;
using Change = ApplyThemeCommand::Change;

const RGBAColor kRed{1, 0, 0, 1};
const RGBAColor kBlue{0, 0, 1, 1};

// Gives the expected slides as a set, so the order in which a case lists them has no effect.
QSet<ModelID<Slide>> ids(std::initializer_list<ModelID<Slide>> list)
{
    return QSet<ModelID<Slide>>(list);
}

// Warm is the presentation theme and also the theme of warmGroup, so it stays in use when only one
// of the two switches away. Cool is used by coolGroup alone, and bold is not embedded, so a
// command that applies it has to add it.
struct ThemeFixture
{
    Theme warm = theme(themeID(1), u"Warm"_s);
    Theme cool = theme(themeID(2), u"Cool"_s);
    Theme bold = theme(themeID(3), u"Bold"_s); // warm with another text colour and background
    Slide plain = textSlide(u"Plain"_s);
    Slide ownLook = textSlide(u"Own look"_s);     // hides all that bold changes
    Slide partlyOwn = textSlide(u"Partly own"_s); // hides only the text colour
    Slide inCool = textSlide(u"In cool"_s);
    Slide inWarmGroup = textSlide(u"In warm group"_s);
    SlideGroup coolGroup = group({inCool});
    SlideGroup warmGroup = group({inWarmGroup});
    Presentation document;

    ThemeFixture()
    {
        cool.textColor = kBlue;
        bold.textColor = kRed;
        bold.background = Background::color(kBlue);
        ownLook.background = Background::color(RGBAColor::white());
        // Together with the background above, this covers both properties in which bold differs
        // from warm, so switching between them leaves the slide looking the same.
        ownLook.overrides.textColor = RGBAColor::black();
        partlyOwn.overrides.textColor = RGBAColor::black();
        coolGroup.themeID = cool.id;
        warmGroup.themeID = warm.id;
        // Other tests index these nodes: coolGroup is nodes[2] and warmGroup is nodes[4]. The
        // groups get their theme identifiers before they are placed here. Changing the order means
        // changing those indexes too.
        document = presentation(
                {node(plain), node(ownLook), node(coolGroup), node(partlyOwn), node(warmGroup)},
                {warm, cool});
        document.themeID = warm.id;
        // Comes last, when the nodes, the embedded themes and the presentation theme are all in
        // place.
        layOut(document);
    }
};

// The title depends on the kind of change and, for a group, on whether a theme is given or taken
// away. The name of the theme does not appear in it.
TEST(ApplyThemeCommand, TitlesNameTheChange)
{
    const Theme any = theme(themeID(9), u"Any"_s);
    const ModelID<SlideGroup> g = ModelID<SlideGroup>::generate();
    const struct
    {
        Change change;
        QString title;
    } cases[] = {
            {Change::presentationTheme(any), u"Apply Theme"_s},
            {Change::groupTheme(g, any), u"Apply Theme to Group"_s},
            {Change::groupTheme(g, std::nullopt), u"Use Presentation Theme for Group"_s},
            {Change::editTheme(any.id, any), u"Edit Theme"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(ApplyThemeCommand(c.change).name(), c.title);
    }
    // Two changes built separately from the same parts must be equal and hash alike. The same
    // theme and identifier still give different changes when one applies the theme and the other
    // edits it.
    EXPECT_EQ(Change::groupTheme(g, any), Change::groupTheme(g, any));
    EXPECT_EQ(qHash(Change::groupTheme(g, any)), qHash(Change::groupTheme(g, any)));
    EXPECT_NE(Change::groupTheme(g, any), Change::groupTheme(g, std::nullopt));
    EXPECT_NE(Change::presentationTheme(any), Change::editTheme(any.id, any));
}

TEST(ApplyThemeCommand, PresentationThemeRestylesTheSlidesThatFollowIt)
{
    const ThemeFixture f;
    const ApplyThemeCommand command(Change::presentationTheme(f.bold));
    const Applied outcome = applied(command, f.document);
    ASSERT_TRUE(outcome.result.has_value());
    // The slide whose own look hides the change is not reported, nor are group slides.
    EXPECT_EQ(*outcome.result, change(ids({f.plain.id, f.partlyOwn.id}), false, true));

    Presentation expected = f.document;
    expected.themeID = f.bold.id;
    // Bold was not embedded before, so it is added at the end.
    expected.themes = {f.warm, f.cool, f.bold}; // warm is still the warm group's theme
    EXPECT_EQ(outcome.after, expected);

    // The summary is asked of the document before the change, and must list the same updated
    // slides as applying the command did. It also names ownLook, which the command's own result
    // leaves out.
    const auto summary = command.summary(f.document);
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->updatedSlideIDs, ids({f.plain.id, f.partlyOwn.id}));
    EXPECT_EQ(summary->keptOwnLookSlideIDs, ids({f.ownLook.id}));
}

TEST(ApplyThemeCommand, ChangesThemesAsTheCaseSays)
{
    const ThemeFixture f;
    // Has the identifier of the embedded cool but a red text colour, to show which of the two
    // versions wins.
    Theme coolElsewhere = f.cool;
    coolElsewhere.textColor = kRed;
    Theme warmEdited = f.warm;
    // The new identifier makes this edit replace warm under another name, so references to the old
    // identifier have to move along with it.
    warmEdited.id = themeID(7);
    warmEdited.textColor = kRed;
    Theme warmEditedSameID = f.warm;
    warmEditedSameID.textColor = kRed;
    Presentation withUnused = f.document;
    // Added at the end, so the expected edit that drops it can simply remove the last theme.
    withUnused.themes.append(theme(themeID(8), u"Unused"_s));

    const struct
    {
        const char* name;
        Presentation before;
        Change change;
        // Applied to a copy of before to build the whole expected document, so a side effect that
        // is not spelled out here fails the case.
        std::function<void(Presentation&)> expectedEdit;
        // Slides whose look really changes. Going from warm to cool changes only the text colour,
        // which ownLook and partlyOwn both override, so plain is the only one listed.
        QSet<ModelID<Slide>> slides;
        // False together with an empty slide set means that nothing happened. Dropping an unused
        // theme or clearing a group's theme sets it even when no slide looks different.
        bool presentationChanged;
    } cases[] = {
            {"the presentation theme again",
             f.document,
             Change::presentationTheme(f.warm),
             [](Presentation&) {},
             {},
             false},
            {"an embedded identifier keeps its embedded contents",
             f.document,
             Change::presentationTheme(coolElsewhere),
             [&](Presentation& p) { p.themeID = f.cool.id; },
             ids({f.plain.id}),
             true},
            {"the presentation theme again drops unused embedded themes",
             withUnused,
             Change::presentationTheme(f.warm),
             [&](Presentation& p) { p.themes.removeLast(); },
             {},
             true},
            {"a group theme",
             f.document,
             Change::groupTheme(f.coolGroup.id, f.bold),
             [&](Presentation& p) {
                 // Only the group's slide is restyled, since the presentation theme stays warm.
                 std::get<SlideGroup>(p.nodes[2].value).themeID = f.bold.id;
                 p.themes = {f.warm, f.bold}; // cool is used no more
             },
             ids({f.inCool.id}),
             true},
            {"back to the presentation theme drops the group's theme",
             f.document,
             Change::groupTheme(f.coolGroup.id, std::nullopt),
             [&](Presentation& p) {
                 // The slide in this group goes from cool's blue text to warm's look, so it is
                 // reported although its own fields are untouched.
                 std::get<SlideGroup>(p.nodes[2].value).themeID = std::nullopt;
                 p.themes = {f.warm};
             },
             ids({f.inCool.id}),
             true},
            {"back to the presentation theme keeps a theme still used",
             f.document,
             Change::groupTheme(f.warmGroup.id, std::nullopt),
             [&](Presentation& p) { std::get<SlideGroup>(p.nodes[4].value).themeID = std::nullopt; },
             {},
             true},
            {"an edit under a new identifier re-points every user",
             f.document,
             Change::editTheme(f.warm.id, warmEdited),
             [&](Presentation& p) {
                 // Both users of warm, the presentation and warmGroup, must point to the new
                 // identifier. The cool group keeps its theme.
                 p.themeID = warmEdited.id;
                 std::get<SlideGroup>(p.nodes[4].value).themeID = warmEdited.id;
                 p.themes = {f.cool, warmEdited};
             },
             ids({f.plain.id, f.inWarmGroup.id}),
             true},
            {"an edit under the same identifier moves it last",
             f.document,
             Change::editTheme(f.warm.id, warmEditedSameID),
             [&](Presentation& p) {
                 // The list was warm, cool. The edited theme leaves its old place and goes to the
                 // end, while the identifiers that refer to it stay valid.
                 p.themes = {f.cool, warmEditedSameID};
             },
             ids({f.plain.id, f.inWarmGroup.id}),
             true},
            {"an edit of an embedded theme nobody uses",
             withUnused,
             Change::editTheme(themeID(8), warmEdited),
             [](Presentation&) {},
             {},
             false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Applied outcome = applied(ApplyThemeCommand(c.change), c.before);
        ASSERT_TRUE(outcome.result.has_value());
        // The middle flag is false in each case, because a theme change leaves slides and groups
        // where they are.
        EXPECT_EQ(*outcome.result, change(c.slides, false, c.presentationChanged));
        Presentation expected = c.before;
        c.expectedEdit(expected);
        EXPECT_EQ(outcome.after, expected);
    }
}

TEST(ApplyThemeCommand, LaysOutAgainTheSlidesThatFollowTheThemesLayout)
{
    ThemeFixture f;
    // This slide takes its layout from the theme, while the fixture's other text slides are made
    // without asking for that.
    Slide followsTheme = textSlide(u"Follows"_s, SlideLayout::themeDefault());
    f.document.nodes.append(node(followsTheme));
    layOut(f.document);
    // Read back after layOut, because the local copy does not have the layers that were made
    // inside the document.
    followsTheme = slideIn(f.document, followsTheme.id);
    // Differs from warm only in identifier and layout, so any slide reported below is there
    // because of the layout and not because of a colour.
    Theme lowerThird = f.warm;
    lowerThird.id = themeID(5);
    lowerThird.text.layout = LayoutID::lowerThird();

    const Applied outcome = applied(ApplyThemeCommand(Change::presentationTheme(lowerThird)), f.document);
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(outcome.result->slideIDs, ids({followsTheme.id}));
    // The expected layers are computed directly from the slide and the layout, independently of
    // the command.
    EXPECT_EQ(
            slideIn(outcome.after, followsTheme.id).layers,
            LayoutEngine::layers(followsTheme, LayoutID::lowerThird()));
    EXPECT_EQ(slideIn(outcome.after, f.plain.id), slideIn(f.document, f.plain.id)) << "a named layout stays";
}

TEST(ApplyThemeCommand, Refuses)
{
    const ThemeFixture f;
    const ModelID<SlideGroup> missing = ModelID<SlideGroup>::generate();
    // Infinity cannot be written as a JSON number, so the theme has to be refused before it enters
    // the document.
    Theme unsavable = f.bold;
    unsavable.transition.duration = std::numeric_limits<double>::infinity();
    // The group cases use an identifier found nowhere and one that belongs to a top-level slide.
    // Both must fail as a missing group, and clearing the theme of a missing group is an error
    // too, not a silent success.
    const struct
    {
        const char* name;
        Change change;
        PresentationEditError error;
    } cases[] = {
            {"a missing group",
             Change::groupTheme(missing, f.bold),
             PresentationEditError::groupNotFound(missing)},
            {"a missing group, without a theme",
             Change::groupTheme(missing, std::nullopt),
             PresentationEditError::groupNotFound(missing)},
            {"a slide is no group",
             Change::groupTheme(ModelID<SlideGroup>(f.plain.id.rawValue()), f.bold),
             PresentationEditError::groupNotFound(ModelID<SlideGroup>(f.plain.id.rawValue()))},
            {"a theme that cannot be saved",
             Change::presentationTheme(unsavable),
             PresentationEditError::valueOutOfRange(u"theme.transition.duration"_s)},
            {"an edit that cannot be saved",
             Change::editTheme(f.warm.id, unsavable),
             PresentationEditError::valueOutOfRange(u"theme.transition.duration"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ApplyThemeCommand command(c.change);
        const Applied outcome = applied(command, f.document);
        ASSERT_FALSE(outcome.result.has_value());
        EXPECT_EQ(outcome.result.error(), c.error);
        // A refused command must not leave a partial edit behind.
        EXPECT_EQ(outcome.after, f.document);
        // The summary goes through the same checks, so it cannot promise updated slides for a
        // change that would then be refused.
        const auto summary = command.summary(f.document);
        ASSERT_FALSE(summary.has_value());
        EXPECT_EQ(summary.error(), c.error);
    }
}

TEST(ThemeChangeSummary, SortsSlidesByWhetherTheirOwnLookHidesTheChange)
{
    const ThemeFixture f;
    Presentation after = f.document;
    // Entry 0 is warm in the fixture. It receives bold's contents but gets warm's identifier back
    // on the next line, so the presentation and warmGroup still find their theme and now look
    // different.
    after.themes[0] = f.bold;
    after.themes[0].id = f.warm.id; // warm itself changes
    Slide added = textSlide(u"Added"_s);
    after.nodes.append(node(added));

    const ThemeChangeSummary summary = ThemeChangeSummary::between(f.document, after);
    // New slides and slides without own settings that look the same are in neither set.
    EXPECT_EQ(summary.updatedSlideIDs, ids({f.plain.id, f.partlyOwn.id, f.inWarmGroup.id}));
    // The slide in coolGroup is missing from both sets because its theme did not change.
    EXPECT_EQ(summary.keptOwnLookSlideIDs, ids({f.ownLook.id}));
    EXPECT_EQ(summary.updatedCount(), 3);
    EXPECT_EQ(summary.keptOwnLookCount(), 1);
    EXPECT_EQ(ThemeChangeSummary::between(f.document, f.document), ThemeChangeSummary{});
}

TEST(ThemeChangeSummary, WordsTheNotice)
{
    // Fills the two sets with fresh identifiers, since the wording depends only on how many slides
    // each one holds.
    const auto summaryOf = [](int updated, int kept) {
        ThemeChangeSummary summary;
        for (int i = 0; i < updated; ++i) {
            summary.updatedSlideIDs.insert(ModelID<Slide>::generate());
        }
        for (int i = 0; i < kept; ++i) {
            summary.keptOwnLookSlideIDs.insert(ModelID<Slide>::generate());
        }
        return summary;
    };
    const struct
    {
        int updated;
        int kept;
        QString message;
        // Unlike the message, the toast names the theme and moves the kept slides into the detail.
        // With 0 updated and 3 kept, the message speaks only of the kept slides, while the toast
        // says that no slides changed.
        QString toast;
        // Absent when no slide keeps its own look, so there is no empty second line to show.
        std::optional<QString> detail;
    } cases[] = {
            {0, 0, u"No slides changed"_s, u"No slides changed"_s, std::nullopt},
            {1, 0, u"Updated 1 slide"_s, u"Updated 1 slide to \u2018Linen\u2019"_s, std::nullopt},
            {2,
             1,
             u"Updated 2 slides \u00B7 1 slide keeps its own look"_s,
             u"Updated 2 slides to \u2018Linen\u2019"_s,
             u"1 slide keeps its own look"_s},
            {0,
             3,
             u"3 slides keep their own look"_s,
             u"No slides changed"_s,
             u"3 slides keep their own look"_s},
            {1000,
             2,
             u"Updated 1000 slides \u00B7 2 slides keep their own look"_s,
             u"Updated 1000 slides to \u2018Linen\u2019"_s,
             u"2 slides keep their own look"_s},
    };
    // The rows cover singular and plural for both counts, and 1000 shows that numbers are written
    // without a thousands separator.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const ThemeChangeSummary summary = summaryOf(c.updated, c.kept);
        EXPECT_EQ(summary.message(), c.message);
        EXPECT_EQ(summary.toast(u"Linen"_s), (ThemeChangeSummary::Toast{c.toast, c.detail}));
    }
}

} // namespace
} // namespace qm
