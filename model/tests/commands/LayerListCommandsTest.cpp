/*
 * Tests the commands that act on a set of layers of one slide: reordering, arranging, inserting,
 * deleting, hiding, locking, moving and placing. Most tests build a Lettered slide, select layers
 * by letter, run a command through expectApplied or expectRefused, and read the result back as a
 * string of letters. Besides the order, they check the title, the reported change, which error
 * wins when several apply, and when the slide's layout turns custom. The layout turns custom when
 * a command really deletes, reorders or moves a generated layer, and stays as it was for user
 * layers.
 */
#include "model/commands/ArrangeLayers.h"
#include "model/commands/DeleteLayers.h"
#include "model/commands/InsertLayers.h"
#include "model/commands/LayerPlacement.h"
#include "model/commands/MoveLayers.h"
#include "model/commands/ReorderLayers.h"
#include "model/commands/SetLayerPlacements.h"
#include "model/commands/SetLayersHidden.h"
#include "model/commands/SetLayersLocked.h"
#include "model/tests/commands/CommandsTestSupport.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace test;

// A slide with the user layers A to F, A at the back, in a presentation of its own.
struct Lettered
{
    Presentation presentation;
    ModelID<Slide> slideID;
    // Letter to identifier, filled while the layers are built. It is not updated by commands, so a
    // letter still finds its layer's identifier after a reorder.
    QHash<QChar, ModelID<Layer>> ids;

    // The letter in generated gets a heading slot, which makes that layer a generated one. The
    // default null character matches no letter, so the slide then has user layers alone.
    explicit Lettered(
            SlideLayout layout = SlideLayout::named(LayoutID::titleCentered()),
            QChar generated = QChar())
    {
        QList<Layer> layers;
        for (QChar letter : u"ABCDEF"_s) {
            Layer layer = shapeLayer(QString(letter));
            if (letter == generated) {
                layer.slot = ContentSlot::heading();
            }
            ids.insert(letter, layer.id);
            layers.append(layer);
        }
        const Slide slide = textSlide(std::move(layout), layers);
        slideID = slide.id;
        presentation.id = ModelID<Presentation>::generate();
        presentation.themeID = ModelID<Theme>::clean();
        // The lettered slide comes second, after an empty one, so a command that edits the first
        // slide instead of the one named by its identifier is caught. slide() depends on this
        // position.
        presentation.nodes = {SlideNode{textSlide(SlideLayout::themeDefault(), {})}, SlideNode{slide}};
    }

    // Letters must be among A to F. For another letter the hash returns a default identifier,
    // which belongs to no layer here.
    [[nodiscard]] QSet<ModelID<Layer>> select(const QString& letters) const
    {
        QSet<ModelID<Layer>> result;
        for (QChar letter : letters) {
            result.insert(ids.value(letter));
        }
        return result;
    }

    // Refers into the presentation, so the result shows later edits. Tests that need the state
    // before a command copy it into a Slide first.
    [[nodiscard]] const Slide& slide() const { return std::get<Slide>(presentation.nodes.at(1).value); }

    // Gives the layer names joined from back to front. Names are single letters, so a position in
    // this string is also the layer's index on the slide.
    [[nodiscard]] QString order() const
    {
        QString result;
        for (const Layer& layer : slide().layers) {
            result += layer.name;
        }
        return result;
    }
};

