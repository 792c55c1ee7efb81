/*
 * Checks how whole slides travel over the clipboard. Copying gathers the selected slides of a
 * presentation into a flat list, encoded and decode carry them as JSON, and slidesForPaste returns
 * them with new ids. SlideCopy works out the media and plain text of one slide, and the payload
 * combines these over its slides, dropping repeated files and leaving a blank line between texts.
 * Media is identified by content hash throughout, so the same file under two names counts once.
 */
#include "model/clipboard/SlideClipboardPayload.h"

#include "model/clipboard/SlideCopy.h"
#include "model/tests/clipboard/ClipboardTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace cliptest;

const Theme kTheme = theme(1, u"Playfair Display"_s, u"Inter"_s);

// Chooses the fill by the reference's own media type; whatever is not a video becomes an image
// fill.
Background mediaBackground(const MediaRef& media)
{
    if (media.mediaType == MediaRef::MediaType::Video) {
        return Background{Background::Fill{VideoFill{media, MediaFit::Cover, VideoPlayback::background()}}};
    }
    return Background{Background::Fill{ImageFill{media, MediaFit::Cover}}};
}

// The selection is out of order and holds an id that no slide has. The result follows the
// presentation, with a grouped slide standing where its group does, and the group itself is not
// copied. The unselected slide of the same group stays out.
TEST(SlideClipboardPayload, CopiesTheSelectedSlidesInDocumentOrder)
{
    const Slide first = slideWith(textContent(u"First"_s));
    const Slide grouped = slideWith(textContent(u"Grouped"_s));
    const Slide skipped = slideWith(textContent(u"Not selected"_s));
    const Slide last = slideWith(SlideContent::blank());
    const Presentation presentation = presentationOf(
            {SlideNode{first}, SlideNode{groupOf({skipped, grouped})}, SlideNode{last}},
            kTheme);
    const QList<ClipboardMediaFile> media{mediaFile("picture", u"cross.jpg"_s)};

    const auto payload = SlideClipboardPayload::copying(
            {last.id, grouped.id, first.id, ModelID<Slide>::generate()},
            presentation,
            media);

    EXPECT_EQ(payload.slides, (QList<Slide>{first, grouped, last}));
    EXPECT_EQ(payload.media, media);
}

TEST(SlideClipboardPayload, PastesWithFreshIdentifiersAndEverythingElseKept)
{
    // Sets many fields away from plain values, so that a paste which loses one of them fails the
    // comparison at the end. The first layer is bound to a slot, and pasting must keep that
    // binding, unlike copying single layers, which removes it.
    Slide slide = slideWith(
            textContent(u"Welcome"_s),
            {textLayer({}, ContentSlot::heading()), shapeLayer(), textLayer(u"Note"_s)});
    slide.layout = SlideLayout::named(LayoutID::titleLeft());
    slide.background = Background::color(RGBAColor::black());
    slide.overrides.textColor = RGBAColor::white();
    slide.transition = TransitionSettings{TransitionSettings::Kind::Crossfade, 1.5};
    slide.notes = u"Pause here"_s;
    slide.isSkippedInPresent = true;
    slide.guides = {SlideGuide{ModelID<SlideGuide>::generate(), SlideGuide::Axis::Vertical, 960}};
    const SlideClipboardPayload payload{{slide, slideWith(SlideContent::blank())}, {}};

    // Holds raw ids, so slides, layers and guides share one set and an id reused across these
    // types would show. The payload has six: two slides, three layers and one guide.
    QSet<QUuid> seen;
    for (const Slide& s : payload.slides) {
        seen.insert(s.id.rawValue());
        for (const Layer& layer : s.layers) {
            seen.insert(layer.id.rawValue());
        }
        for (const SlideGuide& guide : s.guides) {
            seen.insert(guide.id.rawValue());
        }
    }
    // The set is not cleared between pastes, so the second must differ from the first as well as
    // from the original. Each paste adds six ids, which makes 18 at the end.
    for (int paste = 0; paste < 2; ++paste) {
        SCOPED_TRACE(paste);
        const QList<Slide> pasted = payload.slidesForPaste();
        ASSERT_EQ(pasted.size(), 2);
        for (qsizetype i = 0; i < pasted.size(); ++i) {
            const Slide& copy = pasted.at(i);
            // Starts as the original and takes over each new id from the copy, so the final
            // comparison covers everything except the ids.
            Slide expected = payload.slides.at(i);
            // The sizes must match before the loops below index both lists by the same position.
            ASSERT_EQ(copy.layers.size(), expected.layers.size());
            ASSERT_EQ(copy.guides.size(), expected.guides.size());
            EXPECT_FALSE(seen.contains(copy.id.rawValue()));
            seen.insert(copy.id.rawValue());
            expected.id = copy.id;
            for (qsizetype l = 0; l < copy.layers.size(); ++l) {
                EXPECT_FALSE(seen.contains(copy.layers.at(l).id.rawValue()));
                seen.insert(copy.layers.at(l).id.rawValue());
                expected.layers[l].id = copy.layers.at(l).id;
            }
            for (qsizetype g = 0; g < copy.guides.size(); ++g) {
                EXPECT_FALSE(seen.contains(copy.guides.at(g).id.rawValue()));
                seen.insert(copy.guides.at(g).id.rawValue());
                expected.guides[g].id = copy.guides.at(g).id;
            }
            // Slot bindings included.
            EXPECT_EQ(copy, expected);
        }
    }
}

