/*
 * Exercises the layout engine, which merges a slide's content, a layout and the slide's existing
 * layers into a new layer list. The helpers build slides with two sorts of layer: user layers,
 * which carry no slot, and generated ones, which do. The tests pass these in with a hand-built
 * definition, a layout identifier, a theme or a whole presentation. They then check which layers
 * were kept, rebuilt or dropped, and where the rebuilt run landed. Later tests turn an edited
 * slide's layout custom and back, and refresh slides after a change of theme or group. New layers
 * get new identifiers, so comparisons between rebuilds use names and frames instead.
 */
#include "model/layout/LayoutEngine.h"

#include "model/layout/BuiltInLayouts.h"
#include "model/layout/SlotContent.h"
#include "model/tests/layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// Returns the same value on each call, so a test can put one picture() in the slide and compare
// the resulting layer with a second one.
ImageFill picture()
{
    MediaRef media;
    media.contentHash = QString(64, QLatin1Char('c'));
    media.originalFilename = u"sunrise.jpg"_s;
    return {media, MediaFit::Contain};
}

// Sets the media type explicitly, where picture() relies on the default. The other fields of the
// fill keep their defaults, so two calls compare equal.
VideoFill film()
{
    MediaRef media;
    media.contentHash = QString(64, QLatin1Char('d'));
    media.originalFilename = u"loop.mov"_s;
    media.mediaType = MediaRef::MediaType::Video;
    VideoFill fill;
    fill.media = media;
    return fill;
}

// The slide starts without layers; a test that needs previous ones assigns them afterwards. With
// the default argument the layout comes from whichever theme applies to the slide.
Slide slideWith(SlideContent content, SlideLayout layout = SlideLayout::themeDefault())
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = std::move(content);
    slide.layout = std::move(layout);
    return slide;
}

// The heading is left empty on purpose while body and footer are filled: an empty text still earns
// a layer, but a missing image does not.
Slide textSlide(std::optional<ImageFill> image = std::nullopt)
{
    return slideWith(SlideContent::text({QString(), u"Body text"_s, u"Footer"_s, std::move(image)}));
}

// Leaves the slot unset. That is what makes the layer the user's own, to be carried through a
// rebuild unchanged.
Layer userLayer(const QString& name)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = name;
    layer.kind = Layer::Kind::text(TextLayer{name, TextStyle{}});
    layer.frame = {10, 20, 300, 40};
    return layer;
}

// A user layer becomes a generated one by gaining a slot. Its text, style and frame differ from
// what the layouts here produce, so a layer that was not rebuilt stands out.
Layer generatedLayer(ContentSlot slot, const QString& name = u"Old"_s)
{
    Layer layer = userLayer(name);
    layer.kind = Layer::Kind::text(TextLayer{u"stale text"_s, TextStyle{}});
    layer.slot = std::move(slot);
    return layer;
}

// Keeps the order of the list, so one comparison checks both the number of layers and their
// sequence.
QStringList namesOf(const QList<Layer>& layers)
{
    QStringList names;
    for (const Layer& layer : layers) {
        names.append(layer.name);
    }
    return names;
}

TextPlacement textPlacement(double fontSize)
{
    return {fontSize, TextStyle::Alignment::Left, 1.2, std::nullopt};
}

// Heading, body and a picture beside them. Built by hand: the engine takes any
// definition it is given.
LayoutDefinition headingBodyPicture()
{
    // There is no footer slot, so the footer text of textSlide() yields no layer: two layers come
    // out without a picture, three with one.
    return {LayoutID::titleLeft(),
            SlideKind::Text,
            u"Left"_s,
            std::nullopt,
            {{ContentSlot::heading(), {96, 54, 1000, 200}, true, textPlacement(96), std::nullopt},
             {ContentSlot::body(), {96, 300, 1000, 600}, true, textPlacement(60), std::nullopt},
             {ContentSlot::media(0), {1200, 300, 600, 600}, false, std::nullopt, MediaPlacement{16}}}};
}