TEST(ReorderLayersTest, MovesTheSelectionAsOneBlock)
{
    const struct
    {
        const char* name;
        QString selection;
        // A gap in the order before the move, from 0 at the back to 6 at the front. Selected
        // layers below the gap don't count towards the landing place. Taking B and E out leaves
        // ACDF; one of them lay below gap 3, so the block lands at 3 - 1 = 2 and gives ACBEDF.
        qint64 index;
        QString order;
    } cases[] = {
            {"to the front", u"B"_s, 6, u"ACDEFB"_s},
            {"to the back", u"E"_s, 0, u"EABCDF"_s},
            {"gathered before the gap's layer", u"BE"_s, 3, u"ACBEDF"_s},
            {"gathered at the back", u"CF"_s, 1, u"ACFBDE"_s},
            {"gap inside the selection", u"BCD"_s, 2, u"ABCDEF"_s},
            {"own position", u"C"_s, 2, u"ABCDEF"_s},
            {"own position plus one", u"C"_s, 3, u"ABCDEF"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lettered slide;
        // A copy, since slide() would otherwise show the layout after the command.
        const Slide before = slide.slide();
        const ReorderLayers command(slide.select(c.selection), slide.slideID, c.index);
        // The slide is reported as changed even in the rows that leave the order at ABCDEF.
        expectApplied(command, slide.presentation, changeOf(slide.slideID));
        EXPECT_EQ(slide.order(), c.order);
        // This slide has no generated layer, so even a real move keeps the named layout.
        EXPECT_EQ(slide.slide().layout, before.layout);
    }
}

TEST(ReorderLayersTest, MarksTheLayoutOnlyWhenTheOrderChanges)
{
    Lettered unchanged(SlideLayout::named(LayoutID::titleCentered()), QLatin1Char('C'));
    // C has index 2, so gap 3 lies directly in front of it and the order stays the same. Although
    // C is generated, the layout must stay named.
    expectApplied(
            ReorderLayers(unchanged.select(u"C"_s), unchanged.slideID, 3),
            unchanged.presentation,
            changeOf(unchanged.slideID));
    EXPECT_EQ(unchanged.slide().layout, SlideLayout::named(LayoutID::titleCentered()));

    Lettered moved(SlideLayout::named(LayoutID::titleCentered()), QLatin1Char('C'));
    // Gap 6 brings C to the front, giving ABDEFC. As a generated layer has moved, the layout turns
    // custom and remembers the named layout it came from.
    expectApplied(
            ReorderLayers(moved.select(u"C"_s), moved.slideID, 6),
            moved.presentation,
            changeOf(moved.slideID));
    EXPECT_EQ(moved.slide().layout, SlideLayout::custom(LayoutID::titleCentered()));

    // Moving only user layers past a generated one leaves the layout.
    Lettered userOnly(SlideLayout::themeDefault(), QLatin1Char('C'));
    // A passes C on its way to the front, so C's index drops from 2 to 1. What counts is whether
    // the moved layers are generated, not whether a generated layer's index shifts.
    expectApplied(
            ReorderLayers(userOnly.select(u"A"_s), userOnly.slideID, 6),
            userOnly.presentation,
            changeOf(userOnly.slideID));
    EXPECT_EQ(userOnly.order(), u"BCDEFA"_s);
    EXPECT_EQ(userOnly.slide().layout, SlideLayout::themeDefault());
}

TEST(ReorderLayersTest, TitlesAndErrors)
{
    const Lettered slide;
    EXPECT_EQ(ReorderLayers(slide.select(u"A"_s), slide.slideID, 0).name(), u"Reorder Layer"_s);
    // Not const, because its layer set is replaced below to show that the title doesn't follow.
    ReorderLayers two(slide.select(u"AB"_s), slide.slideID, 0);
    EXPECT_EQ(two.name(), u"Reorder 2 Layers"_s);
    // The title is fixed when the command is made.
    two.layerIDs = slide.select(u"ABC"_s);
    EXPECT_EQ(two.name(), u"Reorder 2 Layers"_s);
    // A title passed in replaces the counted one. ArrangeLayers' commands carry such titles.
    EXPECT_EQ(
            ReorderLayers(slide.select(u"A"_s), slide.slideID, 0, u"Bring to Front"_s).name(),
            u"Bring to Front"_s);

    const auto missingSlide = ModelID<Slide>::generate();
    const auto stranger = ModelID<Layer>::generate();
    // The first row breaks two rules at once and so fixes their order: an empty selection is
    // reported before a missing slide. For the index, six layers have the gaps 0 to 6, so -1 and 7
    // are the nearest values outside the range.
    const struct
    {
        const char* name;
        ReorderLayers command;
        PresentationEditError error;
    } cases[] = {
            {"empty, slide missing",
             ReorderLayers(QSet<ModelID<Layer>>{}, missingSlide, 0),
             PresentationEditError::nothingToChange()},
            {"missing slide",
             ReorderLayers(slide.select(u"A"_s), missingSlide, 0),
             PresentationEditError::slideNotFound(missingSlide)},
            {"missing layer",
             ReorderLayers(QSet{slide.ids.value(u'A'), stranger}, slide.slideID, 0),
             PresentationEditError::layerNotFound(stranger, slide.slideID)},
            {"index below zero",
             ReorderLayers(slide.select(u"A"_s), slide.slideID, -1),
             PresentationEditError::layerIndexOutOfRange(-1)},
            {"index past the end",
             ReorderLayers(slide.select(u"A"_s), slide.slideID, 7),
             PresentationEditError::layerIndexOutOfRange(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.command, slide.presentation, c.error);
    }
}

// Bring forward moves the selection past the next layer in front of its frontmost member, and send
// backward past the next one behind its rearmost member. Either way the selection is gathered into
// one block. With C and E, forward passes F and gives ABDFCE; backward passes B and gives ACEBDF.
TEST(ArrangeLayersTest, ComputesTheReorders)
{
    using Arrange = std::optional<ReorderLayers> (*)(const QSet<ModelID<Layer>>&, const Slide&);
    const struct
    {
        const char* name;
        Arrange arrange;
        QString selection;
        // No command comes back when the step has nowhere to go: a single step with the front or
        // back layer selected, a selection already gathered at that end, or an empty one. D and F
        // together still give a command to the front, since E lies between them, and the result is
        // ABCEDF.
        std::optional<QString> order; // absent: no command
        QString title;
    } cases[] = {
            {"forward BC", &ArrangeLayers::bringForward, u"BC"_s, u"ADBCEF"_s, u"Bring Forward"_s},
            {"to front BC", &ArrangeLayers::bringToFront, u"BC"_s, u"ADEFBC"_s, u"Bring to Front"_s},
            {"backward BC", &ArrangeLayers::sendBackward, u"BC"_s, u"BCADEF"_s, u"Send Backward"_s},
            {"to back BC", &ArrangeLayers::sendToBack, u"BC"_s, u"BCADEF"_s, u"Send to Back"_s},
            {"backward CE", &ArrangeLayers::sendBackward, u"CE"_s, u"ACEBDF"_s, u"Send Backward"_s},
            {"to back CE", &ArrangeLayers::sendToBack, u"CE"_s, u"CEABDF"_s, u"Send to Back"_s},
            {"forward CE", &ArrangeLayers::bringForward, u"CE"_s, u"ABDFCE"_s, u"Bring Forward"_s},
            {"to front CE", &ArrangeLayers::bringToFront, u"CE"_s, u"ABDFCE"_s, u"Bring to Front"_s},
            {"forward with the front layer", &ArrangeLayers::bringForward, u"BF"_s, std::nullopt, {}},
            {"to front, already there", &ArrangeLayers::bringToFront, u"EF"_s, std::nullopt, {}},
            {"to front, front layer but a gap",
             &ArrangeLayers::bringToFront,
             u"DF"_s,
             u"ABCEDF"_s,
             u"Bring to Front"_s},
            {"backward with the back layer", &ArrangeLayers::sendBackward, u"AD"_s, std::nullopt, {}},
            {"to back, already there", &ArrangeLayers::sendToBack, u"AB"_s, std::nullopt, {}},
            {"nothing selected", &ArrangeLayers::bringForward, QString(), std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lettered slide;
        const auto command = c.arrange(slide.select(c.selection), slide.slide());
        // Stops the test when one side is absent and the other isn't, so that both can be
        // dereferenced below.
        ASSERT_EQ(command.has_value(), c.order.has_value());
        if (!command) {
            continue;
        }
        EXPECT_EQ(command->name(), c.title);
        EXPECT_EQ(command->slideID, slide.slideID);
        EXPECT_EQ(command->layerIDs, slide.select(c.selection));
        // ArrangeLayers only computes the command from the slide. The order changes here, when the
        // command is applied.
        expectApplied(*command, slide.presentation, changeOf(slide.slideID));
        EXPECT_EQ(slide.order(), *c.order);
    }
}

// Arranging needs a layer to move and another to move it past. It is refused for an empty
// selection, for identifiers that aren't on the slide, and for all six layers, but allowed for
// five of them.
TEST(ArrangeLayersTest, CanArrangeAndIdentifiersNotOnTheSlide)
{
    const Lettered slide;
    EXPECT_FALSE(ArrangeLayers::canArrange({}, slide.slide()));
    EXPECT_FALSE(ArrangeLayers::canArrange({ModelID<Layer>::generate()}, slide.slide()));
    EXPECT_FALSE(ArrangeLayers::canArrange(slide.select(u"ABCDEF"_s), slide.slide()));
    EXPECT_TRUE(ArrangeLayers::canArrange(slide.select(u"ABCDE"_s), slide.slide()));

    // A stranger does not stop the command, but applying it fails on the stranger.
    const auto stranger = ModelID<Layer>::generate();
    QSet<ModelID<Layer>> selection = slide.select(u"B"_s);
    selection.insert(stranger);
    const auto command = ArrangeLayers::bringToFront(selection, slide.slide());
    ASSERT_TRUE(command.has_value());
    // The gap in front of the six layers. The stranger doesn't count towards it.
    EXPECT_EQ(command->index, 6);
    expectRefused(
            *command,
            slide.presentation,
            PresentationEditError::layerNotFound(stranger, slide.slideID));
}

TEST(InsertLayersTest, InsertsAtTheGap)
{
    const struct
    {
        const char* name;
        // The gap the new layers go into, with 0 at the back. Without an index they go in front of
        // the six present layers, the same place as gap 6.
        std::optional<qint64> index;
        QString order;
    } cases[] = {
            {"at the end by default", std::nullopt, u"ABCDEFXY"_s},
            {"at the back", 0, u"XYABCDEF"_s},
            {"inside", 2, u"ABXYCDEF"_s},
            {"at the end", 6, u"ABCDEFXY"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The theme's default layout makes the check below meaningful: the inserted text layer has
        // a body slot, and the layout must still not turn custom.
        Lettered slide(SlideLayout::themeDefault());
        // Inserting never marks the layout, a generated layer included.
        const QList<Layer> layers = {shapeLayer(u"X"_s), textLayer(u"Y"_s, ContentSlot::body())};
        const InsertLayers command(layers, slide.slideID, c.index);
        EXPECT_EQ(command.name(), u"Add 2 Layers"_s);
        expectApplied(command, slide.presentation, changeOf(slide.slideID));
        EXPECT_EQ(slide.order(), c.order);
        EXPECT_EQ(slide.slide().layout, SlideLayout::themeDefault());
        // Compares the whole layer, so its identifier, slot and content must arrive unchanged. The
        // position of Y in the string serves as its index in the list.
        EXPECT_EQ(slide.slide().layers.at(slide.order().indexOf(u'Y')), layers.at(1));
    }
    // Titles need no slide, so an identifier that belongs to none will do. One layer gives a title
    // without a number; other counts, zero included, are written out.
    EXPECT_EQ(InsertLayers({shapeLayer()}, ModelID<Slide>::generate()).name(), u"Add Layer"_s);
    EXPECT_EQ(InsertLayers({}, ModelID<Slide>::generate()).name(), u"Add 0 Layers"_s);
    EXPECT_EQ(InsertLayers({shapeLayer()}, ModelID<Slide>::generate(), 0, u"Paste"_s).name(), u"Paste"_s);
}

TEST(InsertLayersTest, Errors)
{
    const Lettered slide;
    const auto missingSlide = ModelID<Slide>::generate();
    // Used twice in one list, this layer makes two entries share an identifier.
    const Layer fresh = shapeLayer();
    Layer present = shapeLayer();
    // A new layer in all but its identifier, which is C's, so the clash shows up only against the
    // slide itself.
    present.id = slide.ids.value(u'C');
    Layer unsavable = shapeLayer();
    // Placed second in its list, hence the path layers[1].opacity in the expected error: it counts
    // from zero and names the field.
    unsavable.opacity = kNaN;
    // Two rows use a missing slide on purpose. They show that an empty list and an identifier
    // shared within the list are reported before the slide is looked up.
    const struct
    {
        const char* name;
        InsertLayers command;
        PresentationEditError error;
    } cases[] = {
            {"empty", InsertLayers({}, missingSlide), PresentationEditError::nothingToChange()},
            {"shared identifier, before the slide",
             InsertLayers({fresh, fresh}, missingSlide),
             PresentationEditError::duplicateID()},
            {"unsavable number",
             InsertLayers({fresh, unsavable}, slide.slideID),
             PresentationEditError::valueOutOfRange(u"layers[1].opacity"_s)},
            {"missing slide",
             InsertLayers({fresh}, missingSlide),
             PresentationEditError::slideNotFound(missingSlide)},
            {"identifier on the slide",
             InsertLayers({fresh, present}, slide.slideID),
             PresentationEditError::duplicateID()},
            {"index below zero",
             InsertLayers({fresh}, slide.slideID, -1),
             PresentationEditError::layerIndexOutOfRange(-1)},
            {"index past the end",
             InsertLayers({fresh}, slide.slideID, 7),
             PresentationEditError::layerIndexOutOfRange(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.command, slide.presentation, c.error);
    }
}

TEST(DeleteLayersTest, RemovesAndMarksGeneratedLayers)
{
    const struct
    {
        const char* name;
        SlideLayout layout;
        QString selection;
        // Deleting a generated layer turns the layout custom. A named layout is kept as its base,
        // while the theme's default leaves a custom layout without one.
        SlideLayout expected;
    } cases[] = {
            {"user layers",
             SlideLayout::named(LayoutID::titleCentered()),
             u"AE"_s,
             SlideLayout::named(LayoutID::titleCentered())},
            {"generated from named",
             SlideLayout::named(LayoutID::titleCentered()),
             u"CE"_s,
             SlideLayout::custom(LayoutID::titleCentered())},
            {"generated from theme default", SlideLayout::themeDefault(), u"C"_s, SlideLayout::custom()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // C is the generated layer in each row, so whether the layout changes depends on C being
        // in the selection.
        Lettered slide(c.layout, QLatin1Char('C'));
        QString expected = slide.order();
        for (QChar letter : c.selection) {
            // Removes the letter from the order read before the command. The remaining letters
            // keep their places, so this also checks that deleting doesn't reorder.
            expected.remove(letter);
        }
        expectApplied(
                DeleteLayers(slide.select(c.selection), slide.slideID),
                slide.presentation,
                changeOf(slide.slideID));
        EXPECT_EQ(slide.order(), expected);
        EXPECT_EQ(slide.slide().layout, c.expected);
    }
}

TEST(LayerFlagCommandsTest, HideShowLockUnlock)
{
    // B is generated and belongs to both selections, so it is hidden and locked by turns while the
    // layout must stay named.
    Lettered slide(SlideLayout::named(LayoutID::titleCentered()), QLatin1Char('B'));
    const Slide before = slide.slide();
    expectApplied(
            SetLayersHidden(slide.select(u"AB"_s), slide.slideID, true),
            slide.presentation,
            changeOf(slide.slideID));
    expectApplied(
            SetLayersLocked(slide.select(u"BC"_s), slide.slideID, true),
            slide.presentation,
            changeOf(slide.slideID));
    // Setting a value a layer already has is no error.
    expectApplied(
            SetLayersHidden(slide.select(u"A"_s), slide.slideID, true),
            slide.presentation,
            changeOf(slide.slideID));

    // Collects the letters that carry each flag. This shows that the selected layers have it and
    // also that the others don't: D, E and F must appear in neither string.
    QString hidden;
    QString locked;
    for (const Layer& layer : slide.slide().layers) {
        hidden += layer.isHidden ? layer.name : QString();
        locked += layer.isLocked ? layer.name : QString();
    }
    EXPECT_EQ(hidden, u"AB"_s);
    EXPECT_EQ(locked, u"BC"_s);
    // Neither flag is a layout matter.
    EXPECT_EQ(slide.slide().layout, before.layout);

    expectApplied(
            SetLayersHidden(slide.select(u"AB"_s), slide.slideID, false),
            slide.presentation,
            changeOf(slide.slideID));
    expectApplied(
            SetLayersLocked(slide.select(u"BC"_s), slide.slideID, false),
            slide.presentation,
            changeOf(slide.slideID));
    // With both flags cleared the whole slide equals its first state, so the commands may leave no
    // other trace. This relies on the layers starting visible and unlocked.
    EXPECT_EQ(slide.slide(), before);
}

TEST(LayerListCommandsTest, CountedTitles)
{
    const Lettered slide;
    const auto one = slide.select(u"A"_s);
    const auto two = slide.select(u"AB"_s);
    const struct
    {
        // Read while the table is built. No command here is applied, so the offsets and the slide
        // play no part in the title.
        QString title;
        QString expected;
    } cases[] = {
            {MoveLayers(one, slide.slideID, 1, 0).name(), u"Move Layer"_s},
            {MoveLayers(QSet<ModelID<Layer>>{}, slide.slideID, 1, 0).name(), u"Move 0 Layers"_s},
            {DeleteLayers(two, slide.slideID).name(), u"Delete 2 Layers"_s},
            {SetLayersHidden(one, slide.slideID, true).name(), u"Hide Layer"_s},
            {SetLayersHidden(two, slide.slideID, false).name(), u"Show 2 Layers"_s},
            {SetLayersLocked(two, slide.slideID, true).name(), u"Lock 2 Layers"_s},
            {SetLayersLocked(one, slide.slideID, false).name(), u"Unlock Layer"_s},
            // Repeated identifiers count once.
            {DeleteLayers(QList{slide.ids.value(u'A'), slide.ids.value(u'A')}, slide.slideID).name(),
             u"Delete Layer"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.expected));
        EXPECT_EQ(c.title, c.expected);
    }
    // Computed titles follow the fields.
    DeleteLayers command(one, slide.slideID);
    // DeleteLayers counts its layers when asked for the name, unlike ReorderLayers, which keeps
    // the title it was made with.
    command.layerIDs = slide.select(u"ABC"_s);
    EXPECT_EQ(command.name(), u"Delete 3 Layers"_s);
}

TEST(LayerListCommandsTest, SetErrors)
{
    const Lettered slide;
    const auto missingSlide = ModelID<Slide>::generate();
    const auto stranger = ModelID<Layer>::generate();
    // Called at once, so the finished set can be const. It mixes two layers of the slide with one
    // that isn't there, and the error has to name the latter. A and B must stay untouched.
    const auto withStranger = [&] {
        QSet<ModelID<Layer>> ids = slide.select(u"AB"_s);
        ids.insert(stranger);
        return ids;
    }();
    const QSet<ModelID<Layer>> none;
    // Makes one command of each kind for the same layers and slide, so that one table of errors
    // covers them all. The offsets, frames and rotation are finite, which leaves the identifiers
    // as the sole cause of an error.
    const auto commands = [&](const QSet<ModelID<Layer>>& ids, const ModelID<Slide>& slideID) {
        std::vector<std::unique_ptr<PresentationCommand>> result;
        result.push_back(std::make_unique<MoveLayers>(ids, slideID, 5, 5));
        result.push_back(std::make_unique<DeleteLayers>(ids, slideID));
        result.push_back(std::make_unique<SetLayersHidden>(ids, slideID, true));
        result.push_back(std::make_unique<SetLayersLocked>(ids, slideID, true));
        // Takes its layers from the keys of this hash, so an empty set of identifiers gives empty
        // placements, which must also count as nothing to change.
        QHash<ModelID<Layer>, LayerPlacement> placements;
        for (const auto& id : ids) {
            placements.insert(id, LayerPlacement{SlideRect{0, 0, 10, 10}, 0});
        }
        result.push_back(std::make_unique<SetLayerPlacements>(placements, slideID, u"Align Left"_s));
        return result;
    };
    const struct
    {
        const char* name;
        QSet<ModelID<Layer>> ids;
        ModelID<Slide> slideID;
        PresentationEditError error;
    } cases[] = {
            {"empty, slide missing", none, missingSlide, PresentationEditError::nothingToChange()},
            {"missing slide",
             slide.select(u"A"_s),
             missingSlide,
             PresentationEditError::slideNotFound(missingSlide)},
            {"missing layer",
             withStranger,
             slide.slideID,
             PresentationEditError::layerNotFound(stranger, slide.slideID)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& command : commands(c.ids, c.slideID)) {
            // The second trace adds the command's title to the row's name, which tells the five
            // commands apart in a failure.
            SCOPED_TRACE(text(command->name()));
            expectRefused(*command, slide.presentation, c.error);
        }
    }
}

TEST(MoveLayersTest, OffsetsEveryLayerAndMarksOnlyRealMoves)
{
    Lettered slide(SlideLayout::named(LayoutID::titleCentered()), QLatin1Char('B'));
    // Sets the flags directly on the slide, not by command. Index 1 is B, which is also the
    // generated layer, and index 2 is C.
    ASSERT_TRUE(slide.presentation
                        .updateSlide(
                                slide.slideID,
                                [](Slide& s) {
                                    s.layers[1].isLocked = true;
                                    s.layers[2].isHidden = true;
                                })
                        .has_value());
    // Taken after the flags are set, so they are part of the expected slide and must survive the
    // moves.
    Slide expected = slide.slide();

    // A zero offset succeeds and reports the slide, but B stays where it is, so the layout is not
    // marked.
    expectApplied(
            MoveLayers(slide.select(u"BC"_s), slide.slideID, 0, 0),
            slide.presentation,
            changeOf(slide.slideID));
    EXPECT_EQ(slide.slide(), expected);

    // Locked and hidden layers move too; nothing bounds the result.
    expectApplied(
            MoveLayers(slide.select(u"BC"_s), slide.slideID, -5000, 2.5),
            slide.presentation,
            changeOf(slide.slideID));
    for (int i : {1, 2}) {
        // From the starting frame at 100, 200 both layers end at x = 100 - 5000 = -4900 and y =
        // 200 + 2.5 = 202.5. These numbers are exact in binary, so plain equality works.
        expected.layers[i].frame.x -= 5000;
        expected.layers[i].frame.y += 2.5;
    }
    // B is generated and has now really moved. C alone would have left the layout named.
    expected.layout = SlideLayout::custom(LayoutID::titleCentered());
    EXPECT_EQ(slide.slide(), expected);
}

TEST(MoveLayersTest, NonFiniteOffsetsAndResultsAreRefused)
{
    Lettered slide;
    // Index 3 is D. Adding 1e308 to its y gives 2e308, more than a double can hold (about
    // 1.8e308), so the sum becomes infinite although both numbers are finite.
    ASSERT_TRUE(slide.presentation.updateSlide(slide.slideID, [](Slide& s) { s.layers[3].frame.y = 1e308; })
                        .has_value());
    const auto missingSlide = ModelID<Slide>::generate();
    const struct
    {
        const char* name;
        MoveLayers command;
        // The error names the offset even when the sum is what overflows. In that row A could move
        // but D can't, and the whole command is refused with A unmoved. The first row shows that
        // the offsets are checked before the slide is looked up.
        QString field;
    } cases[] = {
            {"x not a number, before the slide",
             MoveLayers(slide.select(u"A"_s), missingSlide, kNaN, 0),
             u"offsetX"_s},
            {"infinite y", MoveLayers(slide.select(u"A"_s), slide.slideID, 0, -kInfinity), u"offsetY"_s},
            {"sum overflows", MoveLayers(slide.select(u"AD"_s), slide.slideID, 0, 1e308), u"offsetY"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.command, slide.presentation, PresentationEditError::valueOutOfRange(c.field));
    }
}

TEST(SetLayerPlacementsTest, PlacesEachLayer)
{
    Lettered slide(SlideLayout::named(LayoutID::titleCentered()), QLatin1Char('A'));
    Slide expected = slide.slide();
    const LayerPlacement placedB{SlideRect{10, 20, 30, 40}, 15};
    QHash<ModelID<Layer>, LayerPlacement> placements;
    placements.insert(slide.ids.value(u'B'), placedB);
    // The generated layer keeps its geometry, so the layout stays named.
    placements.insert(slide.ids.value(u'A'), LayerPlacement::of(expected.layers.at(0)));

    // The title comes from the caller and is returned as given.
    const SetLayerPlacements command(placements, slide.slideID, u"Distribute Horizontally"_s);
    EXPECT_EQ(command.name(), u"Distribute Horizontally"_s);
    expectApplied(command, slide.presentation, changeOf(slide.slideID));
    // Frame and rotation are the two things a placement sets. Comparing whole slides shows that
    // the rest of B, and the whole of A, stay the same.
    expected.layers[1].frame = placedB.frame;
    expected.layers[1].rotation = placedB.rotation;
    EXPECT_EQ(slide.slide(), expected);

    // Inserting an existing key replaces its value, so A now gets B's placement. That is a real
    // change to a generated layer, and the layout turns custom.
    placements.insert(slide.ids.value(u'A'), placedB);
    expectApplied(
            SetLayerPlacements(placements, slide.slideID, u"Align Top"_s),
            slide.presentation,
            changeOf(slide.slideID));
    EXPECT_EQ(slide.slide().layout, SlideLayout::custom(LayoutID::titleCentered()));

    QHash<ModelID<Layer>, LayerPlacement> unsavable;
    // The slide identifier below belongs to no slide, so getting the number's error shows that
    // numbers are checked before the lookup. The error gives the path inside the placement, here
    // frame.y.
    unsavable.insert(slide.ids.value(u'C'), LayerPlacement{SlideRect{0, kNaN, 1, 1}, 0});
    expectRefused(
            SetLayerPlacements(unsavable, ModelID<Slide>::generate(), u"Align Top"_s),
            slide.presentation,
            PresentationEditError::valueOutOfRange(u"frame.y"_s));
    // Replaces the entry for C, so the frame is now finite and the rotation is the one bad number
    // left.
    unsavable.insert(slide.ids.value(u'C'), LayerPlacement{SlideRect{0, 0, 1, 1}, kInfinity});
    expectRefused(
            SetLayerPlacements(unsavable, slide.slideID, u"Align Top"_s),
            slide.presentation,
            PresentationEditError::valueOutOfRange(u"rotation"_s));
}

TEST(LayerPlacementTest, Json)
{
    const LayerPlacement placement{SlideRect{1.5, 2, 300, 400}, -12.5};
    const auto json = encodeJsonValue(placement);
    ASSERT_TRUE(json.has_value());
    // QJsonObject keeps its keys sorted, so the compact text has a fixed order and can be compared
    // byte for byte.
    EXPECT_EQ(
            QJsonDocument(json->toObject()).toJson(QJsonDocument::Compact),
            QByteArray(R"({"frame":{"height":400,"width":300,"x":1.5,"y":2},"rotation":-12.5})"));
    EXPECT_EQ(decodeJsonValue<LayerPlacement>(*json), placement);
    // The frame is required: a rotation alone doesn't decode.
    EXPECT_FALSE(decodeJsonValue<LayerPlacement>(QJsonObject{{u"rotation"_s, 1}}).has_value());

    Layer layer = shapeLayer();
    layer.rotation = 30;
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(LayerPlacement::of(layer), (LayerPlacement{layer.frame, 30}));
}

} // namespace
} // namespace qm
