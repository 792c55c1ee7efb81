/*
 * Checks replacing one media item by another, on one slide or everywhere, and removing an item
 * from a slide. The fixture spreads a photo, a clip and a theme backdrop over content, layers and
 * backgrounds, lays the document out and reads the slides back, so whole slides can be compared.
 * For replacements swapped() computes the expected slide, while removals carry a hand-written edit
 * per case. Much of the table turns on whether a slide has a background of its own or shows the
 * theme's, because the commands must treat the two differently.
 */
#include "model/documentcommands/RemoveMedia.h"
#include "model/documentcommands/ReplaceMedia.h"
#include "model/tests/documentcommands/DocumentCommandsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace doctest;
using Scope = ReplaceMedia::Scope;

// Carried by the clip's layer and its background, so the comparisons also show that replacing a
// video keeps its playback.
const VideoPlayback
        kPlayback{VideoPlayback::Start::WaitForPlay, false, true, VideoPlayback::End::Advance, 0.75};

// Tests call this again with another picture to build the expected background, which makes them
// check that the fit and the 0.25 dim survive too.
Background pictureBackground(const MediaRef& media)
{
    return Background{Background::Fill{ImageFill{media, MediaFit::Contain}}, Dim{RGBAColor::black(), 0.25}};
}

Background videoBackground(const MediaRef& media)
{
    return Background{
            Background::Fill{VideoFill{media, MediaFit::Fill, kPlayback}},
            Background::defaultDim()};
}

// Three slides have no background of their own and so show the theme's backdrop: the inheriting
// one, the photo slide and the untouched one. The other three cover it. The tests' lists of
// changed slides follow from this split.
struct MediaFixture
{
    MediaRef backdrop = picture("bg", "backdrop.jpg");
    MediaRef photo = picture("x", "photo.jpg");
    MediaRef newPhoto = picture("y", "new photo.jpg");
    MediaRef clip = movie("v", "clip.mov");
    MediaRef newClip = movie("w", "new clip.mov");

    Theme backdropTheme = theme(themeID(1), u"Backdrop"_s);
    Slide inherits = textSlide(u"Inherits"_s); // the theme's picture background, a photo layer
    Slide covered = textSlide(u"Covered"_s);   // a colour background of its own
    Slide photoSlide = mediaSlide(MediaContent::image(ImageFill{picture("x", "photo.jpg"), MediaFit::Fill}));
    Slide announcement = textSlide(u"Announcement"_s); // the photo as picture and own background
    Slide clipSlide = textSlide(u"Clip"_s);            // the clip as layer and as own background
    Slide untouched = textSlide(u"Untouched"_s);
    Presentation document;

    MediaFixture()
    {
        backdropTheme.background = pictureBackground(backdrop);
        inherits.layers = {imageLayer(photo)};
        // A colour holds no media, so it hides the theme's picture without being a use of any
        // item.
        covered.background = Background::color(RGBAColor{0.2, 0.3, 0.4, 1});
        covered.layers = {imageLayer(photo), shapeLayer()};
        announcement.content = SlideContent::text(
                TextContent{u"Picnic"_s, u"Sunday at noon"_s, u"All welcome"_s, ImageFill{photo}});
        announcement.background = pictureBackground(photo);
        announcement.layout = SlideLayout::named(LayoutID::announcement());
        photoSlide.layers = {shapeLayer()};
        Layer clipLayer = videoLayer(clip);
        // Set before the layer goes into the list below, which receives a copy.
        clipLayer.kind.as<VideoLayer>()->video.playback = kPlayback;
        clipSlide.layers = {clipLayer};
        clipSlide.background = videoBackground(clip);

        // Two slides sit inside a group, so the commands are also tried on slides that are not at
        // the top level.
        document = presentation(
                {node(inherits),
                 node(covered),
                 node(group({photoSlide, announcement})),
                 node(clipSlide),
                 node(untouched)},
                {backdropTheme});
        // Selects the backdrop theme, whose picture is what slides without their own background
        // show.
        document.themeID = backdropTheme.id;
        layOut(document);
        // Goes through pointers so that the members themselves are overwritten. Afterwards they
        // hold the generated layers too and can be compared whole with slides from a command's
        // result.
        for (Slide* slide : {&inherits, &covered, &photoSlide, &announcement, &clipSlide, &untouched}) {
            *slide = slideIn(document, slide->id);
        }
    }
};

