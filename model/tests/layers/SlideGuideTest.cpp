/*
 * Checks how a slide guide travels to and from JSON, how it compares and hashes, and how its axis
 * enum maps to text. Writing and reading share one fixed identifier, so the expected JSON and the
 * decoded guides can be compared exactly. The failure table pairs each faulty input with the error
 * kind and coding path that decoding has to report.
 */
#include "model/layers/SlideGuide.h"

#include "model/tests/content/JsonTestHelpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using Axis = SlideGuide::Axis;

// Written in lower case here, but the JSON form is upper case; reading that form back gives the
// same identifier.
const ModelID<SlideGuide> kGuideID(QUuid(u"6f1c1b9e-3a51-4a47-9a35-4d0f7e1e2b10"_s));

TEST(SlideGuide, RoundTripsAndComparesEveryField)
{
    const SlideGuide guide{kGuideID, Axis::Vertical, 960.5};
    // Members come out sorted by key, so axis stands before id although the guide is built
    // identifier first.
    EXPECT_EQ(
            test::compactJson(guide),
            R"({"axis":"vertical","id":"6F1C1B9E-3A51-4A47-9A35-4D0F7E1E2B10",)"
            R"("position":960.5})");
    EXPECT_EQ(test::roundTrip(guide), guide);
    EXPECT_EQ(qHash(guide), qHash(SlideGuide{kGuideID, Axis::Vertical, 960.5}));

    // One field differs at a time, so an equality that skipped a field would fail here.
    EXPECT_NE((SlideGuide{ModelID<SlideGuide>::generate(), Axis::Vertical, 960.5}), guide);
    EXPECT_NE((SlideGuide{kGuideID, Axis::Horizontal, 960.5}), guide);
    EXPECT_NE((SlideGuide{kGuideID, Axis::Vertical, 960}), guide);

    // Other members are ignored; a negative position is kept.
    auto read = decodeJson<SlideGuide>(
            R"({"id":"6F1C1B9E-3A51-4A47-9A35-4D0F7E1E2B10","axis":"horizontal","position":-4,"colour":"red"})");
    // Stops the test before the value is read out of a result that holds an error.
    ASSERT_TRUE(read.has_value()) << test::text(read.error());
    EXPECT_EQ(*read, (SlideGuide{kGuideID, Axis::Horizontal, -4}));
}

TEST(SlideGuide, AxisCasesAndTheOtherAxis)
{
    EXPECT_EQ(SlideGuide::allAxes(), (QList{Axis::Horizontal, Axis::Vertical}));
    EXPECT_EQ(SlideGuide::other(Axis::Horizontal), Axis::Vertical);
    EXPECT_EQ(SlideGuide::other(Axis::Vertical), Axis::Horizontal);
    EXPECT_EQ(rawText(Axis::Horizontal), u"horizontal");
    EXPECT_EQ(enumFromRawText<Axis>(u"vertical"), Axis::Vertical);
    // Raw text is matched by case, which is why the "capital axis" guide below counts as corrupted
    // data.
    EXPECT_EQ(enumFromRawText<Axis>(u"Horizontal"), std::nullopt);
}

TEST(SlideGuide, RefusesIncompleteOrWrongGuides)
{
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        QStringList path;
    } cases[] = {
            {"no position",
             R"({"id":"6F1C1B9E-3A51-4A47-9A35-4D0F7E1E2B10","axis":"vertical"})",
             Kind::KeyNotFound,
             {u"position"_s}},
            {"no id", R"({"axis":"vertical","position":1})", Kind::KeyNotFound, {u"id"_s}},
            {"capital axis",
             R"({"id":"6F1C1B9E-3A51-4A47-9A35-4D0F7E1E2B10","axis":"Horizontal","position":1})",
             Kind::DataCorrupted,
             {u"axis"_s}},
            {"id not a UUID",
             R"({"id":"guide-1","axis":"vertical","position":1})",
             Kind::DataCorrupted,
             {u"id"_s}},
            {"position as text",
             R"({"id":"6F1C1B9E-3A51-4A47-9A35-4D0F7E1E2B10","axis":"vertical","position":"1"})",
             Kind::TypeMismatch,
             {u"position"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<SlideGuide>(c.json);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << test::text(read.error());
        // The path names the member at fault, even when that member is absent.
        EXPECT_EQ(read.error().codingPath, c.path) << test::text(read.error());
    }
}

} // namespace
} // namespace qm
