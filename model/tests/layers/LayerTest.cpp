/*
 * Checks how layers are written to JSON, read back and compared. Helpers build one valid layer of
 * each kind, or a valid layer object with a single member swapped, so each failing case has just
 * one thing wrong. The tests cover exact written forms, required and optional members, error kinds
 * with their coding paths, odd but finite numbers that must survive, and numbers that JSON cannot
 * hold.
 */
#include "model/layers/Layer.h"

#include "model/tests/content/JsonTestHelpers.h"

#include <QJsonDocument>
#include <QSet>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// Given in lower case here, but the written form below is expected in upper case.
const ModelID<Layer> kLayerID(QUuid(u"1b4e28ba-2fa1-4d2c-883f-0016d3cca427"_s));
// The picture has a pixel size and no last field, while the clip has it the other way round, so
// the round trip covers both optional fields present and absent.
const MediaRef
        kPicture{u"aa"_s, u"Cross.jpg"_s, MediaRef::MediaType::Image, PixelSize{800, 600}, std::nullopt};
const MediaRef kClip{u"bb"_s, u"Waves.mp4"_s, MediaRef::MediaType::Video, std::nullopt, 30};

// All fields but the kind and the slot are fixed, so two layers built here can differ only in
// those two.
Layer layerOf(Layer::Kind kind, std::optional<ContentSlot> slot = std::nullopt)
{
    return Layer{
            kLayerID,
            u"Layer"_s,
            std::move(kind),
            SlideRect{96, 54, 1728, 972},
            0,
            1,
            false,
            false,
            slot};
}

TextStyle styledText()
{
    TextStyle style;
    style.fontSize = 72;
    style.alignment = TextStyle::Alignment::Center;
    style.isItalic = true;
    return style;
}

// Tests pick entries by position: 0 is text, 1 is image and 3 is shape. Keep that order when
// adding a kind. The first two have a slot and the others have none, so both forms are
// round-tripped.
QList<Layer> everyKind()
{
    return {
            layerOf(Layer::Kind::text(TextLayer{u"Amazing grace"_s, styledText()}), ContentSlot::lyrics()),
            layerOf(Layer::Kind::image(ImageLayer{
                            ImageFill{kPicture, MediaFit::Contain},
                            true,
                            false,
                            12,
                            LayerBlendMode::Multiply}),
                    ContentSlot::media(0)),
            layerOf(Layer::Kind::video(
                    VideoLayer{VideoFill{kClip, MediaFit::Cover, VideoPlayback::background()}, 4})),
            layerOf(Layer::Kind::shape(ShapeLayer{
                    ShapeLayer::Shape::Ellipse,
                    RGBAColor{1, 0, 0, 0.5},
                    ShapeLayer::Stroke{RGBAColor::white(), 3},
                    8,
                    DropShadow{RGBAColor::black(), 10, 2, -2}})),
    };
}

