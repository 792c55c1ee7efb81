/*
 * Checks how a slide's layout choice is written to JSON, read back, refused when malformed,
 * compared and hashed. The JSON is an object with a single key naming the alternative, whose value
 * is an object holding the layout id, if there is one. The first table pins the exact bytes in
 * both directions, the second covers input that reads but would not be written that way, and the
 * third lists errors by kind, coding path and message.
 */
#include "model/presentation/SlideLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// Bytes are compared, not parsed objects, so the compact form itself is fixed. A custom layout
// without a base writes no "basedOn" key at all, and an id outside the catalogue is kept as it is
// instead of being refused or replaced.
TEST(SlideLayout, RoundTripsEveryAlternative)
{
    const struct
    {
        const char* name;
        SlideLayout layout;
        const char* json;
    } cases[] = {
            {"theme default", SlideLayout::themeDefault(), R"({"themeDefault":{}})"},
            {"named", SlideLayout::named(LayoutID::bodyTop()), R"({"named":{"_0":"text.body.top"}})"},
            {"custom with base",
             SlideLayout::custom(LayoutID::lyricsOnly()),
             R"({"custom":{"basedOn":"song.lyricsOnly"}})"},
            {"custom without base", SlideLayout::custom(), R"({"custom":{}})"},
            {"layout no catalogue knows",
             SlideLayout::named(LayoutID(u"church.special"_s)),
             R"({"named":{"_0":"church.special"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto written = encodeJson(c.layout, JsonFormat::Compact);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, QByteArray(c.json));
        auto read = decodeJson<SlideLayout>(*written);
        ASSERT_TRUE(read.has_value()) << describe(read.error()).toStdString();
        EXPECT_EQ(*read, c.layout);
    }
}

// Only keys that name an alternative are counted, so "notes" beside "named" still leaves one and
// the read succeeds. A null "basedOn" means the same as a missing one.
TEST(SlideLayout, ReadingIgnoresKeysThatNameNoAlternative)
{
    const struct
    {
        const char* name;
        const char* json;
        SlideLayout expected;
    } cases[] = {
            {"members inside theme default", R"({"themeDefault":{"x":1}})", SlideLayout::themeDefault()},
            {"extra key beside named",
             R"({"named":{"_0":"text.body.top"},"notes":1})",
             SlideLayout::named(LayoutID::bodyTop())},
            {"null base", R"({"custom":{"basedOn":null}})", SlideLayout::custom()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<SlideLayout>(QByteArray(c.json));
        ASSERT_TRUE(read.has_value()) << describe(read.error()).toStdString();
        EXPECT_EQ(*read, c.expected);
    }
}

TEST(SlideLayout, RefusesMalformedObjects)
{
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        QStringList path;
        // Rows that leave this out get a null pointer, and the loop then skips the message check
        // for them.
        const char* description = nullptr;
    } cases[] = {
            {"no alternative", "{}", Kind::TypeMismatch, {}, "Invalid number of keys found, expected one."},
            {"two alternatives",
             R"({"named":{"_0":"text.body.top"},"themeDefault":{}})",
             Kind::TypeMismatch,
             {},
             "Invalid number of keys found, expected one."},
            {"only unknown keys",
             R"({"automatic":{}})",
             Kind::TypeMismatch,
             {},
             "Invalid number of keys found, expected one."},
            {"named without payload",
             R"({"named":{}})",
             Kind::KeyNotFound,
             {u"named"_s, u"_0"_s},
             "No value associated with key \"_0\"."},
            {"named payload not a string",
             R"({"named":{"_0":3}})",
             Kind::TypeMismatch,
             {u"named"_s, u"_0"_s}},
            {"alternative value not an object",
             R"({"custom":"song.lyricsOnly"})",
             Kind::TypeMismatch,
             {u"custom"_s}},
            {"base not a string",
             R"({"custom":{"basedOn":true}})",
             Kind::TypeMismatch,
             {u"custom"_s, u"basedOn"_s}},
            {"not an object", R"(["themeDefault"])", Kind::TypeMismatch, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<SlideLayout>(QByteArray(c.json));
        // The checks below read error(), which is there only when decoding failed, so a value has
        // to end the test here.
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << describe(read.error()).toStdString();
        // An empty path means the top-level value itself is at fault. For a missing payload the
        // path includes the absent key, as in named/_0.
        EXPECT_EQ(read.error().codingPath, c.path) << read.error().codingPath.join(u'/').toStdString();
        if (c.description) {
            EXPECT_EQ(read.error().description, QString::fromUtf8(c.description));
        }
    }
}

TEST(SlideLayout, AlternativesAndBasesAreDistinct)
{
    // The first two share one layout id and differ only in the alternative, so comparing ids alone
    // would wrongly make them equal.
    const SlideLayout named = SlideLayout::named(LayoutID::titleCentered());
    const SlideLayout basedOnSame = SlideLayout::custom(LayoutID::titleCentered());
    const SlideLayout basedOnOther = SlideLayout::custom(LayoutID::titleLeft());
    const SlideLayout noBase = SlideLayout::custom();
    EXPECT_NE(named, basedOnSame);
    EXPECT_NE(noBase, basedOnSame);
    EXPECT_NE(basedOnOther, basedOnSame);
    EXPECT_NE(qHash(named), qHash(basedOnSame));
    EXPECT_NE(qHash(noBase), qHash(SlideLayout::themeDefault()));
    // Equal layouts must hash alike even when built separately, or lookups in a hash container
    // would miss them.
    EXPECT_EQ(qHash(basedOnSame), qHash(SlideLayout::custom(LayoutID::titleCentered())));

    // isCustom() depends on the alternative alone, with or without a base.
    EXPECT_TRUE(noBase.isCustom());
    EXPECT_TRUE(basedOnSame.isCustom());
    EXPECT_FALSE(named.isCustom());
    EXPECT_FALSE(SlideLayout::themeDefault().isCustom());
}

} // namespace
} // namespace qm
