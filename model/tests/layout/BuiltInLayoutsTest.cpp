/*
 * Checks the loading of built-in layout files and the catalogue made from them. Fake bundles
 * supply files with chosen faults: loadLayouts gives the sound definitions in file order beside
 * the errors, load fails with the first error, and buildCatalogue logs the faults, then one line
 * per missing layout, and returns the rest in catalogue order. A log capture has to exist before
 * the call whose lines it is to hold. The last three tests read the model's own resources and
 * check the shipped layouts.
 */
#include "model/layout/BuiltInLayouts.h"

#include "model/layout/ContentSlotLayout.h"
#include "model/tests/layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using BuiltInLayouts::LoadError;
using Issue = LayoutDefinition::ValidationIssue;

// Derives the full catalogue order: the kinds as allSlideKinds lists them and, within a kind, the
// order of builtIn.
QList<LayoutID> catalogueIDs()
{
    QList<LayoutID> ids;
    for (const SlideKind kind : allSlideKinds()) {
        ids += LayoutID::builtIn(kind);
    }
    return ids;
}

// Builds the lines that buildCatalogue has to log for absent layouts, in the order of the
// identifiers given.
QStringList missingLines(const QList<LayoutID>& ids)
{
    QStringList lines;
    for (const LayoutID& id : ids) {
        lines.append(u"critical: The built-in layout %1 is missing"_s.arg(id.rawValue));
    }
    return lines;
}

// Reduces definitions to their identifiers, so that comparisons check order and membership alone.
QList<LayoutID> idsOf(const QList<LayoutDefinition>& definitions)
{
    QList<LayoutID> ids;
    for (const LayoutDefinition& definition : definitions) {
        ids.append(definition.id);
    }
    return ids;
}

// Makes a definition with one required slot that suits the kind: media, lyrics, verse text, or
// body for the rest. The identifier is not checked against the kind here, so callers have to pass
// a matching pair; otherwise loading would report the layout as invalid.
LayoutDefinition validDefinition(const LayoutID& id, SlideKind kind = SlideKind::Text)
{
    const bool isMedia = kind == SlideKind::Media;
    const ContentSlot slot = isMedia                        ? ContentSlot::media(0)
                             : kind == SlideKind::Song      ? ContentSlot::lyrics()
                             : kind == SlideKind::Scripture ? ContentSlot::verseText()
                                                            : ContentSlot::body();
    // The frame runs from x 96 to 1824 and from y 54 to 1026. It starts right at the left limit,
    // as moving x to 95 is enough to leave the safe area.
    SlotPlacement placement{slot, {96, 54, 1728, 972}, true, std::nullopt, std::nullopt};
    // Exactly one of the two placements is filled, to match the slot; both or neither would be a
    // validation issue.
    if (isMedia) {
        placement.media = MediaPlacement{0};
    } else {
        placement.text = TextPlacement{64, TextStyle::Alignment::Center, 1.2, std::nullopt};
    }
    return {id, kind, u"Layout"_s, std::nullopt, {placement}};
}

// Uses the model's own encoder, so the files in a fake bundle follow the format that loading
// expects.
QByteArray fileOf(const LayoutDefinition& definition)
{
    return test::compactJson(definition);
}

TEST(BuiltInLayouts, AnEmptyFolderGivesAnEmptyCatalogueAndOneFaultPerLayout)
{
    // A folder that exists but holds nothing is no error for loadLayouts; the gaps show up when
    // the catalogue is built.
    const test::FakeLayoutBundle bundle = test::FakeLayoutBundle::withEmptyFolder();
    const auto loaded = BuiltInLayouts::loadLayouts(bundle);
    EXPECT_TRUE(loaded.definitions.isEmpty());
    EXPECT_TRUE(loaded.errors.isEmpty());

    const test::LayoutsLogCapture log;
    EXPECT_TRUE(BuiltInLayouts::buildCatalogue(bundle).isEmpty());
    EXPECT_EQ(log.captured(), missingLines(catalogueIDs()));
    // The fixed number backs up the derived list: if a layout vanished from builtIn, the
    // comparison above would still pass.
    EXPECT_EQ(log.captured().size(), 18);
}

