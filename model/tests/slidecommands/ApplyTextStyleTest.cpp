/*
 * Checks the command that changes the text style of several layers at once. ApplyTextStyle::merged
 * holds the rule for combining a style with changes and a set of fields to clear, and is tested on
 * its own first. The later tests run the whole command on a slide inside a group and use merged to
 * work out the style they expect. They also check that the layout turns custom only if a style
 * really changed, and which error wins when the command cannot run.
 */
#include "model/slidecommands/ApplyTextStyle.h"

#include "model/tests/slidecommands/SlideCommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace slidetest;
using Field = ApplyTextStyle::Field;

// A style with every clearable field filled in, plus effect and shrinksToFit, so that a field lost
// or altered by a merge shows up in the comparison. The values differ from those the merge cases
// write, such as size 64 against 72.
TextStyle everyField()
{
    TextStyle style;
    style.fontFamily = u"Inter"_s;
    style.fontWeight = FontWeight::bold();
    style.fontSize = 64;
    style.isItalic = true;
    style.isUnderlined = false;
    style.color = RGBAColor{1, 0, 0, 1};
    style.alignment = TextStyle::Alignment::Left;
    style.lineHeight = 1.2;
    style.letterSpacing = 2;
    style.letterCase = TextStyle::LetterCase::Uppercase;
    style.effect = TextEffect::softShadow();
    style.shrinksToFit = false;
    return style;
}

// The raw texts are checked in both directions and in the order of allFields, so renaming or
// reordering a field breaks this test.
TEST(ApplyTextStyleTest, FieldsAndTheirRawValues)
{
    const QStringList raw{
            u"fontFamily"_s,
            u"fontWeight"_s,
            u"fontSize"_s,
            u"isItalic"_s,
            u"isUnderlined"_s,
            u"color"_s,
            u"alignment"_s,
            u"lineHeight"_s,
            u"letterSpacing"_s,
            u"letterCase"_s};
    const QList<Field> fields = ApplyTextStyle::allFields();
    // Stops the test on a length mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(fields.size(), raw.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(rawText(fields.at(i)), raw.at(i));
        EXPECT_EQ(enumFromRawText<Field>(raw.at(i)), fields.at(i));
    }
    // Matching is case-sensitive. The next line shows that effect is no clearable field, although
    // a style has one.
    EXPECT_EQ(enumFromRawText<Field>(u"FontSize"), std::nullopt);
    EXPECT_EQ(enumFromRawText<Field>(u"effect"), std::nullopt);
    EXPECT_EQ(enumFromRawText<Field>(u"size"), std::nullopt);
}

// Takes the fields from allFields, so a newly added field is cleared in the merge test without a
// change here.
QSet<Field> everyFieldCleared()
{
    const QList<Field> fields = ApplyTextStyle::allFields();
    return QSet<Field>(fields.cbegin(), fields.cend());
}

