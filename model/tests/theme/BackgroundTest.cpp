/*
 * Pins down how a background behaves: a fill of one kind, such as a colour or a picture, with an
 * optional dim on top. The small builders at the top return a new value on each call, so a test
 * can change its own copy and still compare it with a freshly built one. One list holding a
 * background of each kind feeds the round trip, kind and equality tests, while the JSON helpers
 * and the table of decoding failures come from the theme test support. The tests share no changing
 * state, so they can run in any order.
 */
#include "model/theme/Background.h"

#include "model/tests/theme/ThemeTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using themetest::compactJson;
using themetest::path;
using themetest::roundTrip;

// Differs from movie() in each field, including the last, which is empty here and set there. A
// media() that returned the wrong item would therefore fail.
MediaRef picture()
{
    return MediaRef{
            QString(64, u'a'),
            u"dawn.jpg"_s,
            MediaRef::MediaType::Image,
            PixelSize{1920, 1080},
            std::nullopt};
}

MediaRef movie()
{
    return MediaRef{
            QString(64, u'b'),
            u"waves.mov"_s,
            MediaRef::MediaType::Video,
            PixelSize{3840, 2160},
            12.5};
}

// The fit test builds its expected video from this same value, which is how it shows that setFit()
// leaves the playback alone.
VideoPlayback waitingPlayback()
{
    return VideoPlayback{VideoPlayback::Start::WaitForPlay, false, true, VideoPlayback::End::Advance, 1.5};
}

// The stops are stored against their locations: white at 1 comes first, black at 0 second. That
// lets startingColor() be checked for choosing by location, not by position in the list. The angle
// of 90 also sets this gradient apart from the angle 0 ones that startingGradient() builds from a
// colour.
Background::Fill gradientFill()
{
    return Background::Fill{ColorGradient{{{RGBAColor::white(), 1}, {RGBAColor::black(), 0}}, 90}};
}

Background::Fill imageFill()
{
    return Background::Fill{ImageFill{picture(), MediaFit::Contain}};
}

// Neither this fit nor the picture's Contain is Cover, so setting Cover in the fit test has to
// change both.
Background::Fill videoFill()
{
    return Background::Fill{VideoFill{movie(), MediaFit::Fill, waitingPlayback()}};
}

Background::Fill sceneFill()
{
    return Background::Fill{SceneID(u"still-waters"_s)};
}

Background undimmed(const Background::Fill& fill)
{
    return Background{fill, std::nullopt};
}

// The order is part of the contract: KindsFollowTheFillCases compares the kinds of this list with
// a fixed sequence. Entries must also differ from one another, because the equality test expects a
// match only where the indexes are the same. Dims are mixed on purpose: none, red, the default,
// none, red.
QList<Background> everyKind()
{
    const Dim red{RGBAColor{1, 0, 0, 1}, 0.7};
    return {
            Background::color(RGBAColor{0.2, 0.4, 0.6, 1}),
            Background{gradientFill(), red},
            Background{imageFill(), Background::defaultDim()},
            Background{videoFill(), std::nullopt},
            Background{sceneFill(), red},
    };
}

TEST(Background, EveryFillRoundTrips)
{
    for (const Background& background : everyKind()) {
        SCOPED_TRACE(rawText(background.kind()).toStdString());
        auto back = roundTrip(background);
        // Stops this test when decoding failed, since the lines below read the value.
        ASSERT_TRUE(back.has_value()) << themetest::text(back.error());
        EXPECT_EQ(*back, background);
        // Equal values must hash alike, or a hashed container would miss an entry it holds.
        EXPECT_EQ(qHash(*back), qHash(background));
    }
}

