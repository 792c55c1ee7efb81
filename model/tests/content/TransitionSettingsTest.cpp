/*
 * Checks that a slide transition, made of a kind and a duration, keeps both parts when written to
 * JSON, read back, compared and hashed. Reading is strict about the two keys and their types,
 * while the size or sign of the duration is not restricted. Writing can fail as well, which the
 * last test shows with an infinite duration.
 */
#include "model/content/TransitionSettings.h"

#include "model/tests/content/JsonTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// A cut still writes its duration of 0, because the reader requires both keys for either kind.
TEST(TransitionSettings, CutRoundTripsAsKindAndZeroDuration)
{
    EXPECT_EQ(test::compactJson(TransitionSettings::cut()), R"({"duration":0,"kind":"cut"})");
    auto read = decodeJson<TransitionSettings>(R"({"kind":"cut","duration":0})");
    ASSERT_TRUE(read.has_value()) << test::text(read.error());
    EXPECT_EQ(*read, TransitionSettings::cut());

    const TransitionSettings fade = TransitionSettings::crossfade(0.75);
    EXPECT_EQ(test::compactJson(fade), R"({"duration":0.75,"kind":"crossfade"})");
    EXPECT_EQ(test::roundTrip(fade), fade);
    // Any duration is kept, negative included.
    EXPECT_EQ(test::roundTrip(TransitionSettings::crossfade(-3)), TransitionSettings::crossfade(-3));
}

TEST(TransitionSettings, EqualityAndHashingTakeKindAndDuration)
{
    const TransitionSettings built{TransitionSettings::Kind::Crossfade, 0.5};
    EXPECT_EQ(TransitionSettings::crossfade(0.5), built);
    EXPECT_EQ(qHash(TransitionSettings::crossfade(0.5)), qHash(built));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Two cuts with different durations are unequal, so the duration counts even for a
    // cut.
    EXPECT_NE(
            (TransitionSettings{TransitionSettings::Kind::Cut, 0}),
            (TransitionSettings{TransitionSettings::Kind::Cut, 1}));
    EXPECT_NE(TransitionSettings::cut(), (TransitionSettings{TransitionSettings::Kind::Crossfade, 0}));
}

// Pins the order of the kinds as well as their texts. Matching is case-sensitive, so "Cut" gives
// no kind.
TEST(TransitionSettings, KindsAndRawTexts)
{
    EXPECT_EQ(
            TransitionSettings::allKinds(),
            (QList<TransitionSettings::Kind>{
                    TransitionSettings::Kind::Cut,
                    TransitionSettings::Kind::Crossfade}));
    EXPECT_EQ(rawText(TransitionSettings::Kind::Crossfade), u"crossfade");
    EXPECT_EQ(enumFromRawText<TransitionSettings::Kind>(u"cut"), TransitionSettings::Kind::Cut);
    EXPECT_EQ(enumFromRawText<TransitionSettings::Kind>(u"Cut"), std::nullopt);
}

// Separates the ways a field can be wrong: absent gives KeyNotFound, null gives ValueNotFound,
// another JSON type gives TypeMismatch, and an unknown kind text gives DataCorrupted. A fault in
// the outermost value itself has an empty path.
TEST(TransitionSettings, RefusesIncompleteOrWrongObjects)
{
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        QStringList path;
    } cases[] = {
            {"only kind", R"({"kind":"cut"})", Kind::KeyNotFound, {u"duration"_s}},
            {"only duration", R"({"duration":1})", Kind::KeyNotFound, {u"kind"_s}},
            {"unknown kind", R"({"kind":"fade","duration":1})", Kind::DataCorrupted, {u"kind"_s}},
            {"duration as text", R"({"kind":"cut","duration":"1"})", Kind::TypeMismatch, {u"duration"_s}},
            {"null duration", R"({"kind":"cut","duration":null})", Kind::ValueNotFound, {u"duration"_s}},
            {"not an object", R"([])", Kind::TypeMismatch, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<TransitionSettings>(c.json);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << test::text(read.error());
        EXPECT_EQ(read.error().codingPath, c.path) << test::text(read.error());
    }
}

// JSON has no notation for infinity, so writing must return an error that points at the field
// instead of producing a file that cannot be read.
TEST(TransitionSettings, NonFiniteDurationFailsToWrite)
{
    auto written = encodeJson(TransitionSettings::crossfade(std::numeric_limits<double>::infinity()));
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().codingPath, QStringList{u"duration"_s});
}

} // namespace
} // namespace qm
