/*
 * Pins the JSON form of a content slot: an object with one case key whose value is an object,
 * empty except for media, which carries an index. One shared array of slots feeds both the
 * round-trip test and the heading-font test. A separate table of malformed texts fixes the error
 * kind and coding path each must give.
 */
#include "model/content/ContentSlot.h"

#include "model/tests/content/JsonTestHelpers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// The round-trip test pairs this array with its expected texts by position and loops to this
// array's size, so a slot added or moved here needs the same change there.
const ContentSlot kEverySlot[] = {
        ContentSlot::heading(),
        ContentSlot::body(),
        ContentSlot::footer(),
        ContentSlot::reference(),
        ContentSlot::verseText(),
        ContentSlot::sectionLabel(),
        ContentSlot::lyrics(),
        ContentSlot::media(0),
};

TEST(ContentSlot, EverySlotRoundTripsUnderItsCaseName)
{
    const char* const written[] = {
            R"({"heading":{}})",
            R"({"body":{}})",
            R"({"footer":{}})",
            R"({"reference":{}})",
            R"({"verseText":{}})",
            R"({"sectionLabel":{}})",
            R"({"lyrics":{}})",
            R"({"media":{"index":0}})",
    };
    // Catches two cases that compare equal by mistake: the set would then hold fewer entries than
    // the array.
    QSet<ContentSlot> distinct;
    for (std::size_t i = 0; i < std::size(kEverySlot); ++i) {
        SCOPED_TRACE(written[i]);
        EXPECT_EQ(test::compactJson(kEverySlot[i]), written[i]);
        EXPECT_EQ(test::roundTrip(kEverySlot[i]), kEverySlot[i]);
        distinct.insert(kEverySlot[i]);
    }
    EXPECT_EQ(distinct.size(), qsizetype(std::size(kEverySlot)));

    // The largest 64-bit index would change if it passed through a double, which rounds
    // 9223372036854775807 up to 9223372036854775808.
    const ContentSlot far = ContentSlot::media(std::numeric_limits<qint64>::max());
    EXPECT_EQ(test::roundTrip(far), far);
    EXPECT_EQ(far.mediaIndex(), std::numeric_limits<qint64>::max());
    EXPECT_NE(ContentSlot::media(1), ContentSlot::media(2));
    // No index is distinct from index 0, which is a valid media slot.
    EXPECT_EQ(ContentSlot::heading().mediaIndex(), std::nullopt);
    EXPECT_EQ(ContentSlot::verseText().caseName(), u"verseText");
}

TEST(ContentSlot, OnlyHeadingAndSectionLabelUseTheHeadingFont)
{
    for (const ContentSlot& slot : kEverySlot) {
        SCOPED_TRACE(slot.caseName().toStdString());
        EXPECT_EQ(
                slot.usesHeadingFont(),
                slot == ContentSlot::heading() || slot == ContentSlot::sectionLabel());
    }
}

TEST(ContentSlot, ReadingNeedsExactlyOneCaseKey)
{
    // Unknown keys are ignored both beside the case key and inside its payload, so "lyrics" is
    // still the one case found.
    auto extra = decodeJson<ContentSlot>(R"({"lyrics":{"ignored":1},"note":{}})");
    ASSERT_TRUE(extra.has_value()) << test::text(extra.error());
    EXPECT_EQ(*extra, ContentSlot::lyrics());

    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        QStringList path;
    } cases[] = {
            {"empty object", "{}", Kind::TypeMismatch, {}},
            {"two cases", R"({"heading":{},"body":{}})", Kind::TypeMismatch, {}},
            {"unknown case only", R"({"title":{}})", Kind::TypeMismatch, {}},
            {"case names are exact", R"({"Heading":{}})", Kind::TypeMismatch, {}},
            {"media without index", R"({"media":{}})", Kind::KeyNotFound, {u"media"_s, u"index"_s}},
            {"media index as text",
             R"({"media":{"index":"2"}})",
             Kind::TypeMismatch,
             {u"media"_s, u"index"_s}},
            {"payload not an object", R"({"body":true})", Kind::TypeMismatch, {u"body"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<ContentSlot>(c.json);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << test::text(read.error());
        EXPECT_EQ(read.error().codingPath, c.path) << test::text(read.error());
        // An empty path marks the rows that fail on the count of known case keys, whether none or
        // two.
        if (c.path.isEmpty()) {
            EXPECT_EQ(read.error().description, u"Invalid number of keys found, expected one.");
        }
    }
}

} // namespace
} // namespace qm
