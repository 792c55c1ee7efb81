/*
 * Checks that a layer's style, meaning its opacity and for a text layer its text style, can be
 * captured, turned into JSON and back, and pasted onto layers of a slide. The first tests work on
 * plain values and JSON. The later ones build a StyleSlide, run ApplyLayerStyle on its
 * presentation through the shared helpers, then look the layers up again by identifier. Tables of
 * cases pair each input with the exact style or error expected. A refused paste must also leave
 * the presentation as it was.
 */
#include "model/slidecommands/LayerStyle.h"

#include "model/slidecommands/ApplyLayerStyle.h"
#include "model/tests/slidecommands/SlideCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace slidetest;

// Sets one field that colourAndFamily() leaves alone. Because the two styles share no field that
// is set, a paste that merged them would give a different result from one that replaces the old
// style.
TextStyle sizeOnly(double size)
{
    TextStyle style;
    style.fontSize = size;
    return style;
}

TextStyle colourAndFamily()
{
    TextStyle style;
    style.color = RGBAColor{1, 0, 0, 1};
    style.fontFamily = u"Inter"_s;
    return style;
}

// The text style is optional so that "no text style" differs from "a text style with nothing set".
// A picture gives std::nullopt, while a text layer without styling gives an empty TextStyle.
TEST(LayerStyleTest, CaptureTakesTheOwnTextStyleAndTheOpacity)
{
    Layer text = textLayerOf(u"Words"_s, sizeOnly(72));
    text.opacity = 0.8;
    Layer picture = imageLayerOf();
    picture.opacity = 0.5;
    EXPECT_EQ(LayerStyle::of(text), (LayerStyle{sizeOnly(72), 0.8}));
    EXPECT_EQ(LayerStyle::of(picture), (LayerStyle{std::nullopt, 0.5}));
    EXPECT_EQ(LayerStyle::of(textLayerOf(u"Plain"_s)), (LayerStyle{TextStyle{}, 1}));
    EXPECT_EQ(LayerStyle::pasteboardType(), u"com.marrowvale.quillmere.layer-style"_s);
}

// Pins down which malformed input is repaired and which is refused. A finite opacity outside 0 to
// 1 is clamped, so 7 reads as 1 and -0.5 as 0. A missing, null or mistyped opacity is an error,
// whereas a null text style counts as none and unknown keys are ignored.
TEST(LayerStyleTest, ReadsClipboardJsonStrictly)
{
    using Kind = DecodingError::Kind;
    const struct
    {
        const char* name;
        const char* json;
        // Decides which half of the loop checks the row: with a style the read must succeed and
        // equal it, and with std::nullopt the read must fail with the kind below.
        std::optional<LayerStyle> style;
        Kind kind = Kind::DataCorrupted;
        // An empty path means the row does not check the coding path, not that the path must be
        // empty.
        QStringList path = {};
    } cases[] = {
            {"only the opacity", R"({"opacity": 0.5})", LayerStyle{std::nullopt, 0.5}},
            {"a text style, a null and other keys",
             R"({"opacity": 1, "textStyle": {"fontSize": 72}, "x": null})",
             LayerStyle{sizeOnly(72), 1}},
            {"a null text style", R"({"opacity": 0.25, "textStyle": null})", LayerStyle{std::nullopt, 0.25}},
            {"an opacity above 1 is clamped", R"({"opacity": 7})", LayerStyle{std::nullopt, 1}},
            {"an opacity below 0 is clamped", R"({"opacity": -0.5})", LayerStyle{std::nullopt, 0}},
            {"no opacity", R"({"textStyle": {}})", std::nullopt, Kind::KeyNotFound},
            {"a null opacity", R"({"opacity": null})", std::nullopt, Kind::ValueNotFound, {u"opacity"_s}},
            {"an opacity as text", R"({"opacity": "0.5"})", std::nullopt, Kind::TypeMismatch, {u"opacity"_s}},
            {"an overflowing number", R"({"opacity": 1e999})", std::nullopt, Kind::DataCorrupted},
            {"a text style of the wrong form",
             R"({"opacity": 1, "textStyle": "big"})",
             std::nullopt,
             Kind::TypeMismatch,
             {u"textStyle"_s}},
            {"not an object", R"(["opacity"])", std::nullopt, Kind::TypeMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded<LayerStyle> read = decodeJson<LayerStyle>(QByteArray(c.json));
        if (c.style) {
            EXPECT_EQ(read, *c.style);
            continue;
        }
        // The fatal form leaves the test at once when a bad input was accepted, so error() is not
        // read from a result that holds a value.
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind);
        if (!c.path.isEmpty()) {
            EXPECT_EQ(read.error().codingPath, c.path);
        }
    }
    const LayerStyle style{colourAndFamily(), 0.75};
    // Encoding and then decoding must give back the same style, here with a colour, a font family
    // and an opacity of 0.75.
    EXPECT_EQ(decodeJsonValue<LayerStyle>(encodeJsonValue(style).value()), style);
    // Without a text style the key is left out altogether rather than written as null, so opacity
    // is the only key.
    EXPECT_EQ(
            encodeJsonValue(LayerStyle{std::nullopt, 1}).value().toObject().keys(),
            QStringList{u"opacity"_s});
}

