/*
 * Checks which media files and font families a Presentation depends on, and where each file is
 * used. The helpers build media references, themes, slides and layers from small numbers, so that
 * expected results can be written out by hand. mediaReferences lists the files needed, including
 * an applied theme's background that no slide shows, while mediaUses lists actual appearances by
 * slide, role and whether they come from a theme. Files are matched by content hash, and results
 * follow the order in which they are met.
 */
#include "model/presentation/Presentation.h"
#include "model/styling/BuiltInThemes.h"
#include "model/tests/presentation/SlideTreeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace treetest;
using Type = MediaRef::MediaType;

MediaRef mediaRef(char digit, const QString& filename, Type type = Type::Image)
{
    // The content hash is the digit repeated 64 times, so two references made with the same digit
    // count as the same file whatever their names.
    return MediaRef{QString(64, QLatin1Char(digit)), filename, type, std::nullopt, std::nullopt};
}

const MediaRef kSunrise = mediaRef('a', u"sunrise.jpg"_s);
// Shares its hash with kSunrise but not its filename, which lets tests tell matching by content
// from matching by name.
const MediaRef kSunriseAgain = mediaRef('a', u"sunrise-copy.jpg"_s);
const MediaRef kHills = mediaRef('b', u"hills.jpg"_s);
const MediaRef kWaves = mediaRef('c', u"waves.mp4"_s, Type::Video);

Background pictureBackground(const MediaRef& media)
{
    return Background{Background::Fill{ImageFill{media, MediaFit::Cover}}, std::nullopt};
}

Background videoBackground(const MediaRef& media)
{
    return Background{Background::Fill{VideoFill{media, MediaFit::Cover, {}}}, std::nullopt};
}

Theme themeWithBackground(const ModelID<Theme>& id, const Background& background)
{
    // Starts from a complete built-in theme, so a test sets just the parts it is about. The
    // identifier must be replaced, since presentations and groups find their theme by it.
    Theme theme = BuiltInThemes::fallbackClean();
    theme.id = id;
    theme.name = u"Evening"_s;
    theme.background = background;
    return theme;
}

// A presentation whose own theme, embedded, shows the picture.
Presentation underPictureTheme(QList<SlideNode> nodes, const MediaRef& picture = kSunrise)
{
    // The presentation's themeID and the embedded theme's identifier must agree, or the theme
    // would not be found and its picture would not count.
    Presentation presentation = presentationOf(std::move(nodes));
    presentation.themeID = themeID(1);
    presentation.themes = {themeWithBackground(themeID(1), pictureBackground(picture))};
    return presentation;
}

Slide withBackground(Slide slide, const Background& background)
{
    slide.background = background;
    return slide;
}

Layer imageLayer(ushort n, const MediaRef& media, std::optional<ContentSlot> slot = std::nullopt)
{
    Layer layer;
    layer.id = layerID(n);
    layer.kind = Layer::Kind::image(ImageLayer{ImageFill{media, MediaFit::Contain}});
    // A layer with a slot stands for one generated from the slide's content; without a slot it is
    // a layer the user added. The counting of uses depends on this difference.
    layer.slot = std::move(slot);
    return layer;
}

Layer videoLayer(ushort n, const MediaRef& media)
{
    Layer layer;
    layer.id = layerID(n);
    layer.kind = Layer::Kind::video(VideoLayer{VideoFill{media, MediaFit::Contain, {}}});
    return layer;
}

Slide mediaSlide(ushort n, const MediaRef& media, QList<Layer> layers = {})
{
    Slide slide = textSlide(n);
    // The picture is the slide's content, not its background, so a theme background still applies
    // beneath it.
    slide.content = SlideContent::media(MediaContent::image(ImageFill{media, MediaFit::Cover}));
    slide.layers = std::move(layers);
    return slide;
}

MediaUse use(ushort slide, MediaRole role, bool fromTheme = false)
{
    return MediaUse{slideID(slide), std::move(role), fromTheme};
}

TEST(PresentationMedia, ThemeBackgroundIsReferencedWithoutSlides)
{
    const Presentation presentation = underPictureTheme({});
    // With no slides there is nothing to show the theme's picture, so the file is needed but has
    // no uses.
    EXPECT_EQ(presentation.mediaReferences(), QList{kSunrise});
    EXPECT_TRUE(presentation.mediaUses().isEmpty());
}

