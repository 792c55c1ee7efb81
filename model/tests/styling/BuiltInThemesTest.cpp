/*
 * Checks how built-in themes are read from a bundle of JSON files and turned into the list the
 * program uses. `loadThemes` goes through the files in name order and returns good themes and
 * errors side by side; `assemble` logs those errors and adds the fallback Clean theme if none was
 * loaded, while `load` is strict and gives the first error instead of a list. The early tests feed
 * these steps from a fake bundle, so each bad input can be set up alone. The later ones use the
 * resources compiled into the model and pin their identifiers, fonts, scenes and lookups.
 */
#include "model/styling/BuiltInThemes.h"

#include "model/tests/styling/StylingTestSupport.h"

#include <QSet>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using stylingtest::FakeThemeBundle;
using stylingtest::themeID;
using stylingtest::themeJson;
using stylingtest::themeNamed;
using LoadError = BuiltInThemes::LoadError;

TEST(BuiltInThemes, ReadsOnlyJsonFilesInFileNameOrder)
{
    FakeThemeBundle bundle;
    // The files are added out of order, so a result in order of adding would fail. "c.JSON" holds
    // a good theme, which means only its upper-case suffix can keep it out.
    bundle.add(u"b.json"_s, themeJson(themeNamed(themeID(2), u"B"_s)))
            .add(u"a.json"_s, themeJson(themeNamed(themeID(1), u"A"_s)))
            .add(u"c.JSON"_s, themeJson(themeNamed(themeID(3), u"C"_s)))
            .add(u"notes.txt"_s, "not a theme");

    const BuiltInThemes::LoadResult result = BuiltInThemes::loadThemes(bundle);

    ASSERT_EQ(result.themes.size(), 2);
    EXPECT_EQ(result.themes[0].name, u"A");
    EXPECT_EQ(result.themes[1].name, u"B");
    EXPECT_TRUE(result.errors.isEmpty());
    // The names are filtered and sorted before anything is opened: the two rejected files are
    // never read.
    EXPECT_EQ(bundle.reads(), (QStringList{u"a.json"_s, u"b.json"_s}));
}

TEST(BuiltInThemes, SortsByCodePointsOfComposedNames)
{
    // "é" decomposed (e + U+0301) sorts as the composed U+00E9, after "z"; U+1F600
    // (a surrogate pair) sorts after U+FF5E although its first UTF-16 unit is smaller.
    FakeThemeBundle bundle;
    // The file names carry the characters under test; the theme names are plain labels that tell
    // which file each result came from.
    bundle.add(u"e\u0301.json"_s, themeJson(themeNamed(themeID(1), u"accent"_s)))
            .add(u"z.json"_s, themeJson(themeNamed(themeID(2), u"z"_s)))
            .add(u"\U0001F600.json"_s, themeJson(themeNamed(themeID(3), u"emoji"_s)))
            .add(u"\uFF5E.json"_s, themeJson(themeNamed(themeID(4), u"tilde"_s)));

    const BuiltInThemes::LoadResult result = BuiltInThemes::loadThemes(bundle);

    QStringList names;
    for (const Theme& theme : result.themes) {
        names.append(theme.name);
    }
    // By code point the composed names run 7A, E9, FF5E, 1F600. Comparing the raw UTF-16 units
    // would give accent, z, emoji, tilde instead, since the decomposed name starts with 65 and the
    // emoji with D83D.
    EXPECT_EQ(names, (QStringList{u"z"_s, u"accent"_s, u"tilde"_s, u"emoji"_s}));
}