// Numbers JSON text cannot hold may still arrive in a JSON value built in memory.
TEST(LayerStyleTest, RefusesNumbersThatAreNotFinite)
{
    // Finiteness has to be checked before clamping: an infinite opacity would otherwise turn into
    // 1 and pass as valid. The font size row shows that the check reaches into the nested text
    // style and reports the path from the outer key inwards.
    const struct
    {
        const char* name;
        QJsonObject json;
        QStringList path;
    } cases[] = {
            {"the opacity", {{u"opacity"_s, kNaN}}, {u"opacity"_s}},
            {"an endless opacity is not clamped", {{u"opacity"_s, kInfinity}}, {u"opacity"_s}},
            {"a font size",
             {{u"opacity"_s, 1}, {u"textStyle"_s, QJsonObject{{u"fontSize"_s, -kInfinity}}}},
             {u"textStyle"_s, u"fontSize"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded<LayerStyle> read = decodeJsonValue<LayerStyle>(c.json);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, DecodingError::Kind::DataCorrupted);
        EXPECT_EQ(read.error().codingPath, c.path);
    }
}

// A fresh two-slide presentation for each paste test. Slide A has a named layout and four layers:
// one in the body slot, a free text layer, a picture and a shape. Slide B holds one layer, whose
// identifier exists in the presentation but not on slide A. Every instance generates its own
// identifiers, so they can't be mixed between instances.
struct StyleSlide
{
    Presentation presentation = presentationOf({});
    // The slide as it was built. The presentation holds its own copy, so after a command this
    // member still shows the old state; use it for its identifier and read layers through layer().
    Slide slide;
    ModelID<Layer> generatedBody; // body slot of "text.body.centered"
    ModelID<Layer> freeText;
    ModelID<Layer> picture;
    ModelID<Layer> shape;
    ModelID<Slide> other;
    ModelID<Layer> otherLayer;

    StyleSlide()
    {
        slide = labelled(u"A"_s, SlideContent::text({u"Welcome"_s, u"Body"_s, QString(), std::nullopt}));
        slide.layout = SlideLayout::named(LayoutID::bodyCentered());
        const Layer body = textLayerOf(QString(), colourAndFamily(), ContentSlot::body());
        const Layer free = textLayerOf(u"Caption"_s, colourAndFamily());
        const Layer image = imageLayerOf();
        const Layer box = shapeLayerOf();
        slide.layers = {body, free, image, box};
        Slide second = labelled(u"B"_s);
        second.layers = {textLayerOf(u"Elsewhere"_s)};
        // The nodes take copies of the slides, so the layers and the layout must be in place
        // before this line.
        presentation.nodes = {SlideNode{slide}, SlideNode{second}};
        generatedBody = body.id;
        freeText = free.id;
        picture = image.id;
        shape = box.id;
        other = second.id;
        otherLayer = second.layers.at(0).id;
    }

    // Reads from the presentation, so it returns the layer's current state after a command. The
    // result is a copy and can be kept to compare with later.
    [[nodiscard]] Layer layer(const ModelID<Layer>& id) const
    {
        return layerWithID(presentation, slide.id, id);
    }
};

// Covers both directions between text and other layers: a style without a text part leaves text
// styles untouched, and a style with one changes only the opacity of a shape. It also shows when
// the slide's layout turns from named to custom.
TEST(ApplyLayerStyleTest, PastesOpacityEverywhereAndTextStylesWhole)
{
    // A picture's style onto two text layers: opacity only.
    {
        StyleSlide s;
        const ApplyLayerStyle command(
                LayerStyle{std::nullopt, 0.5},
                QList{s.freeText, s.generatedBody},
                s.slide.id);
        EXPECT_EQ(command.name(), u"Paste Style"_s);
        const PresentationEditResult result = applied(command, s.presentation);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, changeOf(s.slide.id));
        for (const ModelID<Layer>& id : {s.freeText, s.generatedBody}) {
            EXPECT_EQ(s.layer(id).opacity, 0.5);
            // Both text layers began with this colour and family, so it must survive a paste that
            // carries no text style.
            EXPECT_EQ(s.layer(id).kind.as<TextLayer>()->style, colourAndFamily());
        }
        // The generated layer changed, so the layout is no longer the named one.
        EXPECT_EQ(
                slideWithID(s.presentation, s.slide.id).layout,
                SlideLayout::custom(LayoutID::bodyCentered()));
    }
    // A text layer's style replaces the whole own style; a shape takes the opacity only.
    {
        StyleSlide s;
        // Copied before the paste so that the whole shape can be compared afterwards, with the
        // opacity as the only permitted difference.
        const Layer shapeBefore = s.layer(s.shape);
        ASSERT_TRUE(applied(ApplyLayerStyle(
                                    LayerStyle{sizeOnly(72), 0.9},
                                    QList{s.freeText, s.shape},
                                    s.slide.id),
                            s.presentation)
                            .has_value());
        const Layer text = s.layer(s.freeText);
        // The layer had a colour and a family before. Equality with sizeOnly(72) shows that both
        // are gone, so the pasted style replaced the old one instead of being merged into it.
        EXPECT_EQ(text.kind.as<TextLayer>()->style, sizeOnly(72));
        EXPECT_EQ(text.kind.as<TextLayer>()->text, u"Caption"_s);
        Layer expectedShape = shapeBefore;
        expectedShape.opacity = 0.9;
        EXPECT_EQ(s.layer(s.shape), expectedShape);
        // Only free layers changed: the named layout stays.
        EXPECT_EQ(
                slideWithID(s.presentation, s.slide.id).layout,
                SlideLayout::named(LayoutID::bodyCentered()));
    }
}

