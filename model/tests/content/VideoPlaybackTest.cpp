/*
 * Checks the playback settings of a video: how it starts and ends, whether it loops and plays
 * sound, and its speed. Speed gets the most attention, because the constructor, the setter and the
 * JSON reader each have to bring it into the same range. The remaining tests cover the written
 * form, equality, the texts of the enumerations and the errors for faulty JSON. A helper supplies
 * otherwise fixed JSON into which a test puts its own speed.
 */
#include "model/content/VideoPlayback.h"

#include "model/tests/content/JsonTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using Start = VideoPlayback::Start;
using End = VideoPlayback::End;

// Inserts speed as raw JSON without quotes, so the caller passes a number as it would stand in a
// file. The other four values are fixed, and the round-trip test below expects exactly these.
QByteArray playbackJson(const QByteArray& speed)
{
    return R"({"whenLive":"waitForPlay","loops":false,"playsSound":true,"whenEnded":"advance","speed":)"
           + speed + "}";
}

// Finite speeds are limited to 0.5 through 2.0, so 0.25 becomes 0.5 and 3.0 becomes 2.0, with both
// bounds kept as they are. NaN and the infinities become 1.0 instead of the nearest bound. The
// three ways in must agree, or a speed could change merely by saving and loading.
TEST(VideoPlayback, SpeedIsClampedByConstructorSetterAndReader)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        double given;
        double kept;
        const char* json; // the number as a file holds it, when it can
    } cases[] = {
            {"below", 0.25, 0.5, "0.25"},
            {"lower bound", 0.5, 0.5, "0.5"},
            {"inside", 1.5, 1.5, "1.5"},
            {"upper bound", 2.0, 2.0, "2"},
            {"above", 3.0, 2.0, "3"},
            {"negative", -1, 0.5, "-1"},
            {"huge", 1e308, 2.0, "1e308"},
            {"not a number", nan, 1.0, nullptr},
            {"infinite", inf, 1.0, nullptr},
            {"negative infinite", -inf, 1.0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VideoPlayback built(Start::Autoplay, true, false, End::HoldLastFrame, c.given);
        EXPECT_EQ(built.speed(), c.kept);

        // Goes through the setter on an existing value, separately from the constructor checked
        // above.
        VideoPlayback written = VideoPlayback::background();
        written.setSpeed(c.given);
        EXPECT_EQ(written.speed(), c.kept);
        // Whatever came in, the value can be saved.
        EXPECT_TRUE(encodeJson(written).has_value());

        // NaN and the infinities cannot be written as JSON numbers, so their rows hold nullptr and
        // skip the reader.
        if (c.json) {
            auto read = decodeJson<VideoPlayback>(playbackJson(c.json));
            ASSERT_TRUE(read.has_value()) << test::text(read.error());
            EXPECT_EQ(read->speed(), c.kept);
        }
    }
}

// Pins the defaults of background playback: it starts by itself, loops, is silent, runs at speed 1
// and holds its last frame.
TEST(VideoPlayback, BackgroundPlaybackAndRoundTrip)
{
    EXPECT_EQ(
            test::compactJson(VideoPlayback::background()),
            R"({"loops":true,"playsSound":false,"speed":1,"whenEnded":"holdLastFrame","whenLive":"autoplay"})");

    auto read = decodeJson<VideoPlayback>(playbackJson("1.25"));
    ASSERT_TRUE(read.has_value()) << test::text(read.error());
    EXPECT_EQ(*read, VideoPlayback(Start::WaitForPlay, false, true, End::Advance, 1.25));
    EXPECT_EQ(test::roundTrip(*read), *read);
    EXPECT_EQ(qHash(*read), qHash(VideoPlayback(Start::WaitForPlay, false, true, End::Advance, 1.25)));
    // Each of these two values differs from the one read in a single field, first the speed and
    // then the end action, so equality has to look at both.
    EXPECT_NE(*read, VideoPlayback(Start::WaitForPlay, false, true, End::Advance, 1.5));
    EXPECT_NE(*read, VideoPlayback(Start::WaitForPlay, false, true, End::ShowBackground, 1.25));
}

// The lists are compared in order, so reordering them fails here. Raw texts must match in case,
// which is why "waitforplay" gives no value.
TEST(VideoPlayback, EnumerationsAndTheirRawTexts)
{
    EXPECT_EQ(VideoPlayback::allStarts(), (QList{Start::Autoplay, Start::WaitForPlay}));
    EXPECT_EQ(VideoPlayback::allEnds(), (QList{End::HoldLastFrame, End::ShowBackground, End::Advance}));
    EXPECT_EQ(rawText(Start::WaitForPlay), u"waitForPlay");
    EXPECT_EQ(rawText(End::ShowBackground), u"showBackground");
    EXPECT_EQ(enumFromRawText<End>(u"advance"), End::Advance);
    EXPECT_EQ(enumFromRawText<Start>(u"waitforplay"), std::nullopt);
}

// A missing field is an error and is not filled in from the background defaults. Types are not
// converted either: the number 1 is no substitute for true in "loops". Null is reported as
// ValueNotFound, apart from a key that is absent.
TEST(VideoPlayback, RefusesMissingFieldsWithoutDefaults)
{
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        QStringList path;
    } cases[] = {
            {"no speed",
             R"({"whenLive":"autoplay","loops":true,"playsSound":false,"whenEnded":"advance"})",
             Kind::KeyNotFound,
             {u"speed"_s}},
            {"no loops",
             R"({"whenLive":"autoplay","playsSound":false,"whenEnded":"advance","speed":1})",
             Kind::KeyNotFound,
             {u"loops"_s}},
            {"unknown start",
             R"({"whenLive":"later","loops":true,"playsSound":false,"whenEnded":"advance","speed":1})",
             Kind::DataCorrupted,
             {u"whenLive"_s}},
            {"unknown end",
             R"({"whenLive":"autoplay","loops":true,"playsSound":false,"whenEnded":"stop","speed":1})",
             Kind::DataCorrupted,
             {u"whenEnded"_s}},
            {"loops as number",
             R"({"whenLive":"autoplay","loops":1,"playsSound":false,"whenEnded":"advance","speed":1})",
             Kind::TypeMismatch,
             {u"loops"_s}},
            {"speed null",
             R"({"whenLive":"autoplay","loops":true,"playsSound":false,"whenEnded":"advance","speed":null})",
             Kind::ValueNotFound,
             {u"speed"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<VideoPlayback>(c.json);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << test::text(read.error());
        EXPECT_EQ(read.error().codingPath, c.path) << test::text(read.error());
    }
}

} // namespace
} // namespace qm