TEST(BuiltInThemes, ReportsBadFilesAndKeepsTheRest)
{
    // Two separate defects in one theme, a blank name and an alpha above 1, so that the error has
    // to list both and not stop at the first.
    Theme invalid = themeNamed(themeID(5), u"   "_s);
    invalid.textColor.alpha = 1.5;
    FakeThemeBundle bundle;
    // The number prefixes fix the reading order, and with it the index of each error below. Files
    // 1 and 2 share an identifier on purpose.
    bundle.add(u"1-first.json"_s, themeJson(themeNamed(themeID(1), u"First"_s)))
            .add(u"2-same-id.json"_s, themeJson(themeNamed(themeID(1), u"Second"_s)))
            .add(u"3-not-json.json"_s, "this is not JSON")
            .add(u"4-invalid.json"_s, themeJson(invalid))
            .addUnreadable(u"5-unreadable.json"_s, u"Permission denied"_s)
            .add(u"6-no-summary.json"_s, R"({"id": "00000000-0000-0000-0000-000000000009", "name": "x"})")
            .add(u"7-good.json"_s, themeJson(themeNamed(themeID(7), u"Good"_s)));

    const BuiltInThemes::LoadResult result = BuiltInThemes::loadThemes(bundle);

    // "First" keeps the identifier it shares with "Second", because the earlier file wins. "Good"
    // comes after five bad files and is still loaded.
    ASSERT_EQ(result.themes.size(), 2);
    EXPECT_EQ(result.themes[0].name, u"First");
    EXPECT_EQ(result.themes[1].name, u"Good");

    ASSERT_EQ(result.errors.size(), 5);
    EXPECT_EQ(result.errors[0], (LoadError{LoadError::DuplicateID{u"2-same-id.json"_s, themeID(1)}}));
    // The reason comes from the decoder and its wording is not pinned, so the test asks only that
    // there is one.
    const auto* notJson = std::get_if<LoadError::Undecodable>(&result.errors[1].value);
    ASSERT_NE(notJson, nullptr);
    EXPECT_EQ(notJson->file, u"3-not-json.json");
    EXPECT_FALSE(notJson->reason.isEmpty());
    // The expected issues are computed from the theme in memory, so the blank name and the alpha
    // of 1.5 must survive being written to JSON and read back.
    EXPECT_EQ(
            result.errors[2],
            (LoadError{LoadError::Invalid{u"4-invalid.json"_s, invalid.validationIssues()}}));
    EXPECT_EQ(std::get<LoadError::Invalid>(result.errors[2].value).issues.size(), 2);
    // A file that cannot be read is reported by the same case as one that cannot be decoded, with
    // the bundle's message passed on unchanged.
    EXPECT_EQ(
            result.errors[3],
            (LoadError{LoadError::Undecodable{u"5-unreadable.json"_s, u"Permission denied"_s}}));
    // This file is well-formed JSON without the theme's other keys. The reason has to name the
    // missing key, or whoever edits a theme file could not tell what to add.
    const auto* missingKey = std::get_if<LoadError::Undecodable>(&result.errors[4].value);
    ASSERT_NE(missingKey, nullptr);
    EXPECT_THAT(missingKey->reason.toStdString(), testing::HasSubstr("summary"));
}

TEST(BuiltInThemes, MissingFolderGivesOneErrorAndNoThemes)
{
    const BuiltInThemes::LoadResult result = BuiltInThemes::loadThemes(FakeThemeBundle::withoutFolder());
    EXPECT_TRUE(result.themes.isEmpty());
    // A missing folder is an error of its own, so it cannot be mistaken for a folder that merely
    // holds no themes.
    EXPECT_EQ(result.errors, (QList<LoadError>{LoadError{LoadError::MissingThemesFolder{}}}));

    // The strict form reports the same error rather than succeeding with an empty list.
    const auto strict = BuiltInThemes::load(FakeThemeBundle::withoutFolder());
    ASSERT_FALSE(strict.has_value());
    EXPECT_EQ(strict.error(), (LoadError{LoadError::MissingThemesFolder{}}));
}

TEST(BuiltInThemes, StrictLoadFailsWithTheFirstBadFileEvenWhenOthersAreGood)
{
    FakeThemeBundle bundle;
    // "b.json" is valid JSON without any keys and "c.json" is not JSON at all. Both are
    // undecodable, so the file name in the error is what shows that the first one was reported.
    bundle.add(u"a.json"_s, themeJson(themeNamed(themeID(1), u"A"_s)))
            .add(u"b.json"_s, "{}")
            .add(u"c.json"_s, "[")
            .add(u"d.json"_s, themeJson(themeNamed(themeID(4), u"D"_s)));
    const auto strict = BuiltInThemes::load(bundle);
    ASSERT_FALSE(strict.has_value());
    // The pointer looks into the error held by `strict`, which therefore has to stay alive while
    // `first` is used.
    const auto* first = std::get_if<LoadError::Undecodable>(&strict.error().value);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->file, u"b.json");

    // The same call on a bundle without bad files, to show that success returns the themes
    // themselves.
    FakeThemeBundle good;
    good.add(u"a.json"_s, themeJson(themeNamed(themeID(1), u"A"_s)));
    const auto loaded = BuiltInThemes::load(good);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->size(), 1);
}