// Pasting a layer's own style back succeeds and still reports the slide as changed, although the
// presentation stays equal. The layout therefore stays named: a real difference on the slot layer
// turns it into a custom one, not the mere act of pasting.
TEST(ApplyLayerStyleTest, AStyleEqualToTheLayersLeavesTheLayoutAlone)
{
    StyleSlide s;
    const Layer body = s.layer(s.generatedBody);
    const Presentation before = s.presentation;
    const PresentationEditResult result =
            applied(ApplyLayerStyle(LayerStyle::of(body), QList{s.generatedBody}, s.slide.id),
                    s.presentation);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, changeOf(s.slide.id));
    EXPECT_EQ(s.presentation, before);
}

// Each row expects one exact error, which also fixes the order of the checks: an empty layer list
// is reported even when the slide is missing too.
TEST(ApplyLayerStyleTest, RefusesBeforeAnyChange)
{
    const StyleSlide s;
    const ModelID<Slide> gone = ModelID<Slide>::generate();
    TextStyle unsavable;
    unsavable.lineHeight = kInfinity;
    const struct
    {
        const char* name;
        LayerStyle style;
        QList<ModelID<Layer>> layers;
        ModelID<Slide> slide;
        PresentationEditError error;
    } cases[] = {
            {"no layers, even on a missing slide",
             {std::nullopt, 0.5},
             {},
             gone,
             PresentationEditError::nothingToChange()},
            {"a missing slide",
             {std::nullopt, 0.5},
             {s.freeText},
             gone,
             PresentationEditError::slideNotFound(gone)},
            {"a layer of another slide among existing ones",
             {std::nullopt, 0.5},
             {s.freeText, s.picture, s.otherLayer, s.shape},
             s.slide.id,
             PresentationEditError::layerNotFound(s.otherLayer, s.slide.id)},
            {"an opacity that is not a number",
             {std::nullopt, kNaN},
             {s.freeText},
             s.slide.id,
             PresentationEditError::valueOutOfRange(u"opacity"_s)},
            {"a text style that could not be saved",
             {unsavable, 1},
             {s.freeText},
             s.slide.id,
             PresentationEditError::valueOutOfRange(u"textStyle.lineHeight"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(ApplyLayerStyle(c.style, c.layers, c.slide), s.presentation, c.error);
    }
}

} // namespace
} // namespace qm