TEST(SlideClipboardPayload, ListsTheMediaEachSlideShowsItselfOnce)
{
    const MediaRef picture = mediaRef("picture", u"cross.jpg"_s, MediaRef::MediaType::Image);
    const MediaRef movie = mediaRef("movie", u"loop.mov"_s, MediaRef::MediaType::Video);
    // Same content hash as the background video under another name. The background is listed
    // first, so its filename is the one expected.
    MediaRef movieAsLayer = movie;
    movieAsLayer.originalFilename = u"loop copy.mov"_s;
    const MediaRef still = mediaRef("still", u"still.png"_s, MediaRef::MediaType::Image);

    Slide backgroundAndLayer = slideWith(textContent(u"A"_s), {videoLayer(movieAsLayer), imageLayer(still)});
    backgroundAndLayer.background = mediaBackground(movie);
    // The picture belongs to the slide's content, not to a background or layer, and must be found
    // there even though the background is a plain colour.
    Slide announcement =
            slideWith(SlideContent::text(TextContent{u"A"_s, {}, {}, ImageFill{picture, MediaFit::Fill}}));
    announcement.background = Background::color(RGBAColor::black());
    const Slide mediaSlide = slideWith(
            SlideContent::media(MediaContent::image(ImageFill{still, MediaFit::Contain})),
            {imageLayer(picture)});
    const Slide scripture = slideWith(scriptureContent(u"For God"_s), {shapeLayer(), textLayer(u"Note"_s)});

    // Within a slide, the background comes before the layers, and so does the content's own item.
    const struct
    {
        const char* name;
        Slide slide;
        QList<MediaRef> expected;
    } cases[] = {
            {"a background video also shown by a layer", backgroundAndLayer, {movie, still}},
            {"a text slide's picture on a colour background", announcement, {picture}},
            {"a media slide's item before its layers", mediaSlide, {still, picture}},
            {"a slide without media", scripture, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlideCopy::mediaReferences(c.slide), c.expected);
    }

    // The four slides mention six files, and three remain. The first gives movie and still, the
    // third adds picture, and both files of the media slide are already listed.
    const SlideClipboardPayload payload{{backgroundAndLayer, scripture, announcement, mediaSlide}, {}};
    EXPECT_EQ(payload.mediaReferences(), (QList<MediaRef>{movie, still, picture}));
}