TEST(BuiltInThemes, AssemblingPutsTheFallbackFirstWhenNoValidCleanFileExists)
{
    // Clean's identifier with an empty name: the file is decodable but invalid, so it must not
    // count as the Clean theme when the list is assembled.
    Theme badClean = BuiltInThemes::fallbackClean();
    badClean.name = QString();
    FakeThemeBundle bundle;
    bundle.add(u"a.json"_s, themeJson(themeNamed(themeID(1), u"A"_s)))
            .add(u"b.json"_s, themeJson(badClean))
            .add(u"c.json"_s, themeJson(themeNamed(themeID(3), u"C"_s)));

    // Created ahead of the call whose messages it has to collect.
    const stylingtest::ThemesLogCapture log;
    const QList<Theme> all = BuiltInThemes::assemble(BuiltInThemes::loadThemes(bundle));

    ASSERT_EQ(all.size(), 3);
    // The fallback goes to the front, although the rejected file stood between "a.json" and
    // "c.json".
    EXPECT_EQ(all[0], BuiltInThemes::fallbackClean());
    EXPECT_EQ(all[1].name, u"A");
    EXPECT_EQ(all[2].name, u"C");
    // The errors are logged before the notice about the fallback, and the order is part of the
    // comparison.
    EXPECT_EQ(
            log.messages(),
            (QStringList{
                    u"Skipping a built-in theme: invalid(file: \"b.json\", issues: [emptyName])"_s,
                    u"The built-in Clean theme is missing; using the fallback"_s}));
}

TEST(BuiltInThemes, AssemblingKeepsAValidCleanFileInItsPlace)
{
    Theme clean = BuiltInThemes::fallbackClean();
    // The changed summary tells the file's theme from the fallback. Without it the two would be
    // equal and the test could not show which one was used.
    clean.summary = u"From the file"_s;
    FakeThemeBundle bundle;
    bundle.add(u"a.json"_s, themeJson(themeNamed(themeID(1), u"A"_s))).add(u"b.json"_s, themeJson(clean));

    const stylingtest::ThemesLogCapture log;
    const QList<Theme> all = BuiltInThemes::assemble(BuiltInThemes::loadThemes(bundle));

    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].name, u"A");
    // Clean stays second, where its file name puts it; only the fallback is moved to the front.
    EXPECT_EQ(all[1], clean);
    // Nothing was skipped and nothing replaced, so nothing is logged.
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST(BuiltInThemes, AssemblingWithoutAFolderLeavesTheFallbackAlone)
{
    const stylingtest::ThemesLogCapture log;
    const QList<Theme> all =
            BuiltInThemes::assemble(BuiltInThemes::loadThemes(FakeThemeBundle::withoutFolder()));
    // No theme was loaded, yet the list is not empty: callers of `assemble` can count on Clean
    // being there.
    EXPECT_EQ(all, (QList<Theme>{BuiltInThemes::fallbackClean()}));
    EXPECT_EQ(
            log.messages(),
            (QStringList{
                    u"Skipping a built-in theme: missingThemesFolder"_s,
                    u"The built-in Clean theme is missing; using the fallback"_s}));
}

