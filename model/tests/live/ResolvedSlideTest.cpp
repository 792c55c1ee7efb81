/*
 * Checks which videos a resolved slide asks to play and how its style is found. Slides are put
 * into a small presentation and passed to ResolvedSlide::of, whose result lists video intents in
 * the order background, content, layers. An intent pairs a role with a fill, and a layer's role
 * carries that layer's identifier. The recurring rule is that content filling the first media slot
 * takes the place of a layer's own video there.
 */
#include "model/live/ResolvedSlide.h"

#include "model/styling/BuiltInThemes.h"
#include "model/styling/StyleResolution.h"
#include "model/tests/live/LiveTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livetest::groupOf;
using livetest::node;
using livetest::presentationOf;
using livetest::songSlide;
using livetest::textSlide;
using livetest::videoNamed;

using Role = VideoIntent::Role;

// Passing no slot gives a layer that content does not fill. The new identifier matters because
// expected layer roles are built from it.
Layer videoLayer(const VideoFill& video, std::optional<ContentSlot> slot, bool hidden = false)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.kind = Layer::Kind::video(VideoLayer{video, 0});
    layer.slot = std::move(slot);
    layer.isHidden = hidden;
    return layer;
}

Layer imageLayer(std::optional<ContentSlot> slot)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.kind = Layer::Kind::image(ImageLayer{});
    layer.slot = std::move(slot);
    return layer;
}

Slide mediaSlide(MediaContent media)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::media(std::move(media));
    return slide;
}

// Drops the fills, so a table row states just which roles play and in what order.
QList<Role> rolesOf(const QList<VideoIntent>& intents)
{
    QList<Role> roles;
    for (const VideoIntent& intent : intents) {
        roles.append(intent.role);
    }
    return roles;
}

TEST(ResolvedSlide, VideoIntentsInOrderOfBackgroundContentAndLayers)
{
    const VideoFill content = videoNamed(u"content.mov"_s);
    const VideoFill own = videoNamed(u"layer.mov"_s);
    const VideoFill backdrop = videoNamed(u"backdrop.mov"_s);

    Slide slide = mediaSlide(MediaContent::video(content));
    // Both layers hold the same fill, so the identifier in the role tells them apart. The first
    // sits in media slot 0, which the slide's video fills, and gives no intent of its own; the
    // second has no slot and keeps its video.
    const Layer filled = videoLayer(own, ContentSlot::media(0));
    const Layer second = videoLayer(own, std::nullopt);
    slide.layers = {filled, second};
    slide.background = Background{Background::Fill{backdrop}, std::nullopt};

    const ResolvedSlide resolved = ResolvedSlide::of(slide, presentationOf({node(slide)}));
    EXPECT_EQ(resolved.backgroundVideoIntents(), (QList<VideoIntent>{{Role::background(), backdrop}}));
    EXPECT_EQ(
            resolved.contentAndLayerVideoIntents(),
            (QList<VideoIntent>{{Role::content(), content}, {Role::layer(second.id), own}}));
    EXPECT_EQ(
            resolved.videoIntents(),
            (QList<VideoIntent>{
                    {Role::background(), backdrop},
                    {Role::content(), content},
                    {Role::layer(second.id), own}}));
}

