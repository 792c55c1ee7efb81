/*
 * Checks how a theme library combines the fixed built-in themes with an editable list of personal
 * ones. The tests build a library from personal themes, call one operation, then compare both the
 * returned theme or error and the personal list left behind. Identifiers decide whether a theme is
 * replaced, copied or added, while names matter when a copy needs a free one. Themes are compared
 * as whole values, so a changed color or name is enough to make two of them differ.
 */
#include "model/styling/ThemeLibrary.h"

#include "model/styling/BuiltInThemes.h"
#include "model/tests/styling/StylingTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using stylingtest::themeID;
using stylingtest::themeNamed;

Theme builtInQuiet()
{
    // Returned by value, so a test can edit its copy. The dereference requires that Quiet is among
    // the built-in themes.
    return *BuiltInThemes::theme(BuiltInThemes::quietID());
}

TEST(ThemeLibrary, ListsBuiltInThemesBeforePersonalOnes)
{
    const ThemeLibrary empty;
    EXPECT_EQ(empty.themes(), empty.builtInThemes());
    EXPECT_EQ(empty.builtInThemes(), BuiltInThemes::all());

    const Theme mine = themeNamed(themeID(1), u"Mine"_s);
    const ThemeLibrary library({mine});
    QList<Theme> expected = BuiltInThemes::all();
    expected.append(mine);
    EXPECT_EQ(library.themes(), expected);
}

TEST(ThemeLibrary, LooksUpBuiltInThemesFirst)
{
    // A personal theme carrying a built-in identifier is accepted by the constructor but hidden on
    // lookup: the name found is Grain, not Shadow.
    Theme shadow = themeNamed(BuiltInThemes::grainID(), u"Shadow"_s);
    const Theme mine = themeNamed(themeID(1), u"Mine"_s);
    const ThemeLibrary library({shadow, mine});
    EXPECT_EQ(library.theme(BuiltInThemes::grainID())->name, u"Grain");
    EXPECT_EQ(library.theme(themeID(1)), mine);
    EXPECT_FALSE(library.theme(themeID(2)).has_value());
}

TEST(ThemeLibrary, AvailableNameCountsUpFromTwo)
{
    const ThemeLibrary library(
            {themeNamed(themeID(1), u"Morning"_s),
             themeNamed(themeID(2), u"Morning 2"_s),
             themeNamed(themeID(3), u"Evening copy"_s)});
    EXPECT_EQ(library.availableName(u"Night"_s), u"Night");
    // Morning and Morning 2 are both taken, so counting goes on to 3.
    EXPECT_EQ(library.availableName(u"Morning"_s), u"Morning 3");
    EXPECT_EQ(library.availableName(u"morning"_s), u"morning"); // case-sensitive
    EXPECT_EQ(library.availableName(u"Clean"_s), u"Clean 2");   // built-in names are taken too
    // A name ending in "copy" gets no special treatment; the number is simply added after it.
    EXPECT_EQ(library.availableName(u"Evening copy"_s), u"Evening copy 2");
}

TEST(ThemeLibrary, SavingAPersonalThemeAppendsOrReplacesInPlace)
{
    ThemeLibrary library({themeNamed(themeID(1), u"One"_s), themeNamed(themeID(2), u"Two"_s)});
    const Theme added = themeNamed(themeID(3), u"One"_s); // a taken name is accepted
    // save() returns the theme as stored. For a personal theme that is the input itself, with its
    // name left alone even when another theme has it.
    EXPECT_EQ(library.save(added), added);

    Theme edited = themeNamed(themeID(1), u"One, edited"_s);
    edited.textColor = RGBAColor::black();
    EXPECT_EQ(library.save(edited), edited);

    // The edited theme keeps its first position because its identifier matched, while the new
    // identifier went to the end.
    EXPECT_EQ(library.personalThemes(), (QList<Theme>{edited, themeNamed(themeID(2), u"Two"_s), added}));
}

// Saving a built-in theme makes a copy only when its content differs from the built-in one, so
// opening and saving without a change leaves no duplicate.
TEST(ThemeLibrary, SavingAnUnchangedBuiltInThemeStoresNothing)
{
    ThemeLibrary library;
    EXPECT_EQ(library.save(builtInQuiet()), builtInQuiet());
    EXPECT_TRUE(library.personalThemes().isEmpty());
}

TEST(ThemeLibrary, SavingAnEditedBuiltInThemeTwiceMakesTwoNumberedCopies)
{
    ThemeLibrary library;
    Theme edited = builtInQuiet();
    edited.accentColor = RGBAColor::black();

    const Theme first = library.save(edited);
    // The edited value still carries Quiet's identifier, so this counts as another edit of the
    // built-in theme and does not replace the first copy.
    const Theme second = library.save(edited);

    EXPECT_EQ(first.name, u"Quiet copy");
    EXPECT_EQ(second.name, u"Quiet copy 2");
    for (const Theme& copy : {first, second}) {
        EXPECT_NE(copy.id, BuiltInThemes::quietID());
        EXPECT_EQ(copy.basedOn, BuiltInThemes::quietID());
        EXPECT_EQ(copy.accentColor, RGBAColor::black());
    }
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(library.personalThemes(), (QList<Theme>{first, second}));
    EXPECT_EQ(*BuiltInThemes::theme(BuiltInThemes::quietID()), builtInQuiet());

    Theme renamed = builtInQuiet();
    renamed.name = u"Evening"_s;
    // The name was changed and is free, so the copy keeps it without a "copy" suffix.
    EXPECT_EQ(library.save(renamed).name, u"Evening");
}