// Each case starts from everyField, lets expect edit a copy into the wanted result and compares
// that with the merge. Changes are applied on top of clearing, and what is neither changed nor
// cleared stays.
TEST(ApplyTextStyleTest, MergeRules)
{
    TextStyle sizeOnly;
    sizeOnly.fontSize = 72;
    TextStyle effects;
    effects.effect = TextEffect::standardOutline();
    effects.shrinksToFit = true;

    const struct
    {
        const char* name;
        TextStyle changes;
        QSet<Field> clearing;
        // A plain function pointer, so the lambdas in the table cannot capture anything and have
        // to repeat their values.
        void (*expect)(TextStyle&);
    } cases[] = {
            {"nothing to do",
             {},
             {},
             [](TextStyle&) {
             }},
            {"a change wins over clearing the same field",
             sizeOnly,
             {Field::FontSize},
             [](TextStyle& s) {
                 // The field is cleared and set at once; the result is the new 72, neither the old
                 // 64 nor an unset size.
                 s.fontSize = 72;
             }},
            {"clearing the colour only",
             {},
             {Field::Color},
             [](TextStyle& s) {
                 s.color.reset();
             }},
            {"effect and shrinking are written",
             effects,
             {},
             [](TextStyle& s) {
                 s.effect = TextEffect::standardOutline();
                 s.shrinksToFit = true;
             }},
            {"clearing every field leaves effect and shrinking",
             {},
             everyFieldCleared(),
             [](TextStyle& s) {
                 // Only these two values survive, because they cannot be named in the set to
                 // clear. A change can still overwrite them, as the case before shows.
                 TextStyle kept;
                 kept.effect = s.effect;
                 kept.shrinksToFit = s.shrinksToFit;
                 s = kept;
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle expected = everyField();
        c.expect(expected);
        EXPECT_EQ(ApplyTextStyle::merged(everyField(), c.changes, c.clearing), expected);
    }
    // Values from the changes are written without limits.
    TextStyle huge;
    huge.fontSize = 1e6;
    huge.letterSpacing = -50;
    // The base is an empty style, so an equal result means that both extreme values came through
    // unclamped.
    EXPECT_EQ(ApplyTextStyle::merged({}, huge, {}), huge);
}

// Holds a slide with two text layers and a shape, plus a second slide whose layer must not be
// reachable through the first. The identifiers are kept rather than the layers, because the
// presentation holds copies and an edit shows only there.
struct StyleSlide
{
    Presentation presentation = presentationOf({});
    ModelID<Slide> slide;
    ModelID<Layer> generated; // body slot of "text.body.centered"
    ModelID<Layer> free;
    ModelID<Layer> shape;
    ModelID<Layer> elsewhere;

    StyleSlide()
    {
        Slide s = labelled(u"A"_s, SlideContent::text({u"Welcome"_s, u"Body"_s, QString(), std::nullopt}));
        s.layout = SlideLayout::named(LayoutID::bodyCentered());
        // Claims the body slot of the named layout, which makes it a generated layer; the caption
        // below claims none. Both start with the same style, so one expected style serves for
        // both.
        const Layer g = textLayerOf(QString(), everyField(), ContentSlot::body());
        const Layer f = textLayerOf(u"Caption"_s, everyField());
        const Layer h = shapeLayerOf();
        s.layers = {g, f, h};
        Slide other = labelled(u"B"_s);
        other.layers = {textLayerOf(u"Other"_s)};
        // The slide under test sits inside a group at the second node, so the command has to find
        // slides below the top level.
        presentation.nodes = {SlideNode{other}, SlideNode{group(u"G"_s, {s})}};
        slide = s.id;
        generated = g.id;
        free = f.id;
        shape = h.id;
        elsewhere = other.layers.at(0).id;
    }

    // Looks the layer up again on each call, so a value taken before an edit can be compared with
    // one taken after it.
    [[nodiscard]] Layer layer(const ModelID<Layer>& id) const { return layerWithID(presentation, slide, id); }
};

// A shape among the layers is left alone and does not make the command fail, so a mixed selection
// can be restyled in one go.
TEST(ApplyTextStyleTest, RestylesTextLayersAndPassesOverOthers)
{
    TextStyle bigger;
    bigger.fontSize = 96;
    const struct
    {
        const char* name;
        TextStyle changes;
        QSet<Field> clearing;
        bool restyles; // the text layers' style changes
    } cases[] = {
            {"a new size", bigger, {Field::Color}, true},
            {"nothing at all", {}, {}, false},
            {"values the layers have already", everyField(), {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StyleSlide s;
        const Layer shape = s.layer(s.shape);
        // The free layer is listed twice, and the command keeps three identifiers out of the four
        // given.
        const ApplyTextStyle command(
                c.changes,
                c.clearing,
                QList{s.generated, s.free, s.shape, s.free},
                s.slide,
                u"Change Font Size"_s);
        EXPECT_EQ(command.name(), u"Change Font Size"_s);
        EXPECT_EQ(command.layerIDs.size(), 3);

        const PresentationEditResult result = applied(command, s.presentation);
        ASSERT_TRUE(result.has_value());
        // The same change is reported in the two cases where nothing differs afterwards, so a
        // command without effect still succeeds.
        EXPECT_EQ(*result, changeOf(s.slide));
        const TextStyle expected = ApplyTextStyle::merged(everyField(), c.changes, c.clearing);
        for (const ModelID<Layer>& id : {s.generated, s.free}) {
            const Layer layer = s.layer(id);
            EXPECT_EQ(layer.kind.as<TextLayer>()->style, expected);
        }
        EXPECT_EQ(s.layer(s.free).kind.as<TextLayer>()->text, u"Caption"_s);
        EXPECT_EQ(s.layer(s.shape), shape);
        // A restyled generated layer no longer matches its named layout, so the layout becomes
        // custom under the same layout identifier. A run that alters no value must leave it named.
        EXPECT_EQ(
                slideWithID(s.presentation, s.slide).layout,
                c.restyles ? SlideLayout::custom(LayoutID::bodyCentered())
                           : SlideLayout::named(LayoutID::bodyCentered()));
    }
    // The name is handed through as given, even when empty, and building the command does not
    // check that the slide or layer exists.
    EXPECT_EQ(
            ApplyTextStyle({}, {}, QList{ModelID<Layer>::generate()}, ModelID<Slide>::generate(), QString())
                    .name(),
            QString());
}

// Also fixes the order of the checks: an empty layer list is reported even though the slide is
// missing too.
TEST(ApplyTextStyleTest, RefusesBeforeAnyChange)
{
    const StyleSlide s;
    const ModelID<Slide> gone = ModelID<Slide>::generate();
    TextStyle unsavable;
    // Unlike the huge size that merging accepts, a value that is not a number is refused, and the
    // error names the field.
    unsavable.fontSize = kNaN;
    const struct
    {
        const char* name;
        TextStyle changes;
        QList<ModelID<Layer>> layers;
        ModelID<Slide> slide;
        PresentationEditError error;
    } cases[] = {
            {"no layers", {}, {}, gone, PresentationEditError::nothingToChange()},
            {"a size that is not a number",
             unsavable,
             {s.free},
             s.slide,
             PresentationEditError::valueOutOfRange(u"fontSize"_s)},
            {"a missing slide", {}, {s.free}, gone, PresentationEditError::slideNotFound(gone)},
            {"a layer of another slide",
             {},
             {s.free, s.elsewhere, s.generated},
             s.slide,
             PresentationEditError::layerNotFound(s.elsewhere, s.slide)},
    };
    // In the last case the foreign layer stands between two valid ones, so the refusal has to come
    // before the first layer is touched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the colour gives each command something to do, so a refusal cannot be put down
        // to an empty change.
        expectRefused(
                ApplyTextStyle(c.changes, {Field::Color}, c.layers, c.slide, u"Style"_s),
                s.presentation,
                c.error);
    }
}

} // namespace
} // namespace qm