// Every fill of the slide, its own background and the theme's left aside, with the media
// swapped: what replacing leaves on a slide.
Slide swapped(Slide slide, const QString& hash, const MediaRef& replacement)
{
    // Matches by content hash and assigns only the media, so fit and playback stay. With hash "x"
    // and the new photo, a fill of "x" gets "y", while one of "bg" is left as it is.
    const auto swap = [&](auto& fill) {
        if (fill.media.contentHash == hash) {
            fill.media = replacement;
        }
    };
    // A colour background matches neither branch and passes through unchanged.
    if (slide.background) {
        if (auto* image = std::get_if<ImageFill>(&slide.background->fill.value)) {
            swap(*image);
        } else if (auto* video = std::get_if<VideoFill>(&slide.background->fill.value)) {
            swap(*video);
        }
    }
    if (auto* text = slide.content.as<TextContent>(); text && text->image) {
        swap(*text->image);
    }
    if (auto* media = slide.content.as<MediaContent>()) {
        std::visit(swap, media->value);
    }
    // Generated layers are swapped along with the slide's own, so a replacement is expected to
    // bring content and generated layer forward together.
    for (Layer& layer : slide.layers) {
        if (auto* image = layer.kind.as<ImageLayer>()) {
            swap(image->image);
        } else if (auto* video = layer.kind.as<VideoLayer>()) {
            swap(video->video);
        }
    }
    return slide;
}

// The replacement in these commands has another name, so the titles prove that the original's file
// name is the one quoted.
TEST(ReplaceMedia, TitlesQuoteTheOriginalFileName)
{
    const MediaRef photo = picture("x", "photo.jpg");
    const ModelID<Slide> slide = ModelID<Slide>::generate();
    EXPECT_EQ(
            ReplaceMedia(photo, picture("y"), Scope::slide(slide)).name(),
            u"Replace \u2018photo.jpg\u2019"_s);
    EXPECT_EQ(
            ReplaceMedia(photo, picture("y"), Scope::everywhere()).name(),
            u"Replace \u2018photo.jpg\u2019 Everywhere"_s);
    EXPECT_EQ(RemoveMedia(photo, slide).name(), u"Remove \u2018photo.jpg\u2019"_s);
    EXPECT_NE(Scope::slide(slide), Scope::everywhere());
    EXPECT_EQ(qHash(Scope::slide(slide)), qHash(Scope::slide(slide)));
}