TEST(ThemeLibrary, DuplicatingBasesTheCopyOnItsDirectSource)
{
    ThemeLibrary library;
    const auto copy = library.duplicate(BuiltInThemes::linenID());
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->name, u"Linen copy");
    EXPECT_EQ(copy->basedOn, BuiltInThemes::linenID());

    const auto copyOfCopy = library.duplicate(copy->id);
    ASSERT_TRUE(copyOfCopy.has_value());
    // The suffix is added to the source's full name, so copying "Linen copy" gives "Linen copy
    // copy" and not "Linen copy 2".
    EXPECT_EQ(copyOfCopy->name, u"Linen copy copy");
    // The copy points to the theme it was made from, not to Linen at the start of the chain.
    EXPECT_EQ(copyOfCopy->basedOn, copy->id);
    EXPECT_EQ(library.personalThemes(), (QList<Theme>{*copy, *copyOfCopy}));

    // This snapshot shows that a failed duplication leaves the library unchanged.
    const ThemeLibrary before = library;
    const auto missing = library.duplicate(themeID(9));
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), ThemeLibraryError::themeNotFound(themeID(9)));
    EXPECT_EQ(library, before);
}

// The two refusals carry different errors, so a caller can tell a read-only theme from one that
// does not exist. After both, removing a personal theme keeps the order of the others.
TEST(ThemeLibrary, RemovingRefusesBuiltInAndUnknownThemes)
{
    const Theme one = themeNamed(themeID(1), u"One"_s);
    const Theme two = themeNamed(themeID(2), u"Two"_s);
    const Theme three = themeNamed(themeID(3), u"Three"_s);
    ThemeLibrary library({one, two, three});

    const auto builtIn = library.remove(ModelID<Theme>::clean());
    ASSERT_FALSE(builtIn.has_value());
    EXPECT_EQ(builtIn.error(), ThemeLibraryError::builtInThemeIsReadOnly(ModelID<Theme>::clean()));

    const auto unknown = library.remove(themeID(9));
    ASSERT_FALSE(unknown.has_value());
    EXPECT_EQ(unknown.error(), ThemeLibraryError::themeNotFound(themeID(9)));

    EXPECT_TRUE(library.remove(themeID(2)).has_value());
    EXPECT_EQ(library.personalThemes(), (QList<Theme>{one, three}));
}

// placement() decides what an import would do without storing anything: reuse an equal theme, add
// a copy under a new identifier, or add the theme as it is.
TEST(ThemeLibrary, PlacesImportedThemes)
{
    const Theme mine = themeNamed(themeID(1), u"Mine"_s);
    const ThemeLibrary library({mine});

    const struct
    {
        const char* name;
        Theme imported;
        bool existing;
    } held[] = {
            {"equal to a built-in theme", builtInQuiet(), true},
            {"equal to a personal theme", mine, true}};
    for (const auto& c : held) {
        SCOPED_TRACE(c.name);
        const ThemeLibrary::ImportPlacement placement = library.placement(c.imported);
        EXPECT_TRUE(placement.isExisting());
        EXPECT_EQ(placement.theme(), c.imported);
    }

    // A held identifier with different content is a conflict, so the import becomes a copy based
    // on the held theme, which stays untouched.
    Theme changed = mine;
    changed.textColor = RGBAColor::black();
    const ThemeLibrary::ImportPlacement asCopy = library.placement(changed);
    ASSERT_FALSE(asCopy.isExisting());
    EXPECT_NE(asCopy.theme().id, mine.id);
    EXPECT_EQ(asCopy.theme().basedOn, mine.id);
    EXPECT_EQ(asCopy.theme().name, u"Mine copy");
    EXPECT_EQ(asCopy.theme().textColor, RGBAColor::black());

    // The name no longer clashes with a held one, so the copy takes it unchanged.
    changed.name = u"Fresh name"_s;
    EXPECT_EQ(library.placement(changed).theme().name, u"Fresh name");

    // An unknown identifier means no conflict, so the theme is added as it is, even though its
    // name equals that of a built-in theme.
    const Theme stranger = themeNamed(themeID(5), u"Clean"_s);
    EXPECT_EQ(
            library.placement(stranger),
            (ThemeLibrary::ImportPlacement{ThemeLibrary::ImportPlacement::Add{stranger}}));
    EXPECT_EQ(library.personalThemes(), (QList<Theme>{mine}));
}

TEST(ThemeLibrary, RoundTripsThroughJson)
{
    // The second entry has a built-in identifier and must still survive the round trip as a
    // personal theme.
    const ThemeLibrary library({themeNamed(themeID(1), u"One"_s), builtInQuiet()});
    const auto bytes = encodeJson(library, JsonFormat::Compact);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->startsWith("{\"personalThemes\":[{"));
    const auto decoded = decodeJson<ThemeLibrary>(*bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, library);

    // A missing key is a decoding error and is not read as an empty library.
    const auto missing = decodeJson<ThemeLibrary>("{}");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, DecodingError::Kind::KeyNotFound);
}

} // namespace
} // namespace qm
