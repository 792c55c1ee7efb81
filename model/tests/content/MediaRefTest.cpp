/*
 * Fixes how a media reference is written, read, compared and refused. Most tests start from one
 * fully filled video reference and alter copies of it, while tables of JSON texts cover optional
 * fields and malformed input. The last test covers the media type and fit enumerations, whose raw
 * texts appear in that JSON and are matched exactly.
 */
#include "model/content/MediaRef.h"

#include "model/content/MediaFit.h"
#include "model/tests/content/JsonTestHelpers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// Treated as plain text here: short values such as "abc" are read just as well, so reading demands
// no fixed length.
const QString kHash = u"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"_s;

// Builds a new value on each call with both optional fields set, so tests can compare separately
// built equals and clear or change single fields.
MediaRef fullVideo()
{
    return MediaRef{kHash, u"Sunrise.mov"_s, MediaRef::MediaType::Video, PixelSize{1920, 1080}, 12.5};
}

TEST(MediaRef, OptionalFieldsAreLeftOutWhenAbsentAndReadAsAbsentWhenNull)
{
    const struct
    {
        const char* name;
        const char* json;
    } cases[] = {
            {"missing", R"({"contentHash":"abc","originalFilename":"a.png","mediaType":"image"})"},
            {"null",
             R"({"contentHash":"abc","originalFilename":"a.png","mediaType":"image",)"
             R"("pixelSize":null,"duration":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<MediaRef>(c.json);
        ASSERT_TRUE(read.has_value()) << test::text(read.error());
        EXPECT_EQ(
                *read,
                (MediaRef{u"abc"_s, u"a.png"_s, MediaRef::MediaType::Image, std::nullopt, std::nullopt}));
        // Missing and null become the same absent value, so the row with nulls is written back
        // shorter than it was read: neither "pixelSize" nor "duration" appears.
        EXPECT_EQ(
                test::compactJson(*read),
                R"({"contentHash":"abc","mediaType":"image","originalFilename":"a.png"})");
    }
}

TEST(MediaRef, FullReferenceRoundTrips)
{
    const MediaRef video = fullVideo();
    // The expected text has its keys in alphabetical order, also inside "pixelSize", where height
    // comes before width whatever the order of the members.
    EXPECT_EQ(
            test::compactJson(video),
            "{\"contentHash\":\"" + kHash.toUtf8()
                    + R"(","duration":12.5,"mediaType":"video","originalFilename":"Sunrise.mov",)"
                      R"("pixelSize":{"height":1080,"width":1920}})");
    EXPECT_EQ(test::roundTrip(video), video);

    // Pixel sizes are 64-bit: the extremes survive.
    MediaRef huge = video;
    // The smallest value is negative, so this also shows that a size is stored without a check on
    // its sign.
    huge.pixelSize = PixelSize{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    EXPECT_EQ(test::roundTrip(huge), huge);
}

TEST(MediaRef, EveryFieldTakesPartInEquality)
{
    // Each variant below differs from the base in a single field other than the hash. Equality
    // that looked at the content hash alone would therefore fail here.
    const MediaRef base = fullVideo();
    MediaRef renamed = base;
    renamed.originalFilename = u"Copy of Sunrise.mov"_s;
    MediaRef resized = base;
    resized.pixelSize = PixelSize{1280, 720};
    MediaRef unsized = base;
    unsized.pixelSize.reset();
    MediaRef shorter = base;
    shorter.duration = 12;
    MediaRef picture = base;
    picture.mediaType = MediaRef::MediaType::Image;
    for (const MediaRef& other : {renamed, resized, unsized, shorter, picture}) {
        EXPECT_NE(other, base);
        EXPECT_EQ(other.contentHash, base.contentHash);
    }
    // Seven values go in and six stay: the base and its five variants differ, while the fresh
    // fullVideo() equals the base and is dropped.
    const QSet<MediaRef> set{base, renamed, resized, unsized, shorter, picture, fullVideo()};
    EXPECT_EQ(set.size(), 6);
    EXPECT_EQ(qHash(fullVideo()), qHash(base));
}

TEST(MediaRef, RefusesMalformedObjects)
{
    // The kind tells three failures apart. A missing key gives KeyNotFound, and a value of the
    // wrong JSON type, such as the hash 5, gives TypeMismatch. A value of the right type that
    // cannot be used gives DataCorrupted: the text "audio", the width 3.5, or the width
    // 9223372036854775808, which is one more than a signed 64-bit integer can hold.
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        QStringList path;
    } cases[] = {
            {"no hash",
             R"({"originalFilename":"a","mediaType":"image"})",
             Kind::KeyNotFound,
             {u"contentHash"_s}},
            {"no file name",
             R"({"contentHash":"a","mediaType":"image"})",
             Kind::KeyNotFound,
             {u"originalFilename"_s}},
            {"no media type",
             R"({"contentHash":"a","originalFilename":"a"})",
             Kind::KeyNotFound,
             {u"mediaType"_s}},
            {"unknown media type",
             R"({"contentHash":"a","originalFilename":"a","mediaType":"audio"})",
             Kind::DataCorrupted,
             {u"mediaType"_s}},
            {"media type case",
             R"({"contentHash":"a","originalFilename":"a","mediaType":"Image"})",
             Kind::DataCorrupted,
             {u"mediaType"_s}},
            {"hash as number",
             R"({"contentHash":5,"originalFilename":"a","mediaType":"image"})",
             Kind::TypeMismatch,
             {u"contentHash"_s}},
            {"duration as text",
             R"({"contentHash":"a","originalFilename":"a","mediaType":"video","duration":"2"})",
             Kind::TypeMismatch,
             {u"duration"_s}},
            {"pixel size without height",
             R"({"contentHash":"a","originalFilename":"a","mediaType":"image","pixelSize":{"width":3}})",
             Kind::KeyNotFound,
             {u"pixelSize"_s, u"height"_s}},
            {"fractional width",
             R"({"contentHash":"a","originalFilename":"a","mediaType":"image","pixelSize":{"width":3.5,"height":1}})",
             Kind::DataCorrupted,
             {u"pixelSize"_s, u"width"_s}},
            {"width beyond 64 bits",
             R"({"contentHash":"a","originalFilename":"a","mediaType":"image",)"
             R"("pixelSize":{"width":9223372036854775808,"height":1}})",
             Kind::DataCorrupted,
             {u"pixelSize"_s, u"width"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<MediaRef>(c.json);
        // Stops the test before error() is called on a successful read, which has no error to
        // give.
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << test::text(read.error());
        EXPECT_EQ(read.error().codingPath, c.path) << test::text(read.error());
    }
}

TEST(MediaRef, NonFiniteDurationFailsToWrite)
{
    MediaRef video = fullVideo();
    // JSON has no way to write NaN, so encoding must report an error that names the field instead
    // of producing text.
    video.duration = std::numeric_limits<double>::quiet_NaN();
    auto written = encodeJson(video);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().codingPath, QStringList{u"duration"_s});
}

TEST(MediaRef, EnumerationsAndTheirRawTexts)
{
    // Lists compare by position, so the order of the enumeration values is fixed here as well as
    // their number.
    EXPECT_EQ(MediaRef::allMediaTypes(), (QList{MediaRef::MediaType::Image, MediaRef::MediaType::Video}));
    EXPECT_EQ(MediaRef::noun(MediaRef::MediaType::Image), u"image");
    EXPECT_EQ(MediaRef::noun(MediaRef::MediaType::Video), u"video");

    EXPECT_EQ(allMediaFits(), (QList{MediaFit::Cover, MediaFit::Contain, MediaFit::Fill}));
    // Each fit must survive the trip to its raw text and back, which also rules out two fits
    // sharing one text.
    for (const MediaFit fit : allMediaFits()) {
        EXPECT_EQ(enumFromRawText<MediaFit>(rawText(fit)), fit);
    }
    EXPECT_EQ(rawText(MediaFit::Contain), u"contain");
    // Matching is case-sensitive and has no fallback; in a fill, the same "Cover" makes the read
    // fail with DataCorrupted.
    EXPECT_EQ(enumFromRawText<MediaFit>(u"Cover"), std::nullopt);
    EXPECT_EQ(enumFromRawText<MediaFit>(u"stretch"), std::nullopt);
}

} // namespace
} // namespace qm