TEST(BuiltInThemes, DescribesEveryErrorWithItsCaseAndValues)
{
    const struct
    {
        const char* name;
        LoadError error;
        QString text;
    } cases[] = {
            {"undecodable",
             {LoadError::Undecodable{u"a.json"_s, u"bad"_s}},
             u"undecodable(file: \"a.json\", reason: \"bad\")"_s},
            {"invalid",
             {LoadError::Invalid{
                     u"b.json"_s,
                     {Theme::ValidationIssue::colorOutOfRange(u"palette[2]"_s),
                      Theme::ValidationIssue::layoutNotForKind(LayoutID::lyricsOnly(), SlideKind::Text),
                      Theme::ValidationIssue::paletteTooLarge(9)}}},
             u"invalid(file: \"b.json\", issues: [colorOutOfRange(field: \"palette[2]\"), "
             u"layoutNotForKind(\"song.lyricsOnly\", kind: text), paletteTooLarge(count: 9)])"_s},
            {"duplicate",
             {LoadError::DuplicateID{u"c.json"_s, ModelID<Theme>::clean()}},
             u"duplicateID(file: \"c.json\", 00000000-0000-0000-0000-000000000001)"_s},
            {"missing folder", {LoadError::MissingThemesFolder{}}, u"missingThemesFolder"_s},
    };
    // The same text follows "Skipping a built-in theme: " in the log lines expected above, so a
    // change to the format has to be made in both places. File names, reasons and field names are
    // quoted; identifiers, kinds and counts are not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuiltInThemes::describe(c.error), c.text);
    }
}

TEST(BuiltInThemes, FallbackCleanHasTheFixedValues)
{
    const Theme& clean = BuiltInThemes::fallbackClean();
    EXPECT_EQ(clean.id, ModelID<Theme>::clean());
    EXPECT_EQ(clean.name, u"Clean");
    EXPECT_TRUE(clean.summary.isEmpty());
    EXPECT_FALSE(clean.basedOn.has_value());
    EXPECT_EQ(clean.headingFont, (FontChoice{u"Inter"_s, FontWeight::bold()}));
    EXPECT_EQ(clean.headingCase, TextStyle::LetterCase::AsTyped);
    EXPECT_EQ(clean.bodyFont, (FontChoice{u"Inter"_s, FontWeight::regular()}));
    EXPECT_EQ(clean.textColor, RGBAColor::white());
    EXPECT_EQ(clean.accentColor, RGBAColor::white());
    EXPECT_TRUE(clean.palette.isEmpty());
    EXPECT_EQ(clean.background, Background::color(RGBAColor::black()));
    EXPECT_EQ(clean.textEffect, TextEffect::plain());
    EXPECT_EQ(clean.legibility, LegibilityTreatment::Plain);
    // An empty body font means that the kind has none of its own and takes the theme's `bodyFont`.
    EXPECT_EQ(clean.text, (KindDefaults{LayoutID::titleCentered(), std::nullopt}));
    EXPECT_EQ(clean.scripture, (KindDefaults{LayoutID::referenceBelow(), std::nullopt}));
    EXPECT_EQ(clean.song, (KindDefaults{LayoutID::lyricsOnly(), std::nullopt}));
    EXPECT_EQ(clean.linesPerLyricSlide, LyricLineCount::Two);
    EXPECT_EQ(clean.transition, TransitionSettings::crossfade(0.3));
    // The fallback does not pass through `loadThemes`, where files are validated, so its validity
    // is checked here.
    EXPECT_TRUE(clean.validationIssues().isEmpty());
}

// The resources compiled into the model: if their initialiser were dropped at link
// time, `all()` would silently hold the fallback alone.
TEST(BuiltInThemes, ResourcesHoldSevenValidThemesWithTheFixedIdentifiers)
{
    const BuiltInThemes::LoadResult result = BuiltInThemes::loadThemes(ThemeBundle::model());
    // Each error becomes a failure with its own description. A bad resource file is then named in
    // the output instead of showing up only as a shorter list below.
    for (const LoadError& error : result.errors) {
        ADD_FAILURE() << BuiltInThemes::describe(error).toStdString();
    }
    // Compared as a list, so the order set by the file names counts as well as the identifiers.
    const QList<ModelID<Theme>> expected = {
            ModelID<Theme>::clean(),
            BuiltInThemes::quietID(),
            BuiltInThemes::statementID(),
            BuiltInThemes::reverentID(),
            BuiltInThemes::cinematicID(),
            BuiltInThemes::grainID(),
            BuiltInThemes::linenID(),
    };
    QList<ModelID<Theme>> ids;
    for (const Theme& theme : result.themes) {
        ids.append(theme.id);
    }
    EXPECT_EQ(ids, expected);
    // With no errors and Clean among the files, assembling has nothing to add, and `all` equals
    // what was loaded.
    EXPECT_EQ(BuiltInThemes::all(), result.themes);
    // The literal text is pinned at both ends of the range. The list above would still match if a
    // constant and its file were changed together.
    EXPECT_EQ(BuiltInThemes::quietID().description(), u"00000000-0000-0000-0000-000000000002");
    EXPECT_EQ(BuiltInThemes::linenID().description(), u"00000000-0000-0000-0000-000000000007");

    // Without an argument the strict form reads the compiled resources too. One bad file there
    // would leave it without a value.
    const auto strict = BuiltInThemes::load();
    ASSERT_TRUE(strict.has_value());
    EXPECT_EQ(*strict, result.themes);
}

