/*
 * Checks how layers travel over the clipboard: copying picks them from a slide, encoded and decode
 * carry them as JSON, and layersForPaste hands out the layers to insert. Copying detaches a layer
 * from its slot, so the text and style the slot showed are written into the layer itself. The
 * layer keeps its id until it is pasted, when it gets a new one. Two shared themes with different
 * fonts let a result tell which theme was used. The strict reading test alters copies of one valid
 * JSON object, so each case differs from good data in one place.
 */
#include "model/clipboard/LayerClipboardPayload.h"

#include "model/clipboard/ClipboardData.h"
#include "model/tests/clipboard/ClipboardTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace cliptest;

// The first argument keeps the two theme ids apart; with equal ids the group's theme could not be
// told from the presentation's.
const Theme kPresentationTheme = theme(1, u"Playfair Display"_s, u"Inter"_s);
const Theme kGroupTheme = theme(2, u"Roboto Slab"_s, u"Source Serif 4"_s);

// Copying has to write down what the slot showed: the text from the slide's content, family and
// weight from the theme, and size and letter case from the theme unless the layer sets its own.
TEST(LayerClipboardPayload, DetachesSlotLayersKeepingWhatTheSlotShowed)
{
    // Size and case differ from the theme heading's 96 and Uppercase, so the last case shows that
    // the layer's own values win. Family and weight stay unset here and must still come from the
    // theme.
    TextStyle ownStyle;
    ownStyle.fontSize = 50;
    ownStyle.letterCase = TextStyle::LetterCase::Lowercase;
    ownStyle.color = RGBAColor::black();
    ownStyle.isItalic = true;

    // Headings and section labels resolve to the heading font at 96 in Uppercase; body, reference
    // and lyrics resolve to the body font at 64 as typed. Lyrics lose their bracketed chords and
    // are joined by a newline, so [G]Amazing [C]grace becomes Amazing grace.
    const struct
    {
        const char* name;
        SlideContent content;
        ContentSlot slot;
        TextStyle style;
        QString expectedText;
        QString expectedFamily;
        FontWeight expectedWeight;
        double expectedSize;
        TextStyle::LetterCase expectedCase;
    } cases[] = {
            {"a heading",
             textContent(u"Welcome"_s),
             ContentSlot::heading(),
             {},
             u"Welcome"_s,
             u"Playfair Display"_s,
             FontWeight::bold(),
             96,
             TextStyle::LetterCase::Uppercase},
            {"a body",
             textContent(u"Welcome"_s, u"Grace Community"_s),
             ContentSlot::body(),
             {},
             u"Grace Community"_s,
             u"Inter"_s,
             FontWeight::light(),
             64,
             TextStyle::LetterCase::AsTyped},
            // Generated layers hold no text: the reference exists only as the slot shows it.
            {"a scripture reference",
             scriptureContent(u"For God so loved"_s),
             ContentSlot::reference(),
             {},
             u"John 3:16 KJV"_s,
             u"Inter"_s,
             FontWeight::light(),
             64,
             TextStyle::LetterCase::AsTyped},
            {"a song section label",
             songContent({u"Amazing grace"_s}),
             ContentSlot::sectionLabel(),
             {},
             u"Verse 1"_s,
             u"Playfair Display"_s,
             FontWeight::bold(),
             96,
             TextStyle::LetterCase::Uppercase},
            {"lyrics as the audience sees them",
             songContent({u"[G]Amazing [C]grace"_s, u"How sweet"_s}),
             ContentSlot::lyrics(),
             {},
             u"Amazing grace\nHow sweet"_s,
             u"Inter"_s,
             FontWeight::light(),
             64,
             TextStyle::LetterCase::AsTyped},
            {"a slot the content has no text for",
             scriptureContent(u"For God"_s),
             ContentSlot::heading(),
             {},
             u"Own words"_s,
             u"Playfair Display"_s,
             FontWeight::bold(),
             96,
             TextStyle::LetterCase::Uppercase},
            {"a layer with settings of its own",
             textContent(u"Welcome"_s),
             ContentSlot::heading(),
             ownStyle,
             u"Welcome"_s,
             u"Playfair Display"_s,
             FontWeight::bold(),
             50,
             TextStyle::LetterCase::Lowercase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The layer's own text should give way to the slot's. It survives only where scripture
        // content meets a heading slot, which has no text to offer.
        const Layer original = textLayer(u"Own words"_s, c.slot, c.style);
        const Slide slide = slideWith(c.content, {original});
        const Presentation presentation = presentationOf({SlideNode{slide}}, kPresentationTheme);

        const auto payload = LayerClipboardPayload::copying({original.id}, slide, presentation);

        ASSERT_EQ(payload.layers.size(), 1);
        const Layer& copied = payload.layers.first();
        // The copy keeps the source layer's id; layersForPaste replaces it later.
        EXPECT_EQ(copied.id, original.id);
        EXPECT_EQ(copied.frame, original.frame);
        EXPECT_FALSE(copied.slot.has_value());
        const auto* text = copied.kind.as<TextLayer>();
        // ASSERT leaves the test here, because the lines below dereference the pointer.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.expectedText);
        EXPECT_EQ(text->style.fontFamily, c.expectedFamily);
        EXPECT_EQ(text->style.fontWeight, c.expectedWeight);
        EXPECT_EQ(text->style.fontSize, c.expectedSize);
        EXPECT_EQ(text->style.letterCase, c.expectedCase);
        // Everything else stays the layer's own, set or unset.
        EXPECT_EQ(text->style.color, c.style.color);
        EXPECT_EQ(text->style.isItalic, c.style.isItalic);
        EXPECT_EQ(text->style.alignment, c.style.alignment);
        EXPECT_EQ(text->style.effect, c.style.effect);
    }
}

// A group's theme beats the presentation's, and so does a heading font set on the slide. A group
// that names a theme the presentation lacks falls back to the presentation's theme instead of
// failing.
TEST(LayerClipboardPayload, ResolvesSlotStylesUnderTheThemeInEffect)
{
    // The slides below all hold this one layer, so the same id selects it in each case.
    const Layer heading = textLayer({}, ContentSlot::heading());
    const Slide slide = slideWith(textContent(u"Welcome"_s), {heading});
    // Equal content under a new slide id. The group in grouped holds only the first slide, so this
    // one is not found there and takes the presentation's theme: groups are matched by slide id,
    // not by content.
    Slide elsewhere = slide;
    elsewhere.id = ModelID<Slide>::generate();
    // Keeps the id that no group holds, so its own font must apply without the slide being found
    // in the presentation.
    Slide withOwnFont = elsewhere;
    withOwnFont.overrides.headingFont = FontChoice{u"Caveat"_s, FontWeight::medium()};
    // The group's theme is passed along here; the case with the missing theme builds the same
    // group without it.
    const Presentation grouped =
            presentationOf({SlideNode{groupOf({slide}, kGroupTheme.id)}}, kPresentationTheme, {kGroupTheme});

    const struct
    {
        const char* name;
        Slide slide;
        Presentation presentation;
        FontChoice expected;
    } cases[] = {
            {"a slide of a group with its own theme", slide, grouped, kGroupTheme.headingFont},
            {"a top-level slide",
             slide,
             presentationOf({SlideNode{slide}}, kPresentationTheme),
             kPresentationTheme.headingFont},
            {"a group whose theme is missing",
             slide,
             presentationOf({SlideNode{groupOf({slide}, kGroupTheme.id)}}, kPresentationTheme),
             kPresentationTheme.headingFont},
            {"a slide no group of the presentation holds",
             elsewhere,
             grouped,
             kPresentationTheme.headingFont},
            {"such a slide with a heading font of its own",
             withOwnFont,
             grouped,
             FontChoice{u"Caveat"_s, FontWeight::medium()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto payload = LayerClipboardPayload::copying({heading.id}, c.slide, c.presentation);
        ASSERT_EQ(payload.layers.size(), 1);
        const TextStyle& style = payload.layers.first().kind.as<TextLayer>()->style;
        EXPECT_EQ(style.fontFamily, c.expected.family);
        EXPECT_EQ(style.fontWeight, c.expected.weight);
    }
}

// The selection names the last layer before the first and adds an id that no layer has. Slide
// order decides the result, the unknown id is dropped and the unselected shape stays out: four ids
// in, three layers out.
TEST(LayerClipboardPayload, CopiesTheSelectedLayersInSlideOrder)
{
    const MediaRef picture = mediaRef("picture", u"cross.jpg"_s, MediaRef::MediaType::Image);
    const Layer first = textLayer(u"First"_s);
    // Bound to a media slot although this slide's text content carries no picture, so the copied
    // layer must still show its own image.
    const Layer generatedPicture = imageLayer(picture, ContentSlot::media(0));
    const Layer shape = shapeLayer();
    const Layer last = textLayer(u"Last"_s);
    const Slide slide = slideWith(textContent(u"Welcome"_s), {first, generatedPicture, shape, last});
    const Presentation presentation = presentationOf({SlideNode{slide}}, kPresentationTheme);
    const QList<ClipboardMediaFile> media{mediaFile("picture", u"cross.jpg"_s)};

    const auto payload = LayerClipboardPayload::copying(
            {last.id, first.id, generatedPicture.id, ModelID<Layer>::generate()},
            slide,
            presentation,
            media);

    // Detaching an image layer changes nothing but the slot.
    Layer detachedPicture = generatedPicture;
    detachedPicture.slot.reset();
    EXPECT_EQ(payload.layers, (QList<Layer>{first, detachedPicture, last}));
    EXPECT_EQ(payload.sourceSlideID, slide.id);
    // The media files come from the caller and pass through unchanged.
    EXPECT_EQ(payload.media, media);

    // An empty selection is no error: it yields no layers but still records the slide it came
    // from.
    const auto nothing = LayerClipboardPayload::copying({}, slide, presentation);
    EXPECT_TRUE(nothing.layers.isEmpty());
    EXPECT_EQ(nothing.sourceSlideID, slide.id);
}

// Each paste moves 20 further. On the source slide the offset is (number + 1) * 20, so the first
// paste does not land on the original; on another slide it is number * 20. Number 2 on the source
// slide gives 60, number 1 elsewhere gives 20. A count of -3 on another slide moves nothing rather
// than shifting the layers back.
TEST(LayerClipboardPayload, CascadesRepeatedPastes)
{
    const Layer text = textLayer(u"Welcome"_s);
    const Layer shape = shapeLayer();
    const ModelID<Slide> source = ModelID<Slide>::generate();
    const ModelID<Slide> other = ModelID<Slide>::generate();
    const LayerClipboardPayload payload{{text, shape}, source, {}};
    // With no source recorded, even the id used as the source above counts as another slide, so a
    // first paste is not moved.
    const LayerClipboardPayload withoutSource{{text, shape}, std::nullopt, {}};
    // Adding one to this as a qint64 would overflow, so the expected offset converts to double
    // before adding.
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

    const struct
    {
        const char* name;
        // A reference, so both payloads have to outlive the table.
        const LayerClipboardPayload& payload;
        qint64 number;
        ModelID<Slide> target;
        double expectedOffset;
    } cases[] = {
            {"first paste onto the source slide", payload, 0, source, 20},
            {"second paste onto the source slide", payload, 1, source, 40},
            {"third paste onto the source slide", payload, 2, source, 60},
            {"first paste onto another slide", payload, 0, other, 0},
            {"second paste onto another slide", payload, 1, other, 20},
            {"a payload that names no source slide", withoutSource, 0, source, 0},
            {"a negative count", payload, -3, other, 0},
            {"the largest count", payload, kLargest, source, (double(kLargest) + 1) * 20},
    };
    // Starts with the original ids and collects each pasted one, so an id handed out twice fails,
    // whether within one paste or across the cases.
    QSet<ModelID<Layer>> seen{text.id, shape.id};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Layer> pasted = c.payload.layersForPaste(c.number, c.target);
        ASSERT_EQ(pasted.size(), 2);
        for (qsizetype i = 0; i < pasted.size(); ++i) {
            const Layer& original = c.payload.layers.at(i);
            EXPECT_FALSE(seen.contains(pasted.at(i).id));
            seen.insert(pasted.at(i).id);
            // Takes over the new id and the expected shift, then compares whole layers, so a
            // change to another compared field fails too.
            Layer expected = original;
            expected.id = pasted.at(i).id;
            expected.frame.x += c.expectedOffset;
            expected.frame.y += c.expectedOffset;
            EXPECT_EQ(pasted.at(i), expected);
        }
    }
}

// The frame starts at (100, 200), so -2500 gives (-2400, -2300), with the size untouched and no
// clamping to the slide. Ids stay the same as well: making new ones belongs to layersForPaste.
TEST(LayerClipboardPayload, OffsetMovesOnlyTheOrigin)
{
    const QList<Layer> layers{textLayer(u"A"_s), shapeLayer()};
    const QList<Layer> moved = LayerClipboardPayload::offset(layers, -2500);
    ASSERT_EQ(moved.size(), 2);
    for (qsizetype i = 0; i < moved.size(); ++i) {
        Layer expected = layers.at(i);
        expected.frame = SlideRect{-2400, -2300, 640, 360};
        EXPECT_EQ(moved.at(i), expected);
    }
}

TEST(LayerClipboardPayload, ListsEachMediaFileOnceAndTheTextsAsPlainText)
{
    const MediaRef picture = mediaRef("picture", u"cross.jpg"_s, MediaRef::MediaType::Image);
    // Same content hash under another filename. Files are told apart by hash, so this must not be
    // listed as a further file, and the name seen first is the one kept.
    MediaRef samePictureRenamed = picture;
    samePictureRenamed.originalFilename = u"cross copy.jpg"_s;
    const MediaRef movie = mediaRef("movie", u"loop.mov"_s, MediaRef::MediaType::Video);
    // The text layer without text must not add a blank line to the plain text. Media is listed in
    // order of first appearance, which puts the picture before the movie.
    const LayerClipboardPayload payload{
            {textLayer(u"Welcome"_s),
             imageLayer(picture),
             textLayer({}),
             shapeLayer(),
             videoLayer(movie),
             imageLayer(samePictureRenamed),
             textLayer(u"Home"_s)},
            std::nullopt,
            {}};

    EXPECT_EQ(payload.mediaReferences(), (QList<MediaRef>{picture, movie}));
    EXPECT_EQ(payload.plainText(), u"Welcome\nHome"_s);
    EXPECT_EQ(
            (LayerClipboardPayload{{shapeLayer(), imageLayer(picture)}, std::nullopt, {}}.plainText()),
            QString());
}

// Turns a value into an object that tests can alter key by key. toObject gives an empty object for
// other kinds of JSON value, so pass only types that encode as objects.
QJsonObject jsonObject(const auto& value)
{
    return encodeJsonValue(value).value().toObject();
}

TEST(LayerClipboardPayload, RoundTripsAsCompactJson)
{
    // The byte ff cannot occur in UTF-8, so these bytes come back intact only if the JSON carries
    // them in a text form such as Base64.
    const ClipboardMediaFile file = mediaFile(QByteArray::fromHex("fffe") + "picture bytes", u"cross.jpg"_s);
    const LayerClipboardPayload payload{
            {textLayer(u"Welcome"_s), imageLayer(file.media)},
            ModelID<Slide>::generate(),
            {file}};

    const auto bytes = payload.encoded();
    ASSERT_TRUE(bytes.has_value());
    // A line break inside a JSON string is escaped, so a raw one could only come from indented
    // output.
    EXPECT_FALSE(bytes->contains('\n'));
    // Comparing the result with a plain payload holds only if decoding succeeded.
    EXPECT_EQ(LayerClipboardPayload::decode(*bytes), payload);

    // An absent source is written by leaving the key out, not as null. Reading accepts both forms,
    // as the next test shows.
    const LayerClipboardPayload withoutSource{payload.layers, std::nullopt, {}};
    const QJsonObject written = jsonObject(withoutSource);
    EXPECT_FALSE(written.contains(u"sourceSlideID"));
    EXPECT_EQ(LayerClipboardPayload::decode(withoutSource.encoded().value()), withoutSource);
}

// The layers and media keys are required, while the source slide may be absent or null. A source
// slide that is present but no identifier is an error and is not read as having none.
TEST(LayerClipboardPayload, ReadsPastedDataStrictly)
{
    const ClipboardMediaFile file = mediaFile("picture bytes", u"cross.jpg"_s);
    const QJsonObject valid =
            jsonObject(LayerClipboardPayload{{textLayer(u"A"_s)}, ModelID<Slide>::generate(), {file}});
    // Changes one key in a copy of valid, so a failure can only come from that key. An undefined
    // value means the key is left out.
    const auto with = [&](QStringView key, const QJsonValue& value) {
        QJsonObject object = valid;
        if (value.isUndefined()) {
            object.remove(key);
        } else {
            object.insert(key, value);
        }
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    };
    // Alters one key of a single media entry, which is why the expected paths run through media
    // and Index 0.
    const auto mediaWith = [&](QStringView key, const QJsonValue& value) {
        QJsonObject media = jsonObject(file);
        media.insert(key, value);
        return with(u"media", QJsonArray{media});
    };
    QJsonObject wrongHash = jsonObject(file.media);
    // A well-formed digest of different bytes, so only comparing it with the data can reject it.
    wrongHash.insert(u"contentHash", MediaBytes::sha256Text("other bytes"));
    QJsonObject upperCaseHash = jsonObject(file.media);
    // The same digest with its letters raised: digests are compared as text, not by the value of
    // their hex digits.
    upperCaseHash.insert(u"contentHash", file.media.contentHash.toUpper());

    using Kind = DecodingError::Kind;
    // The Base64 case has ten characters, which is not a multiple of four, so it fails for its
    // padding. A hash that does not match is reported at data, not at the content hash inside the
    // reference.
    const struct
    {
        const char* name;
        QByteArray bytes;
        std::optional<Kind> failure; // none: reads, with no source slide
        QStringList path = {};
    } cases[] = {
            {"no source slide", with(u"sourceSlideID", QJsonValue::Undefined), std::nullopt},
            {"a null source slide", with(u"sourceSlideID", QJsonValue::Null), std::nullopt},
            {"no layers", with(u"layers", QJsonValue::Undefined), Kind::KeyNotFound, {}},
            {"no media", with(u"media", QJsonValue::Undefined), Kind::KeyNotFound, {}},
            {"a source slide that is no identifier",
             with(u"sourceSlideID", u"slide 1"_s),
             Kind::DataCorrupted,
             {u"sourceSlideID"_s}},
            {"data that is not Base64",
             mediaWith(u"data", u"cGljdHVyZQ"_s),
             Kind::DataCorrupted,
             {u"media"_s, u"Index 0"_s, u"data"_s}},
            {"bytes that do not match their content hash",
             mediaWith(u"media", wrongHash),
             Kind::DataCorrupted,
             {u"media"_s, u"Index 0"_s, u"data"_s}},
            {"a content hash in upper case",
             mediaWith(u"media", upperCaseHash),
             Kind::DataCorrupted,
             {u"media"_s, u"Index 0"_s, u"data"_s}},
            {"an array", "[]", Kind::TypeMismatch, {}},
            {"text that is not JSON", "{\"layers\": [", Kind::DataCorrupted, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = LayerClipboardPayload::decode(c.bytes);
        if (!c.failure) {
            // A failure here prints the decoder's error and ends the whole test, so later cases do
            // not run.
            ASSERT_TRUE(decoded.has_value()) << describe(decoded.error()).toStdString();
            EXPECT_FALSE(decoded->sourceSlideID.has_value());
            // A first paste without a source slide has offset zero, so x stays at the 100 that
            // layerOf gave it.
            EXPECT_EQ(decoded->layersForPaste(0, ModelID<Slide>::generate()).first().frame.x, 100);
            continue;
        }
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error().kind, *c.failure);
        // An empty path means that the case does not check the path, not that the path must be
        // empty.
        if (!c.path.isEmpty()) {
            EXPECT_EQ(decoded.error().codingPath, c.path);
        }
    }

    // Unknown keys are ignored. Plain toJson indents its output, so this also shows that
    // whitespace between tokens is accepted.
    QJsonObject extra = valid;
    extra.insert(u"comesFrom", u"another program"_s);
    EXPECT_TRUE(LayerClipboardPayload::decode(QJsonDocument(extra).toJson()).has_value());
}

// One byte past the limit is already refused. The size check has to stay ahead of parsing, or the
// decoder would read undefined contents.
TEST(LayerClipboardPayload, RefusesOversizedDataBeforeParsingIt)
{
    // Left uninitialised: the pages are never touched, as the contents are never read.
    const QByteArray tooLarge(ClipboardData::maximumPayloadBytes + 1, Qt::Uninitialized);
    const auto decoded = LayerClipboardPayload::decode(tooLarge);
    ASSERT_FALSE(decoded.has_value());
    EXPECT_EQ(decoded.error().kind, DecodingError::Kind::DataCorrupted);
    // The size in the message is written out while the array above follows the constant, so a
    // changed limit needs a new message here too.
    EXPECT_EQ(decoded.error().description, u"The pasted data is larger than 256 MB and is not read."_s);
}

} // namespace
} // namespace qm