TEST(Background, JsonShapes)
{
    // An opaque colour is written as hex text, and an absent dim leaves its key out instead of
    // writing null.
    EXPECT_EQ(
            compactJson(Background::color(RGBAColor{1, 0, 0, 1})),
            R"({"fill":{"color":{"_0":"#FF0000"}}})");
    EXPECT_EQ(
            compactJson(Background{sceneFill(), Dim{RGBAColor::black(), 0.5}}),
            R"({"dim":{"color":"#000000","strength":0.5},"fill":{"scene":{"_0":"still-waters"}}})");

    // Reading accepts more than writing produces. A missing dim and a null dim mean the same, and
    // unknown keys are ignored at three levels: in the case's object, beside the case, and beside
    // the fill. The "x" next to "color" does not count as a second case.
    const char* undimmedJson[] = {
            R"({"fill":{"color":{"_0":"#FF0000"}}})",
            R"({"fill":{"color":{"_0":"#FF0000"}},"dim":null})",
            R"({"fill":{"color":{"_0":"#FF0000","note":1},"x":2},"extra":true})",
    };
    for (const char* json : undimmedJson) {
        SCOPED_TRACE(json);
        auto read = decodeJson<Background>(json);
        ASSERT_TRUE(read.has_value()) << themetest::text(read.error());
        EXPECT_EQ(*read, Background::color(RGBAColor{1, 0, 0, 1}));
    }
}

TEST(Background, RefusesMalformedJson)
{
    // Rows give a label, the JSON, the expected error kind, the path to the failing value and, for
    // some, the message. Only known case names are counted, so "pattern" and "Color" count as zero
    // cases and fail with the same message as two cases do. The path goes through "_0" for a
    // payload and "Index 0" for a list element, and is empty when the root itself is wrong.
    themetest::expectDecodeFailures<Background>({
            {"no fill", R"({"dim":null})", Kind::KeyNotFound, path({u"fill"})},
            {"fill with two cases",
             R"({"fill":{"color":{"_0":"#000"},"gradient":{"_0":{"stops":[],"angle":0}}}})",
             Kind::TypeMismatch,
             path({u"fill"}),
             "Invalid number of keys found, expected one."},
            {"fill naming no case",
             R"({"fill":{"pattern":{"_0":"#000"}}})",
             Kind::TypeMismatch,
             path({u"fill"}),
             "Invalid number of keys found, expected one."},
            {"fill case names are exact",
             R"({"fill":{"Color":{"_0":"#000"}}})",
             Kind::TypeMismatch,
             path({u"fill"}),
             "Invalid number of keys found, expected one."},
            {"payload without _0",
             R"({"fill":{"color":{}}})",
             Kind::KeyNotFound,
             path({u"fill", u"color", u"_0"})},
            {"case value not an object",
             R"({"fill":{"scene":"still-waters"}})",
             Kind::TypeMismatch,
             path({u"fill", u"scene"})},
            {"scene not a text",
             R"({"fill":{"scene":{"_0":3}}})",
             Kind::TypeMismatch,
             path({u"fill", u"scene", u"_0"})},
            {"image without fit",
             R"({"fill":{"image":{"_0":{"media":{"contentHash":"a","originalFilename":"a.png",)"
             R"("mediaType":"image"}}}}})",
             Kind::KeyNotFound,
             path({u"fill", u"image", u"_0", u"fit"})},
            {"gradient stop without colour",
             R"({"fill":{"gradient":{"_0":{"stops":[{"location":0}],"angle":0}}}})",
             Kind::KeyNotFound,
             path({u"fill", u"gradient", u"_0", u"stops", u"Index 0", u"color"})},
            {"dim without strength",
             R"({"fill":{"color":{"_0":"#000"}},"dim":{"color":"#000"}})",
             Kind::KeyNotFound,
             path({u"dim", u"strength"})},
            {"dim strength as text",
             R"({"fill":{"color":{"_0":"#000"}},"dim":{"color":"#000","strength":"0.4"}})",
             Kind::TypeMismatch,
             path({u"dim", u"strength"})},
            {"not an object", R"([1])", Kind::TypeMismatch, {}},
    });
}

TEST(Background, KindsFollowTheFillCases)
{
    using K = Background::Kind;
    // Comparing lists checks the order as well as the members.
    EXPECT_EQ(Background::allKinds(), (QList<K>{K::Color, K::Gradient, K::Image, K::Video, K::Scene}));
    QStringList kinds;
    for (const Background& background : everyKind()) {
        kinds.append(rawText(background.kind()));
    }
    EXPECT_EQ(kinds, (QStringList{u"color"_s, u"gradient"_s, u"image"_s, u"video"_s, u"scene"_s}));
}

TEST(Background, DimmingOnAndOff)
{
    const Dim red{RGBAColor{1, 0, 0, 1}, 0.7};
    // Turning the dim on must not reset one that is there: red at 0.7 stays red at 0.7. The
    // default is spelled out as black at 0.4 instead of calling defaultDim(), so a change of the
    // default shows up here.
    const struct
    {
        const char* name;
        std::optional<Dim> before;
        bool dimmed;
        std::optional<Dim> after;
    } cases[] = {
            {"on keeps an existing dim", red, true, red},
            {"on lays the default dim", std::nullopt, true, Dim{RGBAColor::black(), 0.4}},
            {"off removes a dim", red, false, std::nullopt},
            {"off without a dim", std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Background background{sceneFill(), c.before};
        EXPECT_EQ(background.isDimmed(), c.before.has_value());
        background.setDimmed(c.dimmed);
        EXPECT_EQ(background.dim, c.after);
        EXPECT_EQ(background.isDimmed(), c.dimmed);
        EXPECT_EQ(background.fill, sceneFill());
    }
}

TEST(Background, FitAppliesOnlyToPicturesAndVideos)
{
    // An empty fit marks a fill that has none. For such fills afterCover equals the starting fill,
    // which means setFit() does nothing to them.
    const struct
    {
        const char* name;
        Background::Fill fill;
        std::optional<MediaFit> fit;
        Background::Fill afterCover;
    } cases[] = {
            {"colour",
             Background::Fill{RGBAColor::white()},
             std::nullopt,
             Background::Fill{RGBAColor::white()}},
            {"gradient", gradientFill(), std::nullopt, gradientFill()},
            {"scene", sceneFill(), std::nullopt, sceneFill()},
            {"image",
             imageFill(),
             MediaFit::Contain,
             Background::Fill{ImageFill{picture(), MediaFit::Cover}}},
            {"video keeps media and playback",
             videoFill(),
             MediaFit::Fill,
             Background::Fill{VideoFill{movie(), MediaFit::Cover, waitingPlayback()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Background background{c.fill, Background::defaultDim()};
        EXPECT_EQ(background.fit(), c.fit);

        // An empty fit is ignored, also by pictures and videos, which keep the one they had. The
        // next step relies on that, since it goes on with the same object.
        background.setFit(std::nullopt);
        EXPECT_EQ(background, (Background{c.fill, Background::defaultDim()}));

        background.setFit(MediaFit::Cover);
        EXPECT_EQ(background, (Background{c.afterCover, Background::defaultDim()}));
    }
}

TEST(Background, MediaOfPicturesAndVideos)
{
    EXPECT_EQ(undimmed(imageFill()).media(), picture());
    EXPECT_EQ(undimmed(videoFill()).media(), movie());
    // Fills without a media file must give an empty result, not a blank reference.
    for (const Background::Fill& fill : {Background::Fill{RGBAColor::white()}, gradientFill(), sceneFill()}) {
        EXPECT_EQ(undimmed(fill).media(), std::nullopt);
    }
}

TEST(Background, WithFillKeepsTheDim)
{
    const Background dimmed{imageFill(), Dim{RGBAColor{0, 0, 1, 1}, 0.2}};
    // The dim is carried over as it stands, present here and absent in the next line. The source
    // is const, so withFill() has to return a new background.
    EXPECT_EQ(dimmed.withFill(sceneFill()), (Background{sceneFill(), Dim{RGBAColor{0, 0, 1, 1}, 0.2}}));
    EXPECT_EQ(undimmed(imageFill()).withFill(sceneFill()), undimmed(sceneFill()));
}

TEST(Background, StartingColorForAColourFill)
{
    // A colour fill gives its own colour with alpha kept. The gradient gives black because its
    // black stop is at 0, though white is stored first. Fills with no colour of their own, and a
    // gradient without stops, fall back to black.
    const struct
    {
        const char* name;
        Background::Fill fill;
        RGBAColor expected;
    } cases[] = {
            {"own colour", Background::Fill{RGBAColor{0.1, 0.2, 0.3, 0.4}}, RGBAColor{0.1, 0.2, 0.3, 0.4}},
            {"first stop by location", gradientFill(), RGBAColor::black()},
            {"gradient without stops", Background::Fill{ColorGradient{{}, 0}}, RGBAColor::black()},
            {"picture", imageFill(), RGBAColor::black()},
            {"video", videoFill(), RGBAColor::black()},
            {"scene", sceneFill(), RGBAColor::black()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(undimmed(c.fill).startingColor(), c.expected);
    }
}

TEST(Background, StartingGradientForAGradientFill)
{
    // A failed ASSERT leaves only this lambda, not the test, but it still keeps the stops from
    // being indexed when there are not two. Channels are compared with a small tolerance because
    // the first stop is computed.
    const auto expectStops = [](const ColorGradient& g, const RGBAColor& first, const RGBAColor& second) {
        ASSERT_EQ(g.stops.size(), 2);
        EXPECT_EQ(g.angle, 0);
        EXPECT_EQ(g.stops[0].location, 0);
        EXPECT_EQ(g.stops[1].location, 1);
        for (const auto& [actual, expected] :
             {std::pair{g.stops[0].color, first}, {g.stops[1].color, second}}) {
            EXPECT_DOUBLE_EQ(actual.red, expected.red);
            EXPECT_DOUBLE_EQ(actual.green, expected.green);
            EXPECT_DOUBLE_EQ(actual.blue, expected.blue);
            EXPECT_DOUBLE_EQ(actual.alpha, expected.alpha);
        }
    };
    {
        SCOPED_TRACE("pure red");
        // The numbers fit a mix of 60% towards opaque black: red goes from 1 to 0.4, and the
        // untouched colour becomes the second stop.
        expectStops(Background::color({1, 0, 0, 1}).startingGradient(), {0.4, 0, 0, 1}, {1, 0, 0, 1});
    }
    {
        SCOPED_TRACE("half-transparent white");
        // Alpha is mixed too: 0.5 * 0.4 + 1 * 0.6 = 0.8, so the first stop is more opaque than the
        // colour it came from.
        expectStops(
                Background::color({1, 1, 1, 0.5}).startingGradient(),
                {0.4, 0.4, 0.4, 0.8},
                {1, 1, 1, 0.5});
    }
    // An existing gradient comes back unchanged, with its stored stop order and its angle of 90.
    EXPECT_EQ(undimmed(gradientFill()).startingGradient(), std::get<ColorGradient>(gradientFill().value));
    const ColorGradient midnight = ColorGradient::presets().first().gradient;
    for (const Background::Fill& fill : {imageFill(), videoFill(), sceneFill()}) {
        EXPECT_EQ(undimmed(fill).startingGradient(), midnight);
    }
}

TEST(Background, EqualityCoversFillAndDim)
{
    QList<Background> all = everyKind();
    // Differs from the gradient in everyKind() only by its missing dim. The colour added next
    // differs from the first entry only in alpha, 0.99 against 1.
    all.append(undimmed(gradientFill()));
    all.append(Background::color(RGBAColor{0.2, 0.4, 0.6, 0.99}));
    QSet<size_t> hashes;
    // Comparing each pair in both directions also covers symmetry, and the diagonal covers
    // equality with itself.
    for (qsizetype i = 0; i < all.size(); ++i) {
        for (qsizetype j = 0; j < all.size(); ++j) {
            EXPECT_EQ(all[i] == all[j], i == j) << i << " " << j;
        }
        hashes.insert(qHash(all[i]));
    }
    // Unequal values may share a hash in general. Asking for distinct ones here shows that the dim
    // and the alpha both go into it.
    EXPECT_EQ(hashes.size(), all.size());
}

} // namespace
} // namespace qm