// A layer object with one member replaced (or removed when `value` is undefined).
QByteArray layerJsonWith(const QString& key, const QJsonValue& value)
{
    // Starts from a complete text layer without a slot, so the object decodes unless the replaced
    // member breaks it.
    QJsonObject object = encodeJsonValue(layerOf(Layer::Kind::text(TextLayer{}))).value().toObject();
    if (value.isUndefined()) {
        object.remove(key);
    } else {
        // Inserting under an existing key replaces its value, and a key that is not there yet,
        // such as slot, is added.
        object.insert(key, value);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonValue parsed(const char* json)
{
    // Takes the value at once, so the literal passed in has to be valid JSON even when it
    // describes a malformed layer.
    return parseJson(QByteArray(json)).value();
}

TEST(Layer, EveryKindRoundTrips)
{
    const QList<Layer> layers = everyKind();
    // The layers share their identifier, name and frame, so reaching the full count shows that
    // equality takes the kind and slot into account.
    QSet<Layer> distinct;
    for (const Layer& layer : layers) {
        SCOPED_TRACE(test::compactJson(layer).toStdString());
        auto read = test::roundTrip(layer);
        ASSERT_TRUE(read.has_value()) << test::text(read.error());
        EXPECT_EQ(*read, layer);
        // Equal layers must also hash alike, or a layer read from a file would not be found in a
        // QSet.
        EXPECT_EQ(qHash(*read), qHash(layer));
        distinct.insert(layer);
    }
    EXPECT_EQ(distinct.size(), layers.size());
}

TEST(Layer, WrittenForms)
{
    Layer text = layerOf(Layer::Kind::text(TextLayer{u"Hi"_s, TextStyle{}}));
    text.frame = SlideRect{0, 0, 10, 20};
    // The whole text is compared, which pins the alphabetical key order, whole numbers without a
    // decimal point, an unset style as an empty object, and no slot key when there is no slot.
    EXPECT_EQ(
            test::compactJson(text),
            R"({"frame":{"height":20,"width":10,"x":0,"y":0},"id":"1B4E28BA-2FA1-4D2C-883F-0016D3CCA427",)"
            R"("isHidden":false,"isLocked":false,"kind":{"text":{"_0":{"style":{},"text":"Hi"}}},"name":"Layer",)"
            R"("opacity":1,"rotation":0})");

    // Fill, stroke and shadow are absent here and must be left out of the object, not written as
    // null.
    const ShapeLayer bare{ShapeLayer::Shape::Rectangle, std::nullopt, std::nullopt, 0, std::nullopt};
    EXPECT_EQ(test::compactJson(bare), R"({"cornerRadius":0,"shape":"rectangle"})");

    const Layer slotted = layerOf(Layer::Kind::shape(bare), ContentSlot::media(2));
    const QJsonObject written = encodeJsonValue(slotted).value().toObject();
    // A case is written as an object with the case name as its only key. The slot's value has the
    // label index, while the payload of a kind has none and goes under _0.
    EXPECT_EQ(written.value(u"slot"), parsed(R"({"media":{"index":2}})"));
    EXPECT_EQ(written.value(u"kind"), parsed(R"({"shape":{"_0":{"cornerRadius":0,"shape":"rectangle"}}})"));
}

TEST(Layer, SlotIsOptionalAndOtherFieldsAreRequired)
{
    // Undefined makes layerJsonWith remove the key, while null keeps it with a null value. Both
    // must read as no slot, and writing the layer again leaves the key out.
    for (const QJsonValue& absent : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null)}) {
        auto read = decodeJson<Layer>(layerJsonWith(u"slot"_s, absent));
        ASSERT_TRUE(read.has_value()) << test::text(read.error());
        EXPECT_EQ(read->slot, std::nullopt);
        EXPECT_FALSE(encodeJsonValue(*read).value().toObject().contains(u"slot"));
    }
    for (const char16_t* key :
         {u"id", u"name", u"kind", u"frame", u"rotation", u"opacity", u"isHidden", u"isLocked"}) {
        const QString name = QString::fromUtf16(key);
        SCOPED_TRACE(name.toStdString());
        auto read = decodeJson<Layer>(layerJsonWith(name, QJsonValue::Undefined));
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, Kind::KeyNotFound);
        // The path ends in the missing key itself, not in the object that lacks it.
        EXPECT_EQ(read.error().codingPath, QStringList{name});
    }
}

TEST(Layer, KindObjectNeedsExactlyOneCase)
{
    // An unknown key beside a known case is ignored, so only the known case names count.
    auto extra = decodeJson<Layer>(
            layerJsonWith(u"kind"_s, parsed(R"({"text":{"_0":{"text":"a","style":{}}},"x":1})")));
    ASSERT_TRUE(extra.has_value()) << test::text(extra.error());
    EXPECT_EQ(extra->kind, Layer::Kind::text(TextLayer{u"a"_s, TextStyle{}}));

    // The number of known cases is two, zero and zero here. In the last one, group is not a kind
    // of layer, so it counts the same as an empty object.
    for (const char* kind :
         {R"({"text":{"_0":{"text":"a","style":{}}},"image":{"_0":{}}})", "{}", R"({"group":{}})"}) {
        SCOPED_TRACE(kind);
        auto read = decodeJson<Layer>(layerJsonWith(u"kind"_s, parsed(kind)));
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, Kind::TypeMismatch);
        // The path stops at kind, because no single case was chosen to go down into.
        EXPECT_EQ(read.error().codingPath, QStringList{u"kind"_s});
        EXPECT_EQ(read.error().description, u"Invalid number of keys found, expected one.");
    }
}