// One definition is run twice, without and with a picture, to show that the media slot alone
// depends on the content being there.
TEST(LayoutEngine, BuildsOneLayerPerSlotTheContentFills)
{
    const LayoutDefinition definition = headingBodyPicture();

    const QList<Layer> withoutPicture = LayoutEngine::layers(textSlide(), definition);
    EXPECT_EQ(namesOf(withoutPicture), (QStringList{u"Heading"_s, u"Body"_s}));

    const QList<Layer> layers = LayoutEngine::layers(textSlide(picture()), definition);
    // Has to be an assertion that stops the test: with all three slots filled, layer i belongs to
    // slot i, and the loop below indexes both lists with the same number.
    ASSERT_EQ(namesOf(layers), (QStringList{u"Heading"_s, u"Body"_s, u"Media"_s}));
    for (qsizetype i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        const Layer& layer = layers[i];
        EXPECT_EQ(layer.slot, definition.slots[i].slot);
        EXPECT_EQ(layer.frame, definition.slots[i].frame);
        EXPECT_EQ(layer.rotation, 0);
        EXPECT_EQ(layer.opacity, 1);
        EXPECT_FALSE(layer.isHidden);
        EXPECT_FALSE(layer.isLocked);
    }
    // The heading is empty and still gets its layer; no generated layer holds text.
    const auto* heading = layers[0].kind.as<TextLayer>();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(*heading, (TextLayer{QString(), textPlacement(96).textStyle()}));
    EXPECT_EQ(layers[1].kind, Layer::Kind::text(TextLayer{QString(), textPlacement(60).textStyle()}));
    // The fill comes from the slide, while the 16 comes from the slot's media placement.
    EXPECT_EQ(
            layers[2].kind,
            Layer::Kind::image(ImageLayer{picture(), false, false, 16, LayerBlendMode::Normal}));
    EXPECT_NE(layers[0].id, layers[1].id);
}

// The previous layer is found by its slot, not its name: it is called "Renamed" and is still taken
// for the body. Identifier, opacity, hidden and locked survive; name, frame, rotation and content
// are overwritten.
TEST(LayoutEngine, RebuildingKeepsWhatTheUserSetAndResetsWhatTheLayoutDecides)
{
    Slide slide = textSlide();
    Layer previous = generatedLayer(ContentSlot::body(), u"Renamed"_s);
    previous.opacity = 0.4;
    previous.isHidden = true;
    previous.isLocked = true;
    previous.rotation = 15;
    previous.frame = {1, 2, 3, 4};
    slide.layers = {previous};

    // One layer goes in and two come out. The heading precedes the body in the definition, so the
    // old layer reappears at index 1.
    const QList<Layer> layers = LayoutEngine::layers(slide, headingBodyPicture());
    ASSERT_EQ(layers.size(), 2);
    const Layer& body = layers[1];
    EXPECT_EQ(body.id, previous.id);
    EXPECT_EQ(body.opacity, 0.4);
    EXPECT_TRUE(body.isHidden);
    EXPECT_TRUE(body.isLocked);
    EXPECT_EQ(body.name, u"Body"_s);
    EXPECT_EQ(body.frame, (SlideRect{96, 300, 1000, 600}));
    EXPECT_EQ(body.rotation, 0);
    EXPECT_EQ(body.kind, Layer::Kind::text(TextLayer{QString(), textPlacement(60).textStyle()}));
    // The heading had no previous layer.
    EXPECT_NE(layers[0].id, previous.id);
    EXPECT_EQ(layers[0].opacity, 1);
}