TEST(ReplaceMedia, OnOneSlideReplacesOnlyThatSlidesUses)
{
    const MediaFixture f;
    const struct
    {
        const char* name;
        Slide slide;
        MediaRef original;
        MediaRef replacement;
    } cases[] = {
            {"a picture layer, keeping its frame, flips, corners, blend mode and fit",
             f.covered,
             f.photo,
             f.newPhoto},
            {"media content and its generated layer", f.photoSlide, f.photo, f.newPhoto},
            {"picture content and own background", f.announcement, f.photo, f.newPhoto},
            {"a video layer and background, keeping playback and dim", f.clipSlide, f.clip, f.newClip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplaceMedia command(c.original, c.replacement, Scope::slide(c.slide.id));
        const Applied outcome = applied(command, f.document);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(*outcome.result, change({c.slide.id}));
        // The slide in the table was read back after the layout, so it can serve as the starting
        // point without another lookup.
        EXPECT_EQ(
                slideIn(outcome.after, c.slide.id),
                swapped(c.slide, c.original.contentHash, c.replacement));
        Presentation others = outcome.after;
        others.nodes = f.document.nodes;
        EXPECT_EQ(others, f.document);
        // The other slides show the same photo in several places, which is what makes this catch a
        // replacement that reaches beyond its scope.
        for (const Slide& other : {f.inherits, f.covered, f.photoSlide, f.announcement, f.clipSlide}) {
            if (other.id != c.slide.id) {
                EXPECT_EQ(slideIn(outcome.after, other.id), other);
            }
        }
    }
}

// The backdrop belongs to the theme, which other slides share, so a replacement on one slide must
// not alter it there. The slide instead gets its own background with the new picture.
TEST(ReplaceMedia, OnOneSlideShownThroughTheThemeGivesTheSlideItsOwnBackground)
{
    const MediaFixture f;
    const MediaRef newBackdrop = picture("nb", "new backdrop.jpg");
    const Applied outcome =
            applied(ReplaceMedia(f.backdrop, newBackdrop, Scope::slide(f.inherits.id)), f.document);
    ASSERT_TRUE(outcome.result.has_value());
    EXPECT_EQ(*outcome.result, change({f.inherits.id}));

    // Copying the slide first also demands that its photo layer stays, as that shows a different
    // item.
    Slide expected = f.inherits;
    expected.background = pictureBackground(newBackdrop); // the theme's fit and dim
    EXPECT_EQ(slideIn(outcome.after, f.inherits.id), expected);
    EXPECT_EQ(outcome.after.themes, f.document.themes);
    // This slide still inherits, so it goes on showing the old backdrop.
    EXPECT_EQ(slideIn(outcome.after, f.untouched.id), f.untouched);
}

TEST(ReplaceMedia, EverywhereReplacesOnEverySlideAndInTheThemes)
{
    const MediaFixture f;
    const MediaRef newBackdrop = picture("nb", "new backdrop.jpg");

    const Applied photos = applied(ReplaceMedia(f.photo, f.newPhoto, Scope::everywhere()), f.document);
    ASSERT_TRUE(photos.result.has_value());
    // The clip slide and the untouched one are absent because neither shows the photo.
    EXPECT_EQ(*photos.result, change({f.inherits.id, f.covered.id, f.photoSlide.id, f.announcement.id}));
    for (const Slide& slide :
         {f.inherits, f.covered, f.photoSlide, f.announcement, f.clipSlide, f.untouched}) {
        // For slides without the photo swapped() returns its input, so the same comparison proves
        // they were left alone.
        EXPECT_EQ(slideIn(photos.after, slide.id), swapped(slide, f.photo.contentHash, f.newPhoto));
    }
    EXPECT_EQ(photos.after.themes, f.document.themes);

    // The theme's own copy goes to the end of the themes, under the same identifier.
    Presentation withTwoThemes = f.document;
    // The document keeps its theme identifier, so this added theme is present but not the one
    // shown, and it must come through unchanged.
    withTwoThemes.themes.prepend(theme(themeID(2), u"Unused"_s));
    const Applied backdrops =
            applied(ReplaceMedia(f.backdrop, newBackdrop, Scope::everywhere()), withTwoThemes);
    ASSERT_TRUE(backdrops.result.has_value());
    // Lists the slides that see the backdrop through the theme, though their nodes do not change.
    // The last argument is set because the themes do change.
    EXPECT_EQ(*backdrops.result, change({f.inherits.id, f.photoSlide.id, f.untouched.id}, false, true));
    // Starting from a copy keeps the identifier, so the document still refers to the edited theme.
    Theme expectedTheme = f.backdropTheme;
    expectedTheme.background = pictureBackground(newBackdrop);
    EXPECT_EQ(backdrops.after.themes, (QList<Theme>{withTwoThemes.themes.first(), expectedTheme}));
    EXPECT_EQ(backdrops.after.nodes, withTwoThemes.nodes) << "slides that inherit keep inheriting";
}

// The first two cases name a missing slide as well, yet expect the error about the media: type and
// content are checked before the slide is looked up.
TEST(ReplaceMedia, RefusesInOrder)
{
    const MediaFixture f;
    const ModelID<Slide> missing = ModelID<Slide>::generate();
    // Only the file name differs. The content hash is the same, so there is nothing to replace.
    MediaRef renamed = f.photo;
    renamed.originalFilename = u"renamed.jpg"_s;
    MediaRef unsavable = f.newClip;
    // NaN compares false with any bound, so a check that only asks whether a value is too small or
    // too large would let it pass. The new clip is a video with a hash other than the clip's, so
    // the earlier refusals do not hide this one.
    unsavable.duration = std::numeric_limits<double>::quiet_NaN();
    expectFailures(
            f.document,
            {
                    {"a picture for a video",
                     make<ReplaceMedia>(f.photo, f.newClip, Scope::slide(missing)),
                     PresentationEditError::mediaTypeMismatch(MediaRef::MediaType::Image)},
                    {"the same content under another name",
                     make<ReplaceMedia>(f.photo, renamed, Scope::slide(missing)),
                     PresentationEditError::nothingToChange()},
                    {"a duration that cannot be saved",
                     make<ReplaceMedia>(f.clip, unsavable, Scope::everywhere()),
                     PresentationEditError::valueOutOfRange(u"replacement.duration"_s)},
                    {"a missing slide",
                     make<ReplaceMedia>(f.photo, f.newPhoto, Scope::slide(missing)),
                     PresentationEditError::slideNotFound(missing)},
                    {"a slide that does not show it",
                     make<ReplaceMedia>(f.photo, f.newPhoto, Scope::slide(f.untouched.id)),
                     PresentationEditError::nothingToChange()},
                    {"an item nothing shows",
                     make<ReplaceMedia>(picture("none"), f.newPhoto, Scope::everywhere()),
                     PresentationEditError::nothingToChange()},
            });
}

// What happens to the background depends on what would show once the item is gone. An own
// background is cleared if the theme shows something else, and becomes opaque black if the theme
// would bring the same item back.
TEST(RemoveMedia, TakesTheItemOffTheSlide)
{
    MediaFixture f;
    // Variants of the laid-out document in which only the theme's background differs, so the
    // fixture's slides remain valid starting points for them.
    Presentation clipTheme = f.document;
    clipTheme.themes[0].background = videoBackground(f.clip);
    Presentation photoTheme = f.document;
    photoTheme.themes[0].background = pictureBackground(f.photo);

    const struct
    {
        const char* name;
        // A reference, so the documents above have to outlive the table.
        const Presentation& document;
        Slide slide;
        MediaRef media;
        std::function<void(Slide&)> expectedEdit;
    } cases[] = {
            {"media slide becomes blank and keeps its own layers",
             f.document,
             f.photoSlide,
             f.photo,
             [](Slide& s) {
                 // Without its media the slide is blank, its layout returns to the theme's default
                 // and the layers with a slot go. The shape placed by hand has no slot and stays.
                 s.content = SlideContent::blank();
                 s.layout = SlideLayout::themeDefault();
                 s.layers.removeIf([](const Layer& layer) { return layer.slot.has_value(); });
             }},
            {"video layer and own background",
             f.document,
             f.clipSlide,
             f.clip,
             [](Slide& s) {
                 s.layers.removeIf([](const Layer& layer) { return layer.kind.as<VideoLayer>() != nullptr; });
                 // Clearing is enough here, since the theme shows the backdrop and not the clip.
                 s.background = std::nullopt;
             }},
            {"the theme shows it too: opaque black",
             clipTheme,
             f.clipSlide,
             f.clip,
             [](Slide& s) {
                 s.layers.removeIf([](const Layer& layer) { return layer.kind.as<VideoLayer>() != nullptr; });
                 // Clearing would uncover the theme's background, which shows this very clip, so
                 // black has to cover it.
                 s.background = Background::color(RGBAColor::black());
             }},
            {"the theme's background alone: opaque black",
             f.document,
             f.inherits,
             f.backdrop,
             [](Slide& s) {
                 // The slide has no background to clear, so it gets one that hides the theme's.
                 // Its photo layer stays.
                 s.background = Background::color(RGBAColor::black());
             }},
            {"picture content and own background",
             f.document,
             f.announcement,
             f.photo,
             [](Slide& s) {
                 s.content.as<TextContent>()->image = std::nullopt;
                 // Takes the image layers with or without a slot, as both kinds would show the
                 // photo.
                 s.layers.removeIf([](const Layer& layer) { return layer.kind.as<ImageLayer>() != nullptr; });
                 s.background = std::nullopt;
             }},
            {"photo layer only",
             f.document,
             f.covered,
             f.photo,
             [](Slide& s) {
                 // The photo is the first of the slide's own layers, ahead of the shape, which
                 // stays.
                 s.layers.removeFirst();
             }},
            {"the theme shows it, but the own colour background stays",
             photoTheme,
             f.covered,
             f.photo,
             [](Slide& s) {
                 // The own colour already hides the theme's photo, so no black background is
                 // called for.
                 s.layers.removeFirst();
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Applied outcome = applied(RemoveMedia(c.media, c.slide.id), c.document);
        ASSERT_TRUE(outcome.result.has_value());
        EXPECT_EQ(*outcome.result, change({c.slide.id}));
        Slide expected = c.slide;
        c.expectedEdit(expected);
        EXPECT_EQ(slideIn(outcome.after, c.slide.id), expected);
        Presentation rest = outcome.after;
        // With the nodes put back the rest must equal the case's own document, so removing an item
        // never edits a theme.
        rest.nodes = c.document.nodes;
        EXPECT_EQ(rest, c.document);
    }
}

// A use counts only if the slide shows it: the covered slide hides the theme's backdrop behind its
// colour, so removing the backdrop there changes nothing and is refused.
TEST(RemoveMedia, RefusesSlidesThatDoNotShowTheItem)
{
    const MediaFixture f;
    const ModelID<Slide> missing = ModelID<Slide>::generate();
    expectFailures(
            f.document,
            {
                    {"a missing slide",
                     make<RemoveMedia>(f.photo, missing),
                     PresentationEditError::slideNotFound(missing)},
                    {"an item the slide does not show",
                     make<RemoveMedia>(f.clip, f.untouched.id),
                     PresentationEditError::nothingToChange()},
                    {"a theme background the slide covers",
                     make<RemoveMedia>(f.backdrop, f.covered.id),
                     PresentationEditError::nothingToChange()},
            });
}

} // namespace
} // namespace qm