TEST(PresentationMedia, EachContentHashIsReferencedOnceAsFirstMet)
{
    Slide slide = withBackground(textSlide(1), pictureBackground(kSunriseAgain));
    // By now hash a has been met in the theme and in this slide's background, so this layer adds
    // nothing new, while the video layer brings hash c.
    slide.layers = {imageLayer(1, kSunriseAgain), videoLayer(2, kWaves)};
    Slide announcement = textSlide(2);
    announcement.content =
            SlideContent::text(TextContent{u"Picnic"_s, {}, {}, ImageFill{kHills, MediaFit::Cover}});
    // Skipped slides still need their files.
    announcement.isSkippedInPresent = true;
    const Presentation presentation = underPictureTheme({
            node(slide),
            node(group(groupID(1), {announcement, mediaSlide(3, kHills)})),
    });

    // The theme is met first, so its kSunrise stands for hash a rather than kSunriseAgain. Waves
    // follows from the first slide, then hills from the announcement, and the media slide's hills
    // is a repeat.
    EXPECT_EQ(presentation.mediaReferences(), (QList{kSunrise, kWaves, kHills}));
}

TEST(PresentationMedia, ThemeBackgroundUsesFollowWhatSlidesShow)
{
    // Each slide's own colour hides the theme's picture, so the picture has no uses although it is
    // still referenced.
    const Background colour = Background::color(RGBAColor::black());
    const Presentation covered = underPictureTheme({
            node(withBackground(textSlide(1), colour)),
            node(withBackground(textSlide(2), colour)),
    });
    EXPECT_EQ(covered.mediaReferences(), QList{kSunrise});
    EXPECT_TRUE(covered.mediaUses().isEmpty());

    const Presentation shown = underPictureTheme({
            node(textSlide(1)),
            node(withBackground(textSlide(2), colour)),
            node(textSlide(3)),
            node(withBackground(textSlide(4), pictureBackground(kSunriseAgain))),
    });
    // Slides 1 and 3 have no background of their own and inherit the theme's, so their uses are
    // marked as from the theme. Slide 2 is covered by its colour. Slide 4 sets the same picture
    // itself, so its use joins the same item but is not marked.
    const QList<MediaUse> expected = {
            use(1, MediaRole::background(Type::Image), true),
            use(3, MediaRole::background(Type::Image), true),
            use(4, MediaRole::background(Type::Image), false),
    };
    EXPECT_EQ(shown.mediaUses(), (QList{Presentation::MediaItemUses{kSunrise, expected}}));
    EXPECT_EQ(shown.mediaUses(kSunrise.contentHash), expected);
}

TEST(PresentationMedia, GroupThemeBackgroundIsFromTheme)
{
    SlideGroup grouped = group(groupID(1), {textSlide(1)});
    // Only the group names a theme here; the presentation embeds it but does not apply it to
    // itself. The slide must therefore get its background through the group.
    grouped.themeID = themeID(2);
    Presentation presentation = presentationOf({node(grouped)});
    presentation.themes = {themeWithBackground(themeID(2), videoBackground(kWaves))};

    EXPECT_EQ(
            presentation.mediaUses(kWaves.contentHash),
            QList{use(1, MediaRole::background(Type::Video), true)});
    EXPECT_EQ(presentation.mediaReferences(), QList{kWaves});
}

