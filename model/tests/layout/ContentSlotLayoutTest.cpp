/*
 * Checks the mapping between content slots, the keys that layout files use for them and the names
 * of their layers. The first table runs from slot to key and back, and also covers which slide
 * kinds take a slot and whether it holds text. The second feeds unusual keys to the reader, and
 * the last test takes media indexes to the limits of 64 bits.
 */
#include "model/layout/ContentSlotLayout.h"

#include "model/tests/layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// The layer number for this index is one higher and no longer fits in a qint64.
constexpr qint64 kMaxIndex = std::numeric_limits<qint64>::max();

TEST(ContentSlotLayout, NamesEverySlotAndReadsItsKeyBack)
{
    const struct
    {
        const char* name;
        ContentSlot slot;
        QString key;
        QString layerName;
        // Slide kinds whose layouts may use the slot; media slots serve two of them.
        QSet<SlideKind> kinds;
        bool isText;
    } cases[] = {
            {"heading", ContentSlot::heading(), u"heading"_s, u"Heading"_s, {SlideKind::Text}, true},
            {"body", ContentSlot::body(), u"body"_s, u"Body"_s, {SlideKind::Text}, true},
            {"footer", ContentSlot::footer(), u"footer"_s, u"Footer"_s, {SlideKind::Text}, true},
            {"reference",
             ContentSlot::reference(),
             u"reference"_s,
             u"Reference"_s,
             {SlideKind::Scripture},
             true},
            {"verse text",
             ContentSlot::verseText(),
             u"verseText"_s,
             u"Verse"_s,
             {SlideKind::Scripture},
             true},
            {"section label",
             ContentSlot::sectionLabel(),
             u"sectionLabel"_s,
             u"Section label"_s,
             {SlideKind::Song},
             true},
            {"lyrics", ContentSlot::lyrics(), u"lyrics"_s, u"Lyrics"_s, {SlideKind::Song}, true},
            {"first media",
             ContentSlot::media(0),
             u"media0"_s,
             u"Media"_s,
             {SlideKind::Text, SlideKind::Media},
             false},
            {"second media",
             ContentSlot::media(1),
             u"media1"_s,
             u"Media 2"_s,
             {SlideKind::Text, SlideKind::Media},
             false},
            {"largest index",
             ContentSlot::media(kMaxIndex),
             u"media9223372036854775807"_s,
             u"Media 9223372036854775808"_s,
             {SlideKind::Text, SlideKind::Media},
             false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContentSlotLayout::layoutKey(c.slot), c.key);
        EXPECT_EQ(ContentSlotLayout::layerName(c.slot), c.layerName);
        EXPECT_EQ(ContentSlotLayout::kinds(c.slot), c.kinds);
        EXPECT_EQ(ContentSlotLayout::isText(c.slot), c.isText);
        // Reads back the key compared above, so writing and reading have to agree for each slot.
        EXPECT_EQ(ContentSlotLayout::fromLayoutKey(c.key), c.slot);
    }
}

TEST(ContentSlotLayout, ReadsOnlyExactKeysAndDecimalMediaIndexes)
{
    // Apart from the fixed names, a key is a lower-case media followed by ASCII digits with an
    // optional sign. The number has to lie between 0 and the largest qint64: media-0 passes as 0,
    // while 9223372036854775808 is one too high and gives nothing.
    const struct
    {
        const char* name;
        QString key;
        std::optional<ContentSlot> slot;
    } cases[] = {
            {"fixed key in other case", u"Heading"_s, std::nullopt},
            {"empty", QString(), std::nullopt},
            {"media alone", u"media"_s, std::nullopt},
            {"negative index", u"media-1"_s, std::nullopt},
            {"space before digits", u"media 1"_s, std::nullopt},
            {"trailing space", u"media1 "_s, std::nullopt},
            {"digits then a letter", u"media1a"_s, std::nullopt},
            {"sign alone", u"media+"_s, std::nullopt},
            {"non-ASCII digit", u"media\u0663"_s, std::nullopt},
            {"capital prefix", u"Media1"_s, std::nullopt},
            {"leading zero", u"media01"_s, ContentSlot::media(1)},
            {"plus sign", u"media+2"_s, ContentSlot::media(2)},
            {"minus zero", u"media-0"_s, ContentSlot::media(0)},
            {"largest index", u"media9223372036854775807"_s, ContentSlot::media(kMaxIndex)},
            {"beyond 64 bits", u"media9223372036854775808"_s, std::nullopt},
            {"far beyond 64 bits", u"media99999999999999999999999"_s, std::nullopt},
            {"smallest 64-bit integer", u"media-9223372036854775808"_s, std::nullopt},
    };
    // Several spellings can lead to one slot, as media01 and media1 both give index 1. Duplicates
    // therefore have to be sought by slot, not by the text in a file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContentSlotLayout::fromLayoutKey(c.key), c.slot);
    }
}

TEST(ContentSlotLayout, NamesMediaLayersOfAnyIndexWithoutOverflow)
{
    // Indexes below 0 only come from documents built by hand; they still get a name.
    EXPECT_EQ(ContentSlotLayout::layerName(ContentSlot::media(-1)), u"Media 0"_s);
    // The number shown is the index plus one, so the smallest qint64, -9223372036854775808,
    // becomes -9223372036854775807.
    EXPECT_EQ(
            ContentSlotLayout::layerName(ContentSlot::media(std::numeric_limits<qint64>::min())),
            u"Media -9223372036854775807"_s);
    // Writing takes a negative index although fromLayoutKey refuses such keys, so this slot does
    // not survive a round trip.
    EXPECT_EQ(ContentSlotLayout::layoutKey(ContentSlot::media(-3)), u"media-3"_s);
}

} // namespace
} // namespace qm