TEST(BuiltInThemes, ResourceThemesUseOnlyIncludedFontsAndCatalogScenes)
{
    // Written out by hand, like the scenes below: a theme that brings a new family or scene needs
    // its name added here.
    const QSet<QString> families = {
            u"Inter"_s,
            u"Source Serif 4"_s,
            u"Playfair Display"_s,
            u"Roboto Slab"_s,
            u"Caveat"_s,
            u"JetBrains Mono"_s};
    const QSet<QString> scenes = {
            u"still-waters"_s,
            u"vesper"_s,
            u"crimson-veil"_s,
            u"linen"_s,
            u"slate"_s,
            u"dawn-haze"_s,
            u"ember"_s,
            u"aurora"_s};
    QSet<QString> names;
    for (const Theme& theme : BuiltInThemes::all()) {
        SCOPED_TRACE(theme.name.toStdString());
        EXPECT_TRUE(theme.validationIssues().isEmpty());
        EXPECT_FALSE(theme.basedOn.has_value());
        names.insert(theme.name);
        QList<FontChoice> fonts = {theme.headingFont, theme.bodyFont};
        // Fonts set for one kind of slide are optional, and a wrong family there would go
        // unnoticed if only the two theme-level fonts were checked.
        for (const KindDefaults& defaults : {theme.text, theme.scripture, theme.song}) {
            if (defaults.bodyFont) {
                fonts.append(*defaults.bodyFont);
            }
        }
        for (const FontChoice& font : fonts) {
            EXPECT_TRUE(families.contains(font.family)) << font.family.toStdString();
        }
        // The pointer is null when the background is not a scene, for example a plain colour, and
        // then there is nothing to look up.
        if (const auto* scene = std::get_if<SceneID>(&theme.background.fill.value)) {
            EXPECT_TRUE(scenes.contains(scene->rawValue)) << scene->rawValue.toStdString();
        }
    }
    // A set ignores the order, but two themes with the same name would leave it one short and
    // fail.
    EXPECT_EQ(
            names,
            (QSet<QString>{
                    u"Clean"_s,
                    u"Quiet"_s,
                    u"Statement"_s,
                    u"Reverent"_s,
                    u"Cinematic"_s,
                    u"Grain"_s,
                    u"Linen"_s}));
}

TEST(BuiltInThemes, CleanFileMatchesTheFallbackSoNeitherCanDrift)
{
    // The left side comes from the resource file and the right side from the code. The whole
    // themes are compared, so a change to either needs the same change in the other.
    EXPECT_EQ(BuiltInThemes::clean(), BuiltInThemes::fallbackClean());
}

TEST(BuiltInThemes, LooksUpByIdentifier)
{
    EXPECT_TRUE(BuiltInThemes::contains(ModelID<Theme>::clean()));
    EXPECT_EQ(BuiltInThemes::theme(BuiltInThemes::grainID())->name, u"Grain");
    // For an unknown identifier `theme` gives an empty optional and `find` a null pointer, so
    // callers of both have to check before use.
    EXPECT_FALSE(BuiltInThemes::theme(ModelID<Theme>::generate()).has_value());
    EXPECT_EQ(BuiltInThemes::find(ModelID<Theme>::generate()), nullptr);

    // Whether a theme is built in goes by its identifier alone: the renamed copy of Linen still
    // counts, while a theme that is merely called "Clean" does not.
    Theme edited = *BuiltInThemes::theme(BuiltInThemes::linenID());
    edited.name = u"My Linen"_s;
    EXPECT_TRUE(BuiltInThemes::isBuiltIn(edited));
    EXPECT_FALSE(BuiltInThemes::isBuiltIn(themeNamed(themeID(1), u"Clean"_s)));
}

} // namespace
} // namespace qm
