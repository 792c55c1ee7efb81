/*
 * Exercises the building blocks of editing commands: titles with counts, checks on lengths, names
 * and savable numbers, checks that nodes and layers exist and are of the right kind, and the step
 * that updates one layer. A check gives back either success or a PresentationEditError, and the
 * tests compare the whole error, including the identifier or path it names. Tests that need a
 * document build their own Service, so edits do not leak between them. The update tests also
 * compare against a copy taken beforehand, to show what must stay untouched.
 */
#include "model/commands/CommandSteps.h"

#include "model/tests/commands/CommandsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace test;
using CommandSteps::CountedNoun;

// A count of one drops the number and uses the singular; the other counts here, zero included,
// write the number and the plural. "Move" with 3 gives "Move 3 Layers", and 12345 is written
// without separators.
TEST(CommandStepsTest, CountedTitles)
{
    const struct
    {
        const char* name;
        // A view does not own its text. The verbs are literals with static storage, so the views
        // stay valid for the whole loop.
        QStringView verb;
        qsizetype count;
        CountedNoun noun;
        QString title;
    } cases[] = {
            {"one layer", u"Move", 1, CountedNoun::Layer, u"Move Layer"_s},
            {"three layers", u"Move", 3, CountedNoun::Layer, u"Move 3 Layers"_s},
            {"no layers", u"Delete", 0, CountedNoun::Layer, u"Delete 0 Layers"_s},
            {"one slide", u"Skip", 1, CountedNoun::Slide, u"Skip Slide"_s},
            {"no slides", u"Group", 0, CountedNoun::Slide, u"Group 0 Slides"_s},
            {"no digit grouping", u"Hide", 12345, CountedNoun::Slide, u"Hide 12345 Slides"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommandSteps::countedTitle(c.verb, c.count, c.noun), c.title);
    }
}