TEST(BuiltInLayouts, AMissingFolderIsReportedOnceAndTheProgramGoesOn)
{
    // A bundle to which nothing was added has no folder at all, unlike the one from
    // withEmptyFolder.
    const test::FakeLayoutBundle bundle;
    const auto loaded = BuiltInLayouts::loadLayouts(bundle);
    EXPECT_TRUE(loaded.definitions.isEmpty());
    EXPECT_EQ(loaded.errors, QList<LoadError>{{LoadError::MissingLayoutsFolder{}}});

    const test::LayoutsLogCapture log;
    EXPECT_TRUE(BuiltInLayouts::buildCatalogue(bundle).isEmpty());
    // The folder fault comes first, followed by a line for each of the 18 layouts.
    const QStringList expected = QStringList{u"critical: Skipping a built-in layout: missingLayoutsFolder"_s}
                                 + missingLines(catalogueIDs());
    EXPECT_EQ(log.captured(), expected);

    EXPECT_EQ(BuiltInLayouts::load(bundle), std::unexpected(LoadError{LoadError::MissingLayoutsFolder{}}));
}

TEST(BuiltInLayouts, SkipsEachBadFileWithItsErrorAndKeepsTheRest)
{
    // Two faults in one file, a blank name and a frame one point too far left, have to arrive
    // together in a single Invalid error.
    LayoutDefinition broken = validDefinition(LayoutID::titleLeft());
    broken.name = u" "_s;
    broken.slots[0].frame.x = 95;

    test::FakeLayoutBundle bundle;
    // Listed out of order: files are read by name.
    bundle.add(u"text.title.left.json"_s, fileOf(broken));
    bundle.add(u"text.body.top.json"_s, fileOf(validDefinition(LayoutID::bodyTop())));
    bundle.add(u"text.body.centered.JSON"_s, fileOf(validDefinition(LayoutID::bodyCentered())));
    // A file with another extension is skipped, so its contents do not turn up as an Undecodable
    // error.
    bundle.add(u"notes.txt"_s, "not a layout");
    bundle.add(u"a.json"_s, "{\"id\": ");
    // The slot lacks a frame as well, but the unknown slot name is what gets reported.
    bundle.add(
            u"b.json"_s,
            R"({"id":"text.body.bottom","kind":"text","name":"n","slots":[{"slot":"title"}]})");
    // A file that cannot be read counts as undecodable too, with the read error's text as the
    // reason.
    bundle.addUnreadable(u"c.json"_s, u"Permission denied"_s);
    bundle.add(u"song.lyricsOnly.json"_s, fileOf(validDefinition(LayoutID::lyricsOnly(), SlideKind::Song)));
    bundle.add(u"media.fullScreen.json"_s, fileOf(validDefinition(LayoutID::fullScreen(), SlideKind::Media)));
    // A valid text.body.top under other names: before the real file it is misnamed,
    // after it a duplicate, since the identifier check comes first.
    bundle.add(u"text.body.top2.json"_s, fileOf(validDefinition(LayoutID::bodyTop())));
    bundle.add(u"text.body.a.json"_s, fileOf(validDefinition(LayoutID::bodyTop())));

    const auto loaded = BuiltInLayouts::loadLayouts(bundle);
    // File order puts media before song before text; the catalogue below reverses this.
    EXPECT_EQ(
            idsOf(loaded.definitions),
            (QList<LayoutID>{LayoutID::fullScreen(), LayoutID::lyricsOnly(), LayoutID::bodyTop()}));
    // Guards the indexing below. Errors follow the order of the file names, and the full stop in
    // text.body.top.json sorts before the 2 in text.body.top2.json. The real file is therefore
    // read first, and the other one becomes the duplicate.
    ASSERT_EQ(loaded.errors.size(), 6);
    const auto* undecodable = std::get_if<LoadError::Undecodable>(&loaded.errors[0].value);
    ASSERT_NE(undecodable, nullptr);
    EXPECT_EQ(undecodable->file, u"a.json"_s);
    // The parser's wording is left open; there just has to be some reason.
    EXPECT_FALSE(undecodable->reason.isEmpty());
    const auto* badSlot = std::get_if<LoadError::Undecodable>(&loaded.errors[1].value);
    ASSERT_NE(badSlot, nullptr);
    EXPECT_EQ(badSlot->file, u"b.json"_s);
    EXPECT_TRUE(badSlot->reason.contains(u"\"title\" is not a content slot"_s))
            << badSlot->reason.toStdString();
    EXPECT_EQ(loaded.errors[2], (LoadError{LoadError::Undecodable{u"c.json"_s, u"Permission denied"_s}}));
    EXPECT_EQ(loaded.errors[3], (LoadError{LoadError::Misnamed{u"text.body.a.json"_s, LayoutID::bodyTop()}}));
    EXPECT_EQ(
            loaded.errors[4],
            (LoadError{LoadError::DuplicateID{u"text.body.top2.json"_s, LayoutID::bodyTop()}}));
    EXPECT_EQ(
            loaded.errors[5],
            (LoadError{LoadError::Invalid{
                    u"text.title.left.json"_s,
                    {{Issue::EmptyName{}}, {Issue::OutsideSafeArea{u"body"_s}}}}}));

    const test::LayoutsLogCapture log;
    const QList<LayoutDefinition> catalogue = BuiltInLayouts::buildCatalogue(bundle);
    // Catalogue order: text, scripture, song, media.
    EXPECT_EQ(
            idsOf(catalogue),
            (QList<LayoutID>{LayoutID::bodyTop(), LayoutID::lyricsOnly(), LayoutID::fullScreen()}));
    const QStringList lines = log.captured();
    // Six faults, then the 18 layouts less the 3 that loaded.
    ASSERT_EQ(lines.size(), 6 + 15);
    EXPECT_EQ(
            lines[2],
            u"critical: Skipping a built-in layout: undecodable(file: \"c.json\", reason: \"Permission denied\")"_s);
    EXPECT_EQ(
            lines[3],
            u"critical: Skipping a built-in layout: misnamed(file: \"text.body.a.json\", \"text.body.top\")"_s);
    EXPECT_EQ(
            lines[4],
            u"critical: Skipping a built-in layout: duplicateID(file: \"text.body.top2.json\", \"text.body.top\")"_s);
    EXPECT_EQ(
            lines[5],
            u"critical: Skipping a built-in layout: invalid(file: \"text.title.left.json\", "
            u"issues: [emptyName, outsideSafeArea(\"body\")])"_s);
    // The capitalised extension was passed over, so its layout is missing.
    EXPECT_TRUE(lines.contains(u"critical: The built-in layout text.body.centered is missing"_s));
    // Index 6 is the first line after the six faults, so it names the first missing layout in
    // catalogue order.
    EXPECT_EQ(lines[6], u"critical: The built-in layout text.title.centered is missing"_s);

    // One bad file is enough to make load fail, whatever else is sound, and the result is the
    // first error in file order.
    EXPECT_EQ(BuiltInLayouts::load(bundle), std::unexpected(loaded.errors[0]));
}