// Generated layers come back as one unbroken run, even if user layers had been placed between
// them. From A, heading, B, footer, C the run starts after A, and the footer goes because the
// layout has no slot for it, which leaves A, Heading, Body, B, C.
TEST(LayoutEngine, InsertsTheRunWhereTheFirstGeneratedLayerStood)
{
    const Layer a = userLayer(u"A"_s);
    const Layer b = userLayer(u"B"_s);
    const Layer c = userLayer(u"C"_s);

    Slide mixed = textSlide();
    mixed.layers = {a, generatedLayer(ContentSlot::heading()), b, generatedLayer(ContentSlot::footer()), c};
    const QList<Layer> rebuilt = LayoutEngine::layers(mixed, headingBodyPicture());
    EXPECT_EQ(namesOf(rebuilt), (QStringList{u"A"_s, u"Heading"_s, u"Body"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(rebuilt[0], a);
    EXPECT_EQ(rebuilt[3], b);
    EXPECT_EQ(rebuilt[4], c);

    // With no generated layer to mark the place, the run goes after the last user layer.
    Slide onlyUsers = textSlide();
    onlyUsers.layers = {a, b};
    EXPECT_EQ(
            namesOf(LayoutEngine::layers(onlyUsers, headingBodyPicture())),
            (QStringList{u"A"_s, u"B"_s, u"Heading"_s, u"Body"_s}));
}

// When two previous layers claim the same slot, the first passes on its identifier and the second
// disappears. The heading must not pick up the leftover identifier either.
TEST(LayoutEngine, TakesTheFirstOfTwoPreviousLayersOfOneSlot)
{
    Slide slide = textSlide();
    const Layer first = generatedLayer(ContentSlot::body(), u"First"_s);
    const Layer second = generatedLayer(ContentSlot::body(), u"Second"_s);
    slide.layers = {first, second};
    const QList<Layer> layers = LayoutEngine::layers(slide, headingBodyPicture());
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(layers[1].id, first.id);
    EXPECT_NE(layers[0].id, second.id);
    EXPECT_NE(layers[1].id, second.id);
}

// A previous layer can be reused once. Both slots ask for the body here: the first takes over the
// old identifier and the second has to get a new one.
TEST(LayoutEngine, NeverGivesTwoLayersOneIdentifier)
{
    // Only a hand-built definition can place a slot twice; the catalogue refuses it.
    LayoutDefinition twice = headingBodyPicture();
    twice.slots[0].slot = ContentSlot::body();
    Slide slide = textSlide();
    const Layer previous = generatedLayer(ContentSlot::body());
    slide.layers = {previous};
    const QList<Layer> layers = LayoutEngine::layers(slide, twice);
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(layers[0].id, previous.id);
    EXPECT_NE(layers[1].id, previous.id);
}

// The definition is for text slides and the content is scripture, so no slot can be filled. The
// old verse layer is removed with nothing in its place, and the user's layer remains.
TEST(LayoutEngine, ASlideOfAnotherKindLosesItsGeneratedLayers)
{
    Slide scripture = slideWith(SlideContent::scripture(ScriptureContent::make(
            VerseReference{BibleBook(u"JHN"_s), 1, 1},
            std::nullopt,
            TranslationID(u"WEB"_s),
            u"In the beginning"_s)));
    const Layer user = userLayer(u"Logo"_s);
    scripture.layers = {generatedLayer(ContentSlot::verseText()), user};
    EXPECT_EQ(LayoutEngine::layers(scripture, headingBodyPicture()), QList<Layer>{user});
}

// The two slots differ in their media placement: the first has none and the second has 30. A layer
// showing 30 would have been built from the wrong slot; the expected 0 is what a slot without a
// placement gives.
TEST(LayoutEngine, MediaSlidesFillOnlyTheFirstMediaSlot)
{
    const LayoutDefinition twoSlots{
            LayoutID::framed(),
            SlideKind::Media,
            u"Framed"_s,
            std::nullopt,
            {{ContentSlot::media(0), {0, 0, 900, 1080}, true, std::nullopt, std::nullopt},
             {ContentSlot::media(1), {1000, 0, 900, 1080}, true, std::nullopt, MediaPlacement{30}}}};

    const QList<Layer> video =
            LayoutEngine::layers(slideWith(SlideContent::media(MediaContent::video(film()))), twoSlots);
    ASSERT_EQ(video.size(), 1);
    EXPECT_EQ(video[0].slot, ContentSlot::media(0));
    EXPECT_EQ(video[0].kind, Layer::Kind::video(VideoLayer{film(), 0}));

    const QList<Layer> image =
            LayoutEngine::layers(slideWith(SlideContent::media(MediaContent::image(picture()))), twoSlots);
    ASSERT_EQ(image.size(), 1);
    EXPECT_EQ(
            image[0].kind,
            Layer::Kind::image(ImageLayer{picture(), false, false, 0, LayerBlendMode::Normal}));
}

// A named layout wins whatever the content, even on a blank slide, and a custom one answers with
// its base. Custom without a base and theme default both fall back to the theme's entry for the
// kind of content. Media ignores the theme, and blank content has no default at all.
TEST(LayoutEngine, ChoosesTheSlidesLayoutOrItsThemesDefault)
{
    // Each kind gets a different layout, so reading the wrong kind's entry gives a wrong answer
    // instead of passing by chance.
    Theme theme;
    theme.text.layout = LayoutID::bodyTop();
    theme.scripture.layout = LayoutID::referenceAbove();
    theme.song.layout = LayoutID::lyricsWithSectionLabel();
    const SlideContent song = SlideContent::song(SongSlideContent::make(
            ModelID<Song>::generate(),
            ModelID<SongSection>::generate(),
            0,
            u"Chorus"_s,
            {u"Hallelujah"_s}));
    const SlideContent scripture = SlideContent::scripture(ScriptureContent::make(
            VerseReference{BibleBook(u"GEN"_s), 1, 1},
            std::nullopt,
            TranslationID(u"WEB"_s),
            u"In"_s));
    const SlideContent media = SlideContent::media(MediaContent::image(picture()));

    const struct
    {
        const char* name;
        Slide slide;
        std::optional<LayoutID> layout;
    } cases[] = {
            {"named",
             slideWith(SlideContent::blank(), SlideLayout::named(LayoutID::framed())),
             LayoutID::framed()},
            {"custom based on a layout",
             slideWith(song, SlideLayout::custom(LayoutID::quoteLeft())),
             LayoutID::quoteLeft()},
            {"custom without a base follows the theme",
             slideWith(song, SlideLayout::custom()),
             LayoutID::lyricsWithSectionLabel()},
            {"text default", textSlide(), LayoutID::bodyTop()},
            {"scripture default", slideWith(scripture), LayoutID::referenceAbove()},
            {"media is always full screen", slideWith(media), LayoutID::fullScreen()},
            {"blank has none", slideWith(SlideContent::blank()), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayoutEngine::layoutID(c.slide, theme), c.layout);
    }
}

// Runs the whole path from theme to layout identifier to built-in definition to layers, once for
// each kind of content.
TEST(LayoutEngine, GivesASlideOfEachKindTheLayersOfItsBuiltInLayout)
{
    const Theme theme; // title centred, reference below, lyrics only
    const Layer user = userLayer(u"Watermark"_s);
    const struct
    {
        const char* name;
        SlideContent content;
        // The expected slots in layer order; empty where the slide should keep nothing but the
        // user's layer.
        QList<ContentSlot> generated;
    } cases[] = {
            {"text",
             SlideContent::text({u"Welcome"_s, QString(), QString(), std::nullopt}),
             {ContentSlot::heading(), ContentSlot::body(), ContentSlot::footer()}},
            {"scripture",
             SlideContent::scripture(ScriptureContent::make(
                     VerseReference{BibleBook(u"PSA"_s), 23, 1},
                     std::nullopt,
                     TranslationID(u"KJV"_s),
                     u"The Lord is my shepherd"_s)),
             {ContentSlot::verseText(), ContentSlot::reference()}},
            {"song",
             SlideContent::song(SongSlideContent::make(
                     ModelID<Song>::generate(),
                     ModelID<SongSection>::generate(),
                     0,
                     u"Verse 1"_s,
                     {u"[G]Amazing grace"_s})),
             {ContentSlot::lyrics()}},
            {"media", SlideContent::media(MediaContent::image(picture())), {ContentSlot::media(0)}},
            {"blank", SlideContent::blank(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Slide slide = slideWith(c.content);
        // None of the cases expects a section label, so this layer has to vanish each time and its
        // identifier must not turn up on another layer. It stands after the user layer, so the new
        // run begins at index 1.
        const Layer stale = generatedLayer(ContentSlot::sectionLabel());
        slide.layers = {user, stale};
        const QList<Layer> layers = LayoutEngine::layers(slide, theme);
        ASSERT_EQ(layers.size(), 1 + c.generated.size());
        EXPECT_EQ(layers[0], user);
        // A blank slide has no layout identifier, so the optional is dereferenced only when layers
        // are expected.
        const std::optional<LayoutDefinition> definition =
                c.generated.isEmpty() ? std::nullopt
                                      : BuiltInLayouts::definition(*LayoutEngine::layoutID(slide, theme));
        for (qsizetype i = 0; i < c.generated.size(); ++i) {
            SCOPED_TRACE(i);
            const Layer& layer = layers[1 + i];
            EXPECT_EQ(layer.slot, c.generated[i]);
            EXPECT_NE(layer.id, stale.id);
            // Checked inside the loop because the blank case rightly has no definition, and its
            // loop body does not run.
            ASSERT_TRUE(definition.has_value());
            EXPECT_EQ(layer.frame, definition->placement(c.generated[i])->frame);
            // The media case yields an image layer, for which this cast gives null and the text
            // check is skipped.
            if (const auto* text = layer.kind.as<TextLayer>()) {
                EXPECT_TRUE(text->text.isEmpty());
            }
        }
    }
}

// An unknown identifier must not cost the slide its layers: they come back as they were, with a
// critical line in the log. Asking twice logs twice, so the message is not limited to the first
// time.
TEST(LayoutEngine, KeepsTheLayersOfALayoutItDoesNotKnowAndSaysSo)
{
    Slide slide = textSlide();
    slide.layers = {userLayer(u"A"_s), generatedLayer(ContentSlot::body())};
    const test::LayoutsLogCapture log;
    EXPECT_EQ(LayoutEngine::layers(slide, LayoutID(u"text.gone"_s)), slide.layers);
    EXPECT_EQ(LayoutEngine::layers(slide, LayoutID(u"text.gone"_s)), slide.layers);
    EXPECT_EQ(
            log.captured(),
            QStringList(2, u"critical: Unknown layout text.gone; keeping the slide's layers"_s));

    // No layout is different from an unknown one: the generated layer is dropped and the user's is
    // kept.
    const QList<Layer> none = LayoutEngine::layers(slide, std::optional<LayoutID>());
    EXPECT_EQ(namesOf(none), QStringList{u"A"_s});
}

// Follows a slide through an edit and a reset. Editing a generated layer makes the layout custom
// but remembers its base, so that a reset can return to it.
TEST(LayoutEngine, TurnsAnEditedLayoutCustomAndResetsIt)
{
    Slide slide = textSlide();
    const Layer user = userLayer(u"A"_s);
    const Layer generated = generatedLayer(ContentSlot::body());
    slide.layers = {user, generated};
    slide.layout = SlideLayout::named(LayoutID::bodyTop());

    // A layer counts as generated if it belongs to the slide and has a slot. An identifier the
    // slide does not contain gives false.
    EXPECT_TRUE(LayoutEngine::isLayoutGenerated(slide, generated.id));
    EXPECT_FALSE(LayoutEngine::isLayoutGenerated(slide, user.id));
    EXPECT_FALSE(LayoutEngine::isLayoutGenerated(slide, ModelID<Layer>::generate()));

    // The result tells whether the layout changed: false for a user layer, true for the first edit
    // of a generated one, false again once the layout is custom. The layers themselves are left
    // alone.
    EXPECT_FALSE(LayoutEngine::markLayoutCustom(slide, user.id));
    EXPECT_EQ(slide.layout, SlideLayout::named(LayoutID::bodyTop()));
    EXPECT_TRUE(LayoutEngine::markLayoutCustom(slide, generated.id));
    EXPECT_EQ(slide.layout, SlideLayout::custom(LayoutID::bodyTop()));
    EXPECT_FALSE(LayoutEngine::markLayoutCustom(slide, generated.id));
    EXPECT_EQ(slide.layout, SlideLayout::custom(LayoutID::bodyTop()));
    EXPECT_EQ(slide.layers, (QList<Layer>{user, generated}));
    EXPECT_EQ(LayoutEngine::layoutAfterReset(slide), SlideLayout::named(LayoutID::bodyTop()));

    // Theme default has no identifier to remember, so the custom layout has no base, and resetting
    // it leads back to theme default.
    slide.layout = SlideLayout::themeDefault();
    EXPECT_TRUE(LayoutEngine::markLayoutCustom(slide, generated.id));
    EXPECT_EQ(slide.layout, SlideLayout::custom());
    EXPECT_EQ(LayoutEngine::layoutAfterReset(slide), SlideLayout::themeDefault());

    // A layout that is not custom is its own reset value.
    slide.layout = SlideLayout::named(LayoutID::framed());
    EXPECT_EQ(LayoutEngine::layoutAfterReset(slide), SlideLayout::named(LayoutID::framed()));
    slide.layout = SlideLayout::themeDefault();
    EXPECT_EQ(LayoutEngine::layoutAfterReset(slide), SlideLayout::themeDefault());
}

// Sets the text layout only; scripture and song keep their defaults. The new identifier keeps two
// themes apart even if they share a layout.
Theme themeWithTextLayout(const LayoutID& layout)
{
    Theme theme;
    theme.id = ModelID<Theme>::generate();
    theme.name = layout.rawValue;
    theme.text.layout = layout;
    return theme;
}

// Without a theme of its own the group follows the theme of the presentation.
SlideGroup groupOf(QList<Slide> slides, std::optional<ModelID<Theme>> themeID = std::nullopt)
{
    SlideGroup group;
    group.id = ModelID<SlideGroup>::generate();
    group.name = u"Group"_s;
    group.themeID = std::move(themeID);
    group.slides = std::move(slides);
    return group;
}

// Flattens the nodes in order, a lone slide counting as one and a group as all its slides, so
// tests can address slides by position.
QList<Slide> slidesOf(const Presentation& presentation)
{
    QList<Slide> slides;
    for (const SlideNode& node : presentation.nodes) {
        slides += node.slides();
    }
    return slides;
}

// Names and frames: what a layout decides, without the fresh identifiers.
QStringList placed(const QList<Layer>& layers)
{
    QStringList lines;
    for (const Layer& layer : layers) {
        lines.append(layer.name + u" "_s + layer.frame.description());
    }
    return lines;
}

// Lets the engine itself compute the expected side from an explicit layout. The tests then check
// which layout was chosen, without repeating its coordinates.
QStringList placedBy(const Slide& slide, const LayoutID& layout)
{
    return placed(LayoutEngine::layers(slide, std::optional<LayoutID>(layout)));
}

// Layers no layout would make, so a rebuild always shows.
Slide staleTextSlide(SlideLayout layout = SlideLayout::themeDefault())
{
    Slide slide = textSlide();
    slide.layout = std::move(layout);
    // Tests rely on this order: the user's layer at index 0, the generated body at index 1.
    slide.layers = {userLayer(u"User"_s), generatedLayer(ContentSlot::body())};
    return slide;
}

// The theme of a group takes precedence over that of the presentation. The same slide is laid out
// first inside a group with the quote theme, then at top level, where the presentation's theme
// applies.
TEST(LayoutEngine, UsesTheLayoutOfTheSlidesGroupTheme)
{
    const Theme top = themeWithTextLayout(LayoutID::bodyTop());
    const Theme quote = themeWithTextLayout(LayoutID::quoteLeft());
    const Slide slide = staleTextSlide();
    Presentation presentation;
    presentation.themeID = top.id;
    presentation.themes = {top, quote};
    presentation.nodes = {SlideNode{groupOf({slide}, quote.id)}};

    EXPECT_EQ(placed(LayoutEngine::layers(slide, presentation)), placedBy(slide, LayoutID::quoteLeft()));
    presentation.nodes = {SlideNode{slide}};
    EXPECT_EQ(placed(LayoutEngine::layers(slide, presentation)), placedBy(slide, LayoutID::bodyTop()));
    // Guards the two checks above: if both layouts placed the layers alike, those checks could not
    // tell one theme from the other.
    EXPECT_NE(placedBy(slide, LayoutID::bodyTop()), placedBy(slide, LayoutID::quoteLeft()));
}

// A refresh compares the layout each slide got before with the one it gets now, and rebuilds only
// slides that follow the theme and whose layout differs.
TEST(LayoutEngine, RefreshesOnlySlidesWhoseThemeDefaultLayoutChanged)
{
    const Theme top = themeWithTextLayout(LayoutID::bodyTop());
    const Theme quote = themeWithTextLayout(LayoutID::quoteLeft());
    // A different theme by identifier and scripture layout, but with the same text layout as the
    // first.
    Theme topWithOtherScripture = top;
    topWithOtherScripture.id = ModelID<Theme>::generate();
    topWithOtherScripture.scripture.layout = LayoutID::referenceHidden();

    const Slide topLevel = staleTextSlide();
    const Slide grouped = staleTextSlide();
    const Slide named = staleTextSlide(SlideLayout::named(LayoutID::titleLeft()));
    const Slide custom = staleTextSlide(SlideLayout::custom());
    const Slide inQuoteGroup = staleTextSlide();
    Presentation before;
    before.themeID = top.id;
    before.themes = {top, quote, topWithOtherScripture};
    // Flattened, this gives topLevel, grouped, named, custom and inQuoteGroup at indices 0 to 4,
    // which the checks below use.
    before.nodes = {
            SlideNode{topLevel},
            SlideNode{groupOf({grouped, named, custom})},
            SlideNode{groupOf({inQuoteGroup}, quote.id)}};

    // Works on a copy, so each call starts from the same state. The slide it appends has no
    // counterpart in the earlier presentation and must keep its layers; it is then removed so that
    // the returned list lines up with the original slides.
    const auto layersAfterThemeChange = [&](const ModelID<Theme>& themeID) {
        Presentation after = before;
        after.themeID = themeID;
        const Slide added = staleTextSlide();
        after.nodes.append(SlideNode{added});
        LayoutEngine::refreshThemeDefaultLayouts(after, before);
        QList<QList<Layer>> layers;
        for (const Slide& slide : slidesOf(after)) {
            layers.append(slide.layers);
        }
        EXPECT_EQ(layers.last(), added.layers);
        layers.removeLast();
        return layers;
    };

    const QList<QList<Layer>> quoted = layersAfterThemeChange(quote.id);
    EXPECT_EQ(placed(quoted[0]), placedBy(topLevel, LayoutID::quoteLeft()));
    EXPECT_EQ(placed(quoted[1]), placedBy(grouped, LayoutID::quoteLeft()));
    EXPECT_EQ(quoted[1][0], grouped.layers[0]);
    EXPECT_EQ(quoted[1][1].id, grouped.layers[1].id); // the body keeps its identity
    // These three stay as they were for different reasons: one names its layout, one is custom and
    // must not lose the user's edits, and one already took its layout from its group's theme.
    EXPECT_EQ(quoted[2], named.layers);
    EXPECT_EQ(quoted[3], custom.layers);
    EXPECT_EQ(quoted[4], inQuoteGroup.layers);

    // A theme whose text layout is the same changes no text slide.
    const QList<QList<Layer>> unchanged = layersAfterThemeChange(topWithOtherScripture.id);
    EXPECT_EQ(
            unchanged,
            (QList<QList<Layer>>{
                    topLevel.layers,
                    grouped.layers,
                    named.layers,
                    custom.layers,
                    inQuoteGroup.layers}));
}

// The presentation's theme stays the same here. Moving into the group alone switches the slide
// from the body-top to the quote-left layout, so the refresh has to look at the theme each slide
// really uses.
TEST(LayoutEngine, RefreshesASlideMovedIntoAGroupWithAnotherTheme)
{
    const Theme top = themeWithTextLayout(LayoutID::bodyTop());
    const Theme quote = themeWithTextLayout(LayoutID::quoteLeft());
    const Slide moved = staleTextSlide();
    const Slide stays = staleTextSlide();
    Presentation before;
    before.themeID = top.id;
    before.themes = {top, quote};
    before.nodes = {SlideNode{moved}, SlideNode{stays}};

    Presentation after = before;
    after.nodes = {SlideNode{groupOf({moved}, quote.id)}, SlideNode{stays}};
    LayoutEngine::refreshThemeDefaultLayouts(after, before);
    const QList<Slide> slides = slidesOf(after);
    ASSERT_EQ(slides.size(), 2);
    EXPECT_EQ(placed(slides[0].layers), placedBy(moved, LayoutID::quoteLeft()));
    EXPECT_EQ(slides[1].layers, stays.layers);
}

} // namespace
} // namespace qm