// Negative zero passes because it is not less than zero. NaN needs a test of its own in the code
// under test: comparing it with zero is false in either direction, so a plain "less than zero"
// check would let it through.
TEST(CommandStepsTest, LengthsAreFiniteAndNotNegative)
{
    const struct
    {
        const char* name;
        double value;
        bool accepted;
    } cases[] = {
            {"zero", 0.0, true},
            {"negative zero", -0.0, true},
            {"large", 1e300, true},
            {"negative", -0.5, false},
            {"infinity", kInfinity, false},
            {"negative infinity", -kInfinity, false},
            {"not a number", kNaN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = CommandSteps::checkLength(c.value, u"shadow.blur"_s);
        EXPECT_EQ(checked.has_value(), c.accepted);
        // error() may be read only when the check failed. The path given to checkLength must come
        // back unchanged in the error.
        if (!c.accepted) {
            EXPECT_EQ(checked.error(), PresentationEditError::valueOutOfRange(u"shadow.blur"_s));
        }
    }
}

TEST(CommandStepsTest, NamesAreTrimmedAtBothEnds)
{
    // Only the ends are trimmed; the space between the two words stays.
    EXPECT_EQ(CommandSteps::trimmedName(u"  Lower third \n"_s), u"Lower third"_s);
    // Trimming covers Unicode spaces too: here a line separator in front and a no-break space
    // behind.
    EXPECT_EQ(CommandSteps::trimmedName(u"\u2028Title\u00A0"_s), u"Title"_s);
    // A name made only of white space is treated like a null string: both are empty after trimming
    // and are refused.
    EXPECT_EQ(CommandSteps::trimmedName(u" \t\r\n "_s).error(), PresentationEditError::emptyName());
    EXPECT_EQ(CommandSteps::trimmedName(QString()).error(), PresentationEditError::emptyName());
}

// The second argument is the root of the reported path, and the names of the nested fields are
// added to it. The caller thus decides whether the path starts with "style" or "layers".
TEST(CommandStepsTest, UnsavableNumbersAreNamedByTheirPath)
{
    TextStyle style;
    style.fontSize = kNaN;
    EXPECT_EQ(
            CommandSteps::checkSavable(style, u"style").error(),
            PresentationEditError::valueOutOfRange(u"style.fontSize"_s));

    TextStyle shadowed;
    // The infinite value is the shadow's blur, two levels below the style, so the path has to pass
    // through both the effect and its shadow.
    shadowed.effect = TextEffect::shadow(DropShadow{RGBAColor::black(), kInfinity, 0, 2});
    EXPECT_EQ(
            CommandSteps::checkSavable(shadowed, u"style").error(),
            PresentationEditError::valueOutOfRange(u"style.effect.shadow.blur"_s));

    // List positions appear in square brackets, counted from zero. The first layer is left valid,
    // so the expected layers[1] shows that the check goes on past a good element.
    QList<Layer> layers = {textLayer(), shapeLayer()};
    layers[1].frame.x = -kInfinity;
    EXPECT_EQ(
            CommandSteps::checkSavable(layers, u"layers").error(),
            PresentationEditError::valueOutOfRange(u"layers[1].frame.x"_s));

    EXPECT_TRUE(CommandSteps::checkSavable(textLayer(), u"layer").has_value());
}

TEST(CommandStepsTest, NodeCheck)
{
    const Service service;
    const auto missingSlide = ModelID<Slide>::generate();
    const auto missingGroup = ModelID<SlideGroup>::generate();
    // Slide and group identifiers are separate types but share one node identifier, so a single
    // set can mix them. These two helpers do the wrapping for the table.
    const auto slideNode = [](const ModelID<Slide>& id) {
        return SlideNode::ID{id};
    };
    const auto groupNode = [](const ModelID<SlideGroup>& id) {
        return SlideNode::ID{id};
    };
    // The group's identifier reused as a slide identifier names no slide.
    const ModelID<Slide> groupAsSlide(service.group.rawValue());

    // An empty error means that the check must pass. An empty set is not a pass: it gives
    // nothingToChange. The mixed row shows that a slide inside a group is found as well as one at
    // the top level.
    const struct
    {
        const char* name;
        QSet<SlideNode::ID> ids;
        std::optional<PresentationEditError> error;
    } cases[] = {
            {"empty", {}, PresentationEditError::nothingToChange()},
            {"top-level slide, grouped slide and group",
             {slideNode(service.namedSlide), slideNode(service.otherSlide), groupNode(service.group)},
             std::nullopt},
            {"missing slide", {slideNode(missingSlide)}, PresentationEditError::slideNotFound(missingSlide)},
            {"missing group", {groupNode(missingGroup)}, PresentationEditError::groupNotFound(missingGroup)},
            {"a group is no slide",
             {slideNode(groupAsSlide)},
             PresentationEditError::slideNotFound(groupAsSlide)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = CommandSteps::checkNodesExist(c.ids, service.presentation);
        if (c.error) {
            ASSERT_FALSE(checked.has_value());
            EXPECT_EQ(checked.error(), *c.error);
        } else {
            EXPECT_TRUE(checked.has_value());
        }
    }
}

TEST(CommandStepsTest, LayerChecksNameTheLayerAndItsSlide)
{
    const Service service;
    const Slide slide = service.slide(service.namedSlide);

    // A layer of another slide is not found on this one.
    EXPECT_EQ(
            CommandSteps::checkLayersExist(QSet{service.image, service.otherShape}, slide).error(),
            PresentationEditError::layerNotFound(service.otherShape, service.namedSlide));
    // Both layers are on the slide, so the set passes. The set before it had just one foreign
    // layer, which keeps the expected error the same whatever order the QSet is walked in.
    EXPECT_TRUE(CommandSteps::checkLayersExist(QSet{service.image, service.shape}, slide).has_value());

    // Each row holds one layer and the result of asking for each of the four kinds: empty for its
    // own kind, and for the other three the error of the kind that was asked for, not of the kind
    // the layer has.
    const struct
    {
        const char* name;
        ModelID<Layer> layer;
        std::optional<PresentationEditError> textError;
        std::optional<PresentationEditError> imageError;
        std::optional<PresentationEditError> videoError;
        std::optional<PresentationEditError> shapeError;
    } cases[] = {
            {"text",
             service.userText,
             std::nullopt,
             PresentationEditError::notAnImageLayer(service.userText),
             PresentationEditError::notAVideoLayer(service.userText),
             PresentationEditError::notAShapeLayer(service.userText)},
            {"image",
             service.image,
             PresentationEditError::notATextLayer(service.image),
             std::nullopt,
             PresentationEditError::notAVideoLayer(service.image),
             PresentationEditError::notAShapeLayer(service.image)},
            {"video",
             service.video,
             PresentationEditError::notATextLayer(service.video),
             PresentationEditError::notAnImageLayer(service.video),
             std::nullopt,
             PresentationEditError::notAShapeLayer(service.video)},
            {"shape",
             service.shape,
             PresentationEditError::notATextLayer(service.shape),
             PresentationEditError::notAnImageLayer(service.shape),
             PresentationEditError::notAVideoLayer(service.shape),
             std::nullopt},
    };
    // A failed ASSERT returns only from this lambda, so the remaining kinds of the same row are
    // still checked. It also requires the lambda to return nothing.
    const auto expectChecked = [](const CommandSteps::Checked& checked,
                                  const std::optional<PresentationEditError>& error) {
        if (error) {
            ASSERT_FALSE(checked.has_value());
            EXPECT_EQ(checked.error(), *error);
        } else {
            EXPECT_TRUE(checked.has_value());
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSet<ModelID<Layer>> ids{c.layer};
        expectChecked(CommandSteps::checkLayerKinds<TextLayer>(ids, slide), c.textError);
        expectChecked(CommandSteps::checkLayerKinds<ImageLayer>(ids, slide), c.imageError);
        expectChecked(CommandSteps::checkLayerKinds<VideoLayer>(ids, slide), c.videoError);
        expectChecked(CommandSteps::checkLayerKinds<ShapeLayer>(ids, slide), c.shapeError);
    }

    // This overload finds the slide by identifier first. With an unknown slide the error names the
    // slide, even though the layer does exist on another one.
    const auto missingSlide = ModelID<Slide>::generate();
    EXPECT_EQ(
            CommandSteps::checkLayerKinds<TextLayer>(
                    QSet{service.userText},
                    missingSlide,
                    service.presentation)
                    .error(),
            PresentationEditError::slideNotFound(missingSlide));
    // The layer's presence is checked before its kind: a layer of another slide gives
    // layerNotFound, not notATextLayer.
    EXPECT_EQ(
            CommandSteps::checkLayerKinds<TextLayer>(
                    QSet{service.otherShape},
                    service.namedSlide,
                    service.presentation)
                    .error(),
            PresentationEditError::layerNotFound(service.otherShape, service.namedSlide));
}

TEST(CommandStepsTest, UpdateStepMarksTheLayoutOfChangedGeneratedLayers)
{
    const auto move = [](Layer& layer) {
        layer.frame.x += 10;
    };
    // Runs like a real change but leaves the layer equal to what it was. The table uses it to show
    // that the layout is marked by comparing results, not merely because the function was called.
    const auto keep = [](Layer& layer) {
        layer.frame.x += 0;
    };

    // Only a real change to a generated layer turns the layout into a custom one. A named layout
    // keeps its identifier, so titleCentered becomes custom titleCentered, while the theme default
    // becomes custom without one. Changing a user layer leaves the layout as it was.
    const struct
    {
        const char* name;
        SlideLayout layout;
        bool generated;
        bool changes;
        SlideLayout expected;
    } cases[] = {
            {"named, generated, changed",
             SlideLayout::named(LayoutID::titleCentered()),
             true,
             true,
             SlideLayout::custom(LayoutID::titleCentered())},
            {"theme default, generated, changed",
             SlideLayout::themeDefault(),
             true,
             true,
             SlideLayout::custom()},
            {"custom stays",
             SlideLayout::custom(LayoutID::bodyTop()),
             true,
             true,
             SlideLayout::custom(LayoutID::bodyTop())},
            {"named, generated, unchanged",
             SlideLayout::named(LayoutID::titleCentered()),
             true,
             false,
             SlideLayout::named(LayoutID::titleCentered())},
            {"named, user layer, changed",
             SlideLayout::named(LayoutID::titleCentered()),
             false,
             true,
             SlideLayout::named(LayoutID::titleCentered())},
            {"theme default, user layer, changed",
             SlideLayout::themeDefault(),
             false,
             true,
             SlideLayout::themeDefault()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The content slot is what makes a layer generated; the text layer without one stands for
        // a layer added by the user.
        const Layer layer = c.generated ? textLayer(u"Heading"_s, ContentSlot::heading()) : textLayer();
        // The target sits at index 1 behind a shape, so the checks below can show that only the
        // target moved and its neighbour is unchanged.
        Slide slide = textSlide(c.layout, {shapeLayer(), layer});
        const Slide before = slide;
        const auto updated = c.changes ? CommandSteps::updateLayer(slide, layer.id, move)
                                       : CommandSteps::updateLayer(slide, layer.id, keep);
        ASSERT_TRUE(updated.has_value());
        EXPECT_EQ(slide.layout, c.expected);
        EXPECT_EQ(slide.layers.at(1).frame.x, before.layers.at(1).frame.x + (c.changes ? 10 : 0));
        EXPECT_EQ(slide.layers.at(0), before.layers.at(0));
    }
}

TEST(CommandStepsTest, UpdateStepLeavesEverythingOnFailure)
{
    Service service;
    // Taken before the first update, this copy is the reference for both comparisons below.
    const Presentation before = service.presentation;

    // A change that alters the layer and then fails stores nothing and marks nothing.
    const auto failing = [](Layer& layer) -> CommandSteps::Checked {
        layer.frame.x = 0;
        return std::unexpected(PresentationEditError::nothingToChange());
    };
    EXPECT_EQ(
            CommandSteps::updateLayer(
                    service.presentation,
                    service.namedSlide,
                    service.generatedText,
                    failing)
                    .error(),
            PresentationEditError::nothingToChange());
    EXPECT_EQ(service.presentation, before);

    const auto missingSlide = ModelID<Slide>::generate();
    // This function returns nothing, while the failing one returns a checked result; updateLayer
    // takes both forms.
    const auto move = [](Layer& layer) {
        layer.frame.x += 1;
    };
    EXPECT_EQ(
            CommandSteps::updateLayer(service.presentation, missingSlide, service.generatedText, move)
                    .error(),
            PresentationEditError::slideNotFound(missingSlide));
    EXPECT_EQ(
            CommandSteps::updateLayer(service.presentation, service.namedSlide, service.otherShape, move)
                    .error(),
            PresentationEditError::layerNotFound(service.otherShape, service.namedSlide));
    // The function expects an image but the identifier names a shape, so the step must report the
    // wrong kind and leave the shape alone.
    EXPECT_EQ(
            CommandSteps::updateLayerOfKind<ImageLayer>(
                    service.presentation,
                    service.namedSlide,
                    service.shape,
                    [](ImageLayer& image) { image.cornerRadius = 1; })
                    .error(),
            PresentationEditError::notAnImageLayer(service.shape));
    // One comparison covers the three refused updates above: unknown slide, layer of another slide
    // and wrong kind.
    EXPECT_EQ(service.presentation, before);

    // A grouped slide is reached inside its group.
    const auto moved = CommandSteps::updateLayer(
            service.presentation,
            service.groupedSlide,
            service.generatedBody,
            move);
    ASSERT_TRUE(moved.has_value());
    // On success the step returns the change, which names the slide that was edited and not the
    // group around it.
    EXPECT_EQ(*moved, changeOf(service.groupedSlide));
    // The move adds 1, so 101 means that the layer started at 100 and was moved exactly once.
    EXPECT_EQ(service.layer(service.groupedSlide, service.generatedBody).frame.x, 101);
    // The moved layer is a generated one, so the layout is custom here too, as in the table of the
    // test above.
    EXPECT_EQ(service.slide(service.groupedSlide).layout, SlideLayout::custom());
}

} // namespace
} // namespace qm