TEST(BuiltInLayouts, ReadsFilesInCodePointOrderOfTheirNames)
{
    // U+FF21 sorts before U+1F600 by code point but after it by UTF-16 unit.
    LayoutDefinition wide = validDefinition(LayoutID::bodyTop());
    // In UTF-16, U+1F600 starts with the unit D83D, which is below FF21, so comparing unit by unit
    // would swap the two names.
    test::FakeLayoutBundle bundle;
    bundle.add(u"text.body.top.\U0001F600.json"_s, fileOf(wide));
    bundle.add(u"text.body.top.\uFF21.json"_s, fileOf(wide));
    const auto loaded = BuiltInLayouts::loadLayouts(bundle);
    // Neither file name matches its identifier, so both files fail and the order of the errors
    // reveals the order of reading.
    ASSERT_EQ(loaded.errors.size(), 2);
    EXPECT_EQ(
            loaded.errors[0],
            (LoadError{LoadError::Misnamed{u"text.body.top.\uFF21.json"_s, LayoutID::bodyTop()}}));
    EXPECT_EQ(
            loaded.errors[1],
            (LoadError{LoadError::Misnamed{u"text.body.top.\U0001F600.json"_s, LayoutID::bodyTop()}}));
}

TEST(BuiltInLayouts, LoadGivesTheDefinitionsInFileOrderWhenAllAreSound)
{
    test::FakeLayoutBundle bundle;
    bundle.add(u"text.title.left.json"_s, fileOf(validDefinition(LayoutID::titleLeft())));
    // Added second but read first, since media sorts before text.
    bundle.add(u"media.framed.json"_s, fileOf(validDefinition(LayoutID::framed(), SlideKind::Media)));
    // A name made of nothing but the dot and json counts as having no extension. If the file were
    // read, its contents would make load fail.
    bundle.add(u".json"_s, "hidden, without an extension");
    const test::LayoutsLogCapture log;
    auto loaded = BuiltInLayouts::load(bundle);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(idsOf(*loaded), (QList<LayoutID>{LayoutID::framed(), LayoutID::titleLeft()}));
    EXPECT_TRUE(log.captured().isEmpty());
}