TEST(Layer, RefusesMalformedPayloads)
{
    const struct
    {
        const char* name;
        const char* kind;
        // A missing member gives KeyNotFound, a value of the wrong JSON type gives TypeMismatch,
        // and a text that names no known enumeration value gives DataCorrupted.
        Kind error;
        // Runs from the layer down to the member at fault, with the case name and _0 as steps of
        // their own. A stroke without a width gives kind, shape, _0, stroke, width.
        QStringList path;
    } cases[] = {
            {"payload without _0", R"({"text":{}})", Kind::KeyNotFound, {u"kind"_s, u"text"_s, u"_0"_s}},
            {"case not an object", R"({"text":[]})", Kind::TypeMismatch, {u"kind"_s, u"text"_s}},
            {"text without style",
             R"({"text":{"_0":{"text":"a"}}})",
             Kind::KeyNotFound,
             {u"kind"_s, u"text"_s, u"_0"_s, u"style"_s}},
            {"unknown alignment",
             R"({"text":{"_0":{"text":"a","style":{"alignment":"middle"}}}})",
             Kind::DataCorrupted,
             {u"kind"_s, u"text"_s, u"_0"_s, u"style"_s, u"alignment"_s}},
            {"unknown blend mode",
             R"({"image":{"_0":{"image":{"media":{"contentHash":"a","originalFilename":"a","mediaType":"image"},)"
             R"("fit":"cover"},"isFlippedHorizontally":false,"isFlippedVertically":false,"cornerRadius":0,)"
             R"("blendMode":"overlay"}}})",
             Kind::DataCorrupted,
             {u"kind"_s, u"image"_s, u"_0"_s, u"blendMode"_s}},
            {"image without flip",
             R"({"image":{"_0":{"image":{"media":{"contentHash":"a","originalFilename":"a","mediaType":"image"},)"
             R"("fit":"cover"},"isFlippedHorizontally":false,"cornerRadius":0,"blendMode":"normal"}}})",
             Kind::KeyNotFound,
             {u"kind"_s, u"image"_s, u"_0"_s, u"isFlippedVertically"_s}},
            {"video without corner radius",
             R"({"video":{"_0":{"video":{"media":{"contentHash":"a","originalFilename":"a","mediaType":"video"},)"
             R"("fit":"cover","playback":{"whenLive":"autoplay","loops":true,"playsSound":false,)"
             R"("whenEnded":"advance","speed":1}}}}})",
             Kind::KeyNotFound,
             {u"kind"_s, u"video"_s, u"_0"_s, u"cornerRadius"_s}},
            {"unknown shape",
             R"({"shape":{"_0":{"shape":"triangle","cornerRadius":0}}})",
             Kind::DataCorrupted,
             {u"kind"_s, u"shape"_s, u"_0"_s, u"shape"_s}},
            {"shape without corner radius",
             R"({"shape":{"_0":{"shape":"ellipse"}}})",
             Kind::KeyNotFound,
             {u"kind"_s, u"shape"_s, u"_0"_s, u"cornerRadius"_s}},
            {"stroke without width",
             R"({"shape":{"_0":{"shape":"ellipse","cornerRadius":0,"stroke":{"color":"#FFFFFF"}}}})",
             Kind::KeyNotFound,
             {u"kind"_s, u"shape"_s, u"_0"_s, u"stroke"_s, u"width"_s}},
            {"shadow without blur",
             R"({"shape":{"_0":{"shape":"ellipse","cornerRadius":0,)"
             R"("shadow":{"color":"#000000","offsetX":0,"offsetY":0}}}})",
             Kind::KeyNotFound,
             {u"kind"_s, u"shape"_s, u"_0"_s, u"shadow"_s, u"blur"_s}},
            {"fill not a colour",
             R"({"shape":{"_0":{"shape":"ellipse","cornerRadius":0,"fill":true}}})",
             Kind::TypeMismatch,
             {u"kind"_s, u"shape"_s, u"_0"_s, u"fill"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The members outside kind stay valid, so the error can only come from the payload under
        // test.
        auto read = decodeJson<Layer>(layerJsonWith(u"kind"_s, parsed(c.kind)));
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.error) << test::text(read.error());
        EXPECT_EQ(read.error().codingPath, c.path) << test::text(read.error());
    }
}

// Reading and writing neither clamp nor normalise: an opacity above 1, two full turns backwards
// and a negative height all have to come back unchanged.
TEST(Layer, ValuesAreKeptAsTheyCome)
{
    Layer layer = everyKind().at(3);
    layer.opacity = 1.5;
    layer.rotation = -720;
    layer.frame = SlideRect{-10, 5000, 0, -3};
    // Entry 3 is the shape that has a stroke, so both the cast and the optional hold a value here.
    layer.kind.as<ShapeLayer>()->stroke->width = -2;
    // The lowest 64-bit integer must come back exactly, even though it passes through a JSON
    // number.
    layer.slot = ContentSlot::media(std::numeric_limits<qint64>::min());
    EXPECT_EQ(test::roundTrip(layer), layer);

    // Each copy flips one flag, so the comparisons show that both flags count towards equality and
    // are not mixed up.
    Layer locked = layer;
    locked.isLocked = true;
    EXPECT_NE(locked, layer);
    Layer hidden = layer;
    hidden.isHidden = true;
    EXPECT_NE(hidden, layer);
    EXPECT_NE(hidden, locked);
}

// JSON has no form for NaN or infinity, so writing must fail instead of putting out some other
// value.
TEST(Layer, NonFiniteNumbersFailToWriteWithTheirPath)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Layer rotated = everyKind().at(0);
    rotated.rotation = nan;
    Layer stroked = everyKind().at(3);
    stroked.kind.as<ShapeLayer>()->stroke->width = std::numeric_limits<double>::infinity();
    Layer imaged = everyKind().at(1);
    imaged.kind.as<ImageLayer>()->cornerRadius = nan;
    const struct
    {
        const char* name;
        Layer layer;
        // Writing reports the same kind of path as reading, including the case name and _0 for
        // members inside a payload.
        QStringList path;
    } cases[] = {
            {"rotation", rotated, {u"rotation"_s}},
            {"stroke width", stroked, {u"kind"_s, u"shape"_s, u"_0"_s, u"stroke"_s, u"width"_s}},
            {"corner radius", imaged, {u"kind"_s, u"image"_s, u"_0"_s, u"cornerRadius"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto written = encodeJson(c.layer);
        ASSERT_FALSE(written.has_value());
        EXPECT_EQ(written.error().codingPath, c.path);
    }
}

TEST(Layer, EnumerationsAndTheirRawTexts)
{
    EXPECT_EQ(ShapeLayer::allShapes(), (QList{ShapeLayer::Shape::Rectangle, ShapeLayer::Shape::Ellipse}));
    EXPECT_EQ(rawText(ShapeLayer::Shape::Ellipse), u"ellipse");
    EXPECT_EQ(enumFromRawText<ShapeLayer::Shape>(u"triangle"), std::nullopt);

    // Listed in the order of allLayerBlendModes, because the loop compares the two by index.
    const char16_t* const names[] = {u"normal", u"multiply", u"screen", u"darken", u"lighten"};
    // Stops the test when the counts differ, since the loop would otherwise read past the end of
    // names if a mode were added.
    ASSERT_EQ(allLayerBlendModes().size(), qsizetype(std::size(names)));
    for (qsizetype i = 0; i < allLayerBlendModes().size(); ++i) {
        EXPECT_EQ(rawText(allLayerBlendModes()[i]), QString::fromUtf16(names[i]));
        // Checks the way back as well, so each text leads to the very mode it was written from.
        EXPECT_EQ(enumFromRawText<LayerBlendMode>(QString::fromUtf16(names[i])), allLayerBlendModes()[i]);
    }
    // Matching is case-sensitive, and a text that is not in the list gives no value instead of
    // falling back to normal.
    EXPECT_EQ(enumFromRawText<LayerBlendMode>(u"Normal"), std::nullopt);
    EXPECT_EQ(enumFromRawText<LayerBlendMode>(u"overlay"), std::nullopt);
}

} // namespace
} // namespace qm