TEST(PresentationMedia, GeneratedLayerShowingTheContentItemIsNotCountedTwice)
{
    // A layer is left out only if it has a media slot and its file has the same hash as the
    // slide's content. Dropping either condition would lose a real use: the second row has no slot
    // and the fourth shows another file, so both expect two uses.
    const struct
    {
        const char* name;
        Layer layer;
        QList<MediaUse> expected;
    } cases[] = {
            {"generated, same item",
             imageLayer(1, kHills, ContentSlot::media(0)),
             {use(1, MediaRole::mediaSlide())}},
            {"user layer, same item",
             imageLayer(1, kHills),
             {use(1, MediaRole::mediaSlide()), use(1, MediaRole::layer(Type::Image))}},
            {"generated, another file with the same hash",
             imageLayer(1, mediaRef('b', u"other-name.jpg"_s), ContentSlot::media(0)),
             {use(1, MediaRole::mediaSlide())}},
            {"generated, another item",
             imageLayer(1, kSunrise, ContentSlot::media(0)),
             {use(1, MediaRole::mediaSlide()), use(1, MediaRole::layer(Type::Image))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Presentation presentation = presentationOf({node(mediaSlide(1, kHills, {c.layer}))});
        QList<MediaUse> uses;
        // The result is grouped by file, so the fourth row gives one item for hills and one for
        // sunrise. Joining the lists lets all rows compare against one flat list.
        for (const auto& item : presentation.mediaUses()) {
            uses.append(item.uses);
        }
        EXPECT_EQ(uses, c.expected);
    }
}

TEST(PresentationMedia, UsesOfOneSlideInOrder)
{
    Slide slide = withBackground(textSlide(1), pictureBackground(kSunrise));
    slide.content = SlideContent::text(TextContent{u"Picnic"_s, {}, {}, ImageFill{kHills, MediaFit::Cover}});
    // Layer 3 repeats hash a under another filename, so its use must land with kSunrise and not
    // open a fourth item.
    slide.layers = {imageLayer(1, kSunrise), videoLayer(2, kWaves), imageLayer(3, kSunriseAgain)};
    const Presentation presentation = presentationOf({node(textSlide(2)), node(slide)});

    // Within a slide the background comes first, then the content, then the layers in order. Items
    // are ordered by first meeting, which puts hills before waves, and the two sunrise layers are
    // kept as two equal uses because repeats within a file are not merged.
    const QList<Presentation::MediaItemUses> expected = {
            {kSunrise,
             {use(1, MediaRole::background(Type::Image)),
              use(1, MediaRole::layer(Type::Image)),
              use(1, MediaRole::layer(Type::Image))}},
            {kHills, {use(1, MediaRole::announcementImage())}},
            {kWaves, {use(1, MediaRole::layer(Type::Video))}},
    };
    EXPECT_EQ(presentation.mediaUses(), expected);
    EXPECT_EQ(presentation.mediaOnSlide(slideID(1)), (QList{kSunrise, kHills, kWaves}));
    // A slide without media and a slide that does not exist both give an empty list, so callers
    // cannot tell them apart by this result.
    EXPECT_TRUE(presentation.mediaOnSlide(slideID(2)).isEmpty());
    EXPECT_TRUE(presentation.mediaOnSlide(slideID(9)).isEmpty());
    EXPECT_TRUE(presentation.mediaUses(QString(64, QLatin1Char('f'))).isEmpty());
}

TEST(PresentationMedia, MediaOnSlideIncludesItsGroupThemeBackground)
{
    SlideGroup grouped = group(groupID(1), {mediaSlide(1, kHills)});
    grouped.themeID = themeID(2);
    Presentation presentation = underPictureTheme({node(textSlide(2)), node(grouped)});
    // Appended, not assigned, because theme 1 must stay in the list for the loose slide below.
    presentation.themes.append(themeWithBackground(themeID(2), videoBackground(kWaves)));

    // The group's theme takes the place of the presentation's for slide 1, so waves is listed and
    // sunrise is not. The background again comes before the content.
    EXPECT_EQ(presentation.mediaOnSlide(slideID(1)), (QList{kWaves, kHills}));
    EXPECT_EQ(presentation.mediaOnSlide(slideID(2)), QList{kSunrise});
}

TEST(PresentationMedia, SceneAndColourFillsContributeNoMedia)
{
    // A scene fill holds a scene identifier instead of a media reference, so there is no file to
    // collect. It is used here both on a slide and as the theme background that slide 2 inherits.
    const Background scene{Background::Fill{SceneID{u"still-waters"_s}}, std::nullopt};
    Presentation presentation =
            presentationOf({node(withBackground(textSlide(1), scene)), node(textSlide(2))});
    presentation.themeID = themeID(1);
    presentation.themes = {themeWithBackground(themeID(1), scene)};

    EXPECT_TRUE(presentation.mediaReferences().isEmpty());
    EXPECT_TRUE(presentation.mediaUses().isEmpty());
}

TEST(PresentationMedia, OnlyReferencedThemesThatAreFoundContribute)
{
    SlideGroup grouped = group(groupID(1), {textSlide(1)});
    grouped.themeID = themeID(9); // found nowhere
    Presentation presentation = presentationOf({node(grouped)});
    // This theme is not embedded in the presentation, so its fonts can only come from the lookup
    // among the built-in themes.
    presentation.themeID = BuiltInThemes::reverentID();
    Theme unreferenced = themeWithBackground(themeID(3), pictureBackground(kHills));
    unreferenced.headingFont.family = u"Unused Face"_s;
    presentation.themes = {unreferenced};

    // Theme 3 is embedded but neither the presentation nor the group names it, so its hills
    // picture does not count. The group's missing theme 9 adds nothing and causes no failure.
    EXPECT_TRUE(presentation.mediaReferences().isEmpty());

    const Theme* reverent = BuiltInThemes::find(BuiltInThemes::reverentID());
    ASSERT_TRUE(reverent);
    QStringList expected = {reverent->headingFont.family};
    // The expected list is worked out from the theme itself, so a change to its fonts does not
    // break this test. Kinds that share a body font must be added once, because the result holds
    // no duplicates.
    for (const SlideKind kind : allSlideKinds()) {
        if (!expected.contains(reverent->bodyFontFor(kind).family)) {
            expected.append(reverent->bodyFontFor(kind).family);
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(presentation.fontFamilies(), expected);
}

TEST(PresentationMedia, FontFamiliesAreDistinctSortedAndNeverEmpty)
{
    Theme theme = themeWithBackground(themeID(1), Background::color(RGBAColor::black()));
    theme.headingFont.family = u"Serif"_s;
    // An empty family has to be dropped from the result. Clearing the text and scripture fonts
    // keeps those kinds from supplying a name of their own.
    theme.bodyFont.family = QString();
    theme.text.bodyFont = std::nullopt;
    theme.scripture.bodyFont = std::nullopt;
    // The presentation has no song slide, yet this name is expected, so theme fonts are collected
    // for kinds that are not in use.
    theme.song.bodyFont = FontChoice{u"Hymnal"_s, {}};

    Slide slide = textSlide(1);
    // Differs from the theme's heading font only in case and must stay a separate entry, while the
    // body override on the next line repeats the theme's exact name and must merge with it.
    slide.overrides.headingFont = FontChoice{u"serif"_s, {}};
    slide.overrides.bodyFont = FontChoice{u"Serif"_s, {}};
    Layer text;
    text.kind = Layer::Kind::text(TextLayer{u"Hello"_s, {}});
    Layer styled = text;
    // The first text layer sets no family and adds no name; this copy of it adds Alpha.
    styled.kind.as<TextLayer>()->style.fontFamily = u"Alpha"_s;
    // A picture layer names no font.
    slide.layers = {text, styled, imageLayer(3, kSunrise)};

    Presentation presentation = presentationOf({node(group(groupID(1), {slide}))});
    presentation.themeID = themeID(1);
    presentation.themes = {theme};

    // Sorting is by character code, so the capital S of Serif comes before the small s of serif.
    EXPECT_EQ(presentation.fontFamilies(), (QStringList{u"Alpha"_s, u"Hymnal"_s, u"Serif"_s, u"serif"_s}));
}

TEST(PresentationMedia, RoleDisplayNames)
{
    const struct
    {
        MediaRole role;
        const char* name;
    } cases[] = {
            {MediaRole::background(Type::Image), "background image"},
            {MediaRole::background(Type::Video), "background video"},
            {MediaRole::mediaSlide(), "Media slide"},
            {MediaRole::announcementImage(), "Announcement image"},
            {MediaRole::layer(Type::Image), "image layer"},
            {MediaRole::layer(Type::Video), "video layer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.role.displayName(), QString::fromUtf8(c.name));
    }
    // The roles share a media type, so both equality and the hash must take in the kind of role as
    // well. The last check does the same for the fromTheme flag.
    EXPECT_NE(MediaRole::background(Type::Image), MediaRole::layer(Type::Image));
    EXPECT_NE(qHash(MediaRole::background(Type::Image)), qHash(MediaRole::layer(Type::Image)));
    EXPECT_NE(qHash(use(1, MediaRole::mediaSlide(), false)), qHash(use(1, MediaRole::mediaSlide(), true)));
}

} // namespace
} // namespace qm