TEST(BuiltInLayouts, DescribesAndComparesLoadErrors)
{
    const LoadError undecodable{LoadError::Undecodable{u"a.json"_s, u"bad"_s}};
    EXPECT_EQ(BuiltInLayouts::describe(undecodable), u"undecodable(file: \"a.json\", reason: \"bad\")"_s);
    const LoadError invalidOne{LoadError::Invalid{u"a.json"_s, {{Issue::NoSlots{}}}}};
    const LoadError invalidTwo{
            LoadError::Invalid{u"a.json"_s, {{Issue::NoSlots{}}, {Issue::NoRequiredSlot{}}}}};
    // The two differ only in the length of the issue list, so both equality and hash have to take
    // the list into account.
    EXPECT_NE(invalidOne, invalidTwo);
    EXPECT_NE(qHash(invalidOne), qHash(invalidTwo));
    EXPECT_EQ(
            qHash(invalidTwo),
            qHash(LoadError{
                    LoadError::Invalid{u"a.json"_s, {{Issue::NoSlots{}}, {Issue::NoRequiredSlot{}}}}}));
}

// The shipped layouts, read from the model's resources.

TEST(BuiltInLayouts, TheModelsResourcesHoldEveryLayout)
{
    // No value stands for a folder that is not there, as opposed to an empty list.
    const std::optional<QStringList> entries = LayoutBundle::model().entries();
    ASSERT_TRUE(entries.has_value()) << "the layout resources were not initialised";
    EXPECT_EQ(entries->size(), 18);
    EXPECT_FALSE(LayoutBundle::model().read(u"no.such.layout.json"_s).has_value());

    auto loaded = BuiltInLayouts::load();
    ASSERT_TRUE(loaded.has_value()) << BuiltInLayouts::describe(loaded.error()).toStdString();
    EXPECT_EQ(loaded->size(), 18);
}

TEST(BuiltInLayouts, TheCatalogueHoldsEveryLayoutInItsOrder)
{
    const QList<LayoutDefinition>& all = BuiltInLayouts::all();
    EXPECT_EQ(idsOf(all), catalogueIDs());
    // Compares addresses: both calls hand out the same list, not a copy made for each caller.
    EXPECT_EQ(&all, &BuiltInLayouts::all());
    for (const SlideKind kind : allSlideKinds()) {
        SCOPED_TRACE(rawText(kind).toStdString());
        const QList<LayoutDefinition> ofKind = BuiltInLayouts::definitions(kind);
        EXPECT_EQ(idsOf(ofKind), LayoutID::builtIn(kind));
        for (const LayoutDefinition& definition : ofKind) {
            EXPECT_EQ(definition.kind, kind);
        }
    }
    // Blank slides have no built-in layouts; asking for them gives an empty list, not an error.
    EXPECT_TRUE(BuiltInLayouts::definitions(SlideKind::Blank).isEmpty());
    EXPECT_EQ(BuiltInLayouts::definition(LayoutID::bodyTop())->id, LayoutID::bodyTop());
    EXPECT_EQ(BuiltInLayouts::definition(LayoutID(u"text.body.nowhere"_s)), std::nullopt);
}

TEST(BuiltInLayouts, EveryShippedLayoutIsSoundAndReadsFromTheBackOfTheRoom)
{
    for (const LayoutDefinition& definition : BuiltInLayouts::all()) {
        SCOPED_TRACE(definition.id.rawValue.toStdString());
        EXPECT_EQ(definition.validationIssues(), QList<Issue>());
        EXPECT_FALSE(definition.menuTitle().trimmed().isEmpty());
        bool requiresText = false;
        for (const SlotPlacement& placement : definition.slots) {
            SCOPED_TRACE(ContentSlotLayout::layoutKey(placement.slot).toStdString());
            // Media slots have no text placement and may run up to the edges, so the checks on
            // legibility pass them by.
            if (!placement.text) {
                continue;
            }
            requiresText = requiresText || placement.isRequired;
            // Every text slot stays clear of the edges, not only the required ones.
            EXPECT_TRUE(LayoutDefinition::safeArea().contains(placement.frame));
            EXPECT_GE(placement.text->fontSize, 36);
            // The frame has to hold at least one full line: 64 points at a line height of 1.2 need
            // 76.8.
            EXPECT_GE(placement.frame.height, placement.text->fontSize * placement.text->lineHeight);
        }
        // Works in both directions: a media layout must not require text, and a layout of another
        // kind must require at least one text slot.
        EXPECT_EQ(requiresText, definition.kind != SlideKind::Media);
    }
}

} // namespace
} // namespace qm