// The content's text comes first, then the text of layers without a slot, joined by newlines.
// Bound layers are skipped because they would repeat the content: Welcome appears once although a
// heading layer holds it too. Empty parts and empty layers add no line, but empty song lines are
// kept. Song lines also keep their chords, unlike a lyrics layer copied on its own.
TEST(SlideClipboardPayload, WritesTheSlidesTextsForOtherPrograms)
{
    const struct
    {
        const char* name;
        Slide slide;
        QString expected;
    } cases[] = {
            {"a heading of one letter", slideWith(textContent(u"W"_s)), u"W"_s},
            {"the non-empty parts of a text slide",
             slideWith(textContent(u"Welcome"_s, {}, u"10:30"_s)),
             u"Welcome\n10:30"_s},
            {"an empty verse text", slideWith(scriptureContent({})), QString()},
            {"a verse text and a note",
             slideWith(scriptureContent(u"For God"_s), {textLayer(u"Note"_s)}),
             u"For God\nNote"_s},
            {"song lines, empty ones too",
             slideWith(songContent({u"[G]Amazing grace"_s, {}, u"How sweet"_s})),
             u"[G]Amazing grace\n\nHow sweet"_s},
            {"layers bound to a slot are left out",
             slideWith(
                     textContent(u"Welcome"_s),
                     {textLayer(u"Welcome"_s, ContentSlot::heading()), textLayer({}), textLayer(u"Own"_s)}),
             u"Welcome\nOwn"_s},
            {"a blank slide", slideWith(SlideContent::blank(), {shapeLayer()}), QString()},
            {"a media slide with a caption",
             slideWith(SlideContent::media(MediaContent::image(ImageFill{})), {textLayer(u"Caption"_s)}),
             u"Caption"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlideCopy::plainText(c.slide), c.expected);
    }

    // Slides are separated by a blank line. The blank slide in the middle has no text and adds no
    // separator of its own, so Two and Three are two newlines apart, not four.
    const SlideClipboardPayload payload{
            {slideWith(textContent(u"One"_s, u"Two"_s)),
             slideWith(SlideContent::blank()),
             slideWith(scriptureContent(u"Three"_s))},
            {}};
    EXPECT_EQ(payload.plainText(), u"One\nTwo\n\nThree"_s);
}

TEST(SlideClipboardPayload, RoundTripsAsCompactJsonAndReadsStrictly)
{
    const ClipboardMediaFile file = mediaFile("picture bytes", u"cross.jpg"_s);
    Slide slide = slideWith(textContent(u"Welcome"_s), {imageLayer(file.media)});
    slide.guides = {SlideGuide{ModelID<SlideGuide>::generate(), SlideGuide::Axis::Horizontal, 540}};
    const SlideClipboardPayload payload{{slide, slideWith(scriptureContent(u"For God"_s))}, {file}};

    const auto bytes = payload.encoded();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_FALSE(bytes->contains('\n'));
    EXPECT_EQ(SlideClipboardPayload::decode(*bytes), payload);

    // Parsed back from the encoded payload, so each failing object below differs from data known
    // to decode.
    const QJsonObject valid = QJsonDocument::fromJson(*bytes).object();
    // The Qt JSON types hand out copies, so the altered entry has to be put back into the array,
    // and the array into the object, to take effect.
    QJsonObject wrongHash = valid;
    QJsonArray media = wrongHash.value(u"media").toArray();
    QJsonObject entry = media.at(0).toObject();
    // Proper Base64 of different bytes, so only the hash comparison can refuse it. The layer test
    // takes the other way and changes the hash instead.
    entry.insert(u"data", MediaBytes::base64Text("other bytes"));
    media.replace(0, entry);
    wrongHash.insert(u"media", media);
    // Both slides and media are required keys; leaving one out is not read as an empty list.
    QJsonObject noSlides = valid;
    noSlides.remove(u"slides");
    QJsonObject noMedia = valid;
    noMedia.remove(u"media");

    const struct
    {
        const char* name;
        QJsonObject object;
    } failing[] = {
            {"bytes that do not match their content hash", wrongHash},
            {"no slides", noSlides},
            {"no media", noMedia},
    };
    // Checks only that decoding fails, not the kind of error or its path.
    for (const auto& c : failing) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SlideClipboardPayload::decode(QJsonDocument(c.object).toJson()).has_value());
    }
}

} // namespace
} // namespace qm