TEST(ResolvedSlide, LayerVideosUnlessHiddenOrFilledByTheContent)
{
    const VideoFill video = videoNamed(u"loop.mov"_s);
    ImageFill picture;
    picture.media.originalFilename = u"cross.jpg"_s;
    // The lambda runs at once and lets the slide be const although its picture is set after it is
    // built.
    const Slide withPicture = [&picture] {
        Slide slide = textSlide(u"Welcome"_s);
        slide.content.as<TextContent>()->image = picture;
        return slide;
    }();

    // The layers are built ahead of the table because the expected roles refer to their
    // identifiers.
    const Layer hidden = videoLayer(video, std::nullopt, true);
    const Layer secondMedia = videoLayer(video, ContentSlot::media(1));
    const Layer bodySlot = videoLayer(video, ContentSlot::body());
    const Layer firstMedia = videoLayer(video, ContentSlot::media(0));
    const struct
    {
        const char* name;
        Slide slide;
        QList<Layer> layers;
        // Compared with the full list of intents, background included, so an empty list says that
        // nothing plays at all. In the first media slot a picture in the content is enough to drop
        // the layer's video, while a song slide or a text slide without a picture leaves it in
        // place.
        QList<Role> roles;
    } cases[] = {
            {"hidden video layer", textSlide(u"A"_s), {hidden}, {}},
            {"second media slot and a text slot",
             textSlide(u"A"_s),
             {secondMedia, bodySlot},
             {Role::layer(secondMedia.id), Role::layer(bodySlot.id)}},
            {"text slide's picture fills the first media slot", withPicture, {firstMedia}, {}},
            {"text slide without a picture leaves it to the layer",
             textSlide(u"A"_s),
             {firstMedia},
             {Role::layer(firstMedia.id)}},
            {"media picture fills the first media slot",
             mediaSlide(MediaContent::image(picture)),
             {firstMedia},
             {}},
            {"song slide",
             songSlide(ModelID<SongSection>::generate(), 0, u"Chorus"_s),
             {firstMedia},
             {Role::layer(firstMedia.id)}},
            {"layers of other kinds", textSlide(u"A"_s), {imageLayer(std::nullopt)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slide slide = c.slide;
        slide.layers = c.layers;
        const ResolvedSlide resolved = ResolvedSlide::of(slide, presentationOf({node(slide)}));
        EXPECT_EQ(rolesOf(resolved.videoIntents()), c.roles);
    }
}

TEST(ResolvedSlide, OnlyAVideoBackgroundGivesAnIntent)
{
    const struct
    {
        const char* name;
        Background::Fill fill;
        bool intent;
    } cases[] = {
            {"video", {videoNamed(u"waves.mov"_s)}, true},
            {"colour", {RGBAColor{0, 0, 0, 1}}, false},
            {"picture", {ImageFill{}}, false},
            {"scene", {SceneID{u"still-waters"_s}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slide slide = textSlide(u"A"_s);
        // The fill is set on the slide itself, so the row and not a theme decides the outcome.
        slide.background = Background{c.fill, std::nullopt};
        const ResolvedSlide resolved = ResolvedSlide::of(slide, presentationOf({node(slide)}));
        EXPECT_EQ(resolved.backgroundVideoIntents().size(), c.intent ? 1 : 0);
    }
}

TEST(ResolvedSlide, ResolvesUnderTheGroupThemeAndNeverSetsACreditLine)
{
    // The built-in theme is copied under a new identifier and given its own background colour, so
    // the group's style can be traced back to it.
    Theme groupTheme = BuiltInThemes::fallbackClean();
    groupTheme.id = ModelID<Theme>::generate();
    groupTheme.background = Background::color({0.3, 0, 0, 1});

    const Slide grouped = songSlide(ModelID<SongSection>::generate(), 0, u"Chorus"_s);
    const Slide topLevel = textSlide(u"Welcome"_s);
    SlideGroup group = groupOf({grouped});
    group.themeID = groupTheme.id;
    // One slide stands at the top level and one inside the themed group. The theme is set on the
    // group, so the top-level slide must resolve to the presentation's theme instead.
    Presentation presentation = presentationOf({node(topLevel), node(group)});
    presentation.themes = {groupTheme};

    const ResolvedSlide song = ResolvedSlide::of(grouped, presentation);
    EXPECT_EQ(song.slide, grouped);
    EXPECT_EQ(song.style, StyleResolution::resolve(grouped, presentation));
    EXPECT_EQ(song.style.background, (Resolved(groupTheme.background, StyleSource::Group)));
    EXPECT_FALSE(song.copyrightLine);

    const ResolvedSlide alone = ResolvedSlide::of(topLevel, presentation);
    EXPECT_EQ(alone.style.theme, (Resolved(ModelID<Theme>::clean(), StyleSource::Presentation)));
    EXPECT_FALSE(alone.copyrightLine);
}

TEST(VideoIntent, RolesCompareByCaseAndLayer)
{
    const ModelID<Layer> a = ModelID<Layer>::generate();
    const ModelID<Layer> b = ModelID<Layer>::generate();
    EXPECT_EQ(Role::layer(a), Role::layer(a));
    EXPECT_NE(Role::layer(a), Role::layer(b));
    EXPECT_NE(Role::background(), Role::content());
    // Equal roles must have equal hashes, or looking one up in a Qt hash container could miss it.
    // The layer identifier takes part in both comparison and hash, which keeps the roles of two
    // layers apart.
    EXPECT_EQ(qHash(Role::layer(a)), qHash(Role::layer(a)));
    EXPECT_NE(qHash(Role::background()), qHash(Role::content()));
    EXPECT_NE(qHash(Role::layer(a)), qHash(Role::layer(b)));
}

} // namespace
} // namespace qm
