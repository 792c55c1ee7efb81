/*
 * Checks that image and video fills keep their media reference, fit and playback through JSON, and
 * that a difference in fit or playback speed makes two fills unequal. The second test feeds
 * incomplete or misspelled objects to both fill types. It expects errors from nested values to
 * come out with the outer key in front of their path.
 */
#include "model/content/ImageFill.h"
#include "model/content/VideoFill.h"
#include "model/tests/content/JsonTestHelpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// This picture has a pixel size and no duration, and the clip below the reverse, so together they
// cover both optional fields present and absent.
const MediaRef
        kPicture{u"aa"_s, u"Cross.jpg"_s, MediaRef::MediaType::Image, PixelSize{800, 600}, std::nullopt};
const MediaRef kClip{u"bb"_s, u"Waves.mp4"_s, MediaRef::MediaType::Video, std::nullopt, 30};

TEST(MediaFills, RoundTripWithEveryField)
{
    const ImageFill image{kPicture, MediaFit::Contain};
    // Keys are expected in alphabetical order at each level, and the absent duration leaves no key
    // behind.
    EXPECT_EQ(
            test::compactJson(image),
            R"({"fit":"contain","media":{"contentHash":"aa","mediaType":"image","originalFilename":"Cross.jpg",)"
            R"("pixelSize":{"height":600,"width":800}}})");
    EXPECT_EQ(test::roundTrip(image), image);
    EXPECT_NE(image, (ImageFill{kPicture, MediaFit::Fill}));
    // Equal fills built separately must hash alike, or hashed containers would miss them.
    EXPECT_EQ(qHash(image), qHash(ImageFill{kPicture, MediaFit::Contain}));

    const VideoFill video{kClip, MediaFit::Cover, VideoPlayback::background()};
    EXPECT_EQ(test::roundTrip(video), video);
    // Changes one value inside the nested playback of a copy, which must still reach the fill's
    // own equality and its JSON.
    VideoFill faster = video;
    faster.playback.setSpeed(1.5);
    EXPECT_NE(faster, video);
    EXPECT_EQ(test::roundTrip(faster), faster);
}

TEST(MediaFills, RefuseMissingFitAndPassNestedErrorsOut)
{
    const struct
    {
        const char* name;
        const char* json;
        bool isVideo;
        Kind kind;
        // Paths run from the outside in: a hash missing inside the media object gives "media",
        // then "contentHash".
        QStringList path;
    } cases[] = {
            {"image without fit",
             R"({"media":{"contentHash":"a","originalFilename":"a","mediaType":"image"}})",
             false,
             Kind::KeyNotFound,
             {u"fit"_s}},
            {"image without media", R"({"fit":"cover"})", false, Kind::KeyNotFound, {u"media"_s}},
            {"image fit of wrong case",
             R"({"media":{"contentHash":"a","originalFilename":"a","mediaType":"image"},"fit":"Cover"})",
             false,
             Kind::DataCorrupted,
             {u"fit"_s}},
            {"image media without hash",
             R"({"media":{"originalFilename":"a","mediaType":"image"},"fit":"cover"})",
             false,
             Kind::KeyNotFound,
             {u"media"_s, u"contentHash"_s}},
            {"video without playback",
             R"({"media":{"contentHash":"a","originalFilename":"a","mediaType":"video"},"fit":"cover"})",
             true,
             Kind::KeyNotFound,
             {u"playback"_s}},
            {"video playback without speed",
             R"({"media":{"contentHash":"a","originalFilename":"a","mediaType":"video"},"fit":"cover",)"
             R"("playback":{"whenLive":"autoplay","loops":true,"playsSound":false,"whenEnded":"advance"}})",
             true,
             Kind::KeyNotFound,
             {u"playback"_s, u"speed"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Calling error() needs a failed read, so each row must hold text that its chosen type
        // refuses.
        const DecodingError error =
                c.isVideo ? decodeJson<VideoFill>(c.json).error() : decodeJson<ImageFill>(c.json).error();
        EXPECT_EQ(error.kind, c.kind) << test::text(error);
        EXPECT_EQ(error.codingPath, c.path) << test::text(error);
    }
}

} // namespace
} // namespace qm
