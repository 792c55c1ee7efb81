/*
 * Checks layout definitions from their JSON format through validation to the text that describes
 * them. Decoding refuses input of the wrong shape and reports where it went wrong. Rules about the
 * content, such as frames, duplicates and required slots, are left to validationIssues, so a
 * definition can decode and still be invalid. The validation table starts each case from the same
 * valid layout and changes a little of it, which ties the expected issues to that change. The
 * remaining tests cover menu titles, lookup by slot, descriptions, text styles and hashing.
 */
#include "model/layout/LayoutDefinition.h"

#include "model/tests/layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Issue = LayoutDefinition::ValidationIssue;
using Kind = DecodingError::Kind;

// Pairs a slot with a text placement and no media placement. The slot is not checked, so a media
// slot passed here would give a placement mismatch.
SlotPlacement textSlot(ContentSlot slot, SlideRect frame, bool isRequired = true)
{
    return {std::move(slot),
            frame,
            isRequired,
            TextPlacement{64, TextStyle::Alignment::Center, 1.2, std::nullopt},
            std::nullopt};
}

// Counterpart of textSlot: media placement with square corners, no text placement.
SlotPlacement mediaSlot(qint64 index, SlideRect frame, bool isRequired = true)
{
    return {ContentSlot::media(index), frame, isRequired, std::nullopt, MediaPlacement{0}};
}

// A valid text layout: a heading above a body, both inside the safe area.
LayoutDefinition validLayout()
{
    // The heading covers y 54 to 254 and the body y 300 to 900. The gap of 46 points keeps changes
    // to one slot from causing an overlap by accident. Cases below rely on the heading being
    // slots[0] and the body slots[1].
    return {LayoutID::bodyTop(),
            SlideKind::Text,
            u"Top"_s,
            u"Body"_s,
            {textSlot(ContentSlot::heading(), {96, 54, 1728, 200}),
             textSlot(ContentSlot::body(), {96, 300, 1728, 600})}};
}

TEST(LayoutDefinition, ReadsTheLayoutFileFormatAndWritesItBack)
{
    // Covers the lenient parts of the format: a null group or text counts as absent, the unknown
    // member extra is ignored, a slot without required is required, and media00 is read as index
    // 0.
    const QByteArray file =
            R"({"id": "text.body.top", "kind": "text", "name": "Top", "group": null, "extra": 1,
        "slots": [
          {"slot": "heading", "frame": {"x": 96, "y": 54, "width": 1728, "height": 200},
           "text": {"fontSize": 96, "alignment": "left", "lineHeight": 1.1, "letterSpacing": 0.5}},
          {"slot": "media00", "frame": {"x": 0, "y": 300, "width": 800, "height": 600},
           "required": false, "media": {"cornerRadius": 12}, "text": null}]})";
    auto definition = decodeJson<LayoutDefinition>(file);
    ASSERT_TRUE(definition.has_value()) << describe(definition.error()).toStdString();
    const LayoutDefinition expected{
            LayoutID::bodyTop(),
            SlideKind::Text,
            u"Top"_s,
            std::nullopt,
            {{ContentSlot::heading(),
              {96, 54, 1728, 200},
              true,
              TextPlacement{96, TextStyle::Alignment::Left, 1.1, 0.5},
              std::nullopt},
             {ContentSlot::media(0), {0, 300, 800, 600}, false, std::nullopt, MediaPlacement{12}}}};
    EXPECT_EQ(*definition, expected);
    EXPECT_TRUE(definition->isValid());

    // Writing is stricter than reading: keys are sorted, absent values are left out, required is
    // written even when true, and media00 has become media0.
    EXPECT_EQ(
            test::compactJson(*definition),
            QByteArray(
                    R"({"id":"text.body.top","kind":"text","name":"Top","slots":[)"
                    R"({"frame":{"height":200,"width":1728,"x":96,"y":54},"required":true,"slot":"heading",)"
                    R"("text":{"alignment":"left","fontSize":96,"letterSpacing":0.5,"lineHeight":1.1}},)"
                    R"({"frame":{"height":600,"width":800,"x":0,"y":300},"media":{"cornerRadius":12},)"
                    R"("required":false,"slot":"media0"}]})"));
}

TEST(LayoutDefinition, RefusesFilesThatBreakTheFormat)
{
    // Wraps one slot in an otherwise complete layout, so an error can only come from that slot and
    // its path starts with slots, Index 0.
    const auto withSlot = [](const char* slot) -> QByteArray {
        return QByteArray(R"({"id":"text.body.top","kind":"text","name":"Top","slots":[)") + slot + "]}";
    };
    const struct
    {
        const char* name;
        QByteArray json;
        Kind kind;
        // Members from the outermost to the one at fault; an array element appears as "Index" and
        // its position, counted from 0. Text that is not JSON at all has an empty path.
        QStringList path;
        QString description; // checked when not empty
    } cases[] = {
            {"slot that is no layout key",
             withSlot(R"({"slot":"title","frame":{"x":0,"y":0,"width":1,"height":1}})"),
             Kind::DataCorrupted,
             {u"slots"_s, u"Index 0"_s, u"slot"_s},
             u"\"title\" is not a content slot"_s},
            {"slot key in other case",
             withSlot(R"({"slot":"Body","frame":{"x":0,"y":0,"width":1,"height":1}})"),
             Kind::DataCorrupted,
             {u"slots"_s, u"Index 0"_s, u"slot"_s},
             u"\"Body\" is not a content slot"_s},
            {"slot not a string",
             withSlot(R"({"slot":3,"frame":{"x":0,"y":0,"width":1,"height":1}})"),
             Kind::TypeMismatch,
             {u"slots"_s, u"Index 0"_s, u"slot"_s},
             {}},
            {"frame missing",
             withSlot(R"({"slot":"body"})"),
             Kind::KeyNotFound,
             {u"slots"_s, u"Index 0"_s, u"frame"_s},
             {}},
            {"alignment outside the list",
             withSlot(R"({"slot":"body","frame":{"x":0,"y":0,"width":1,"height":1},)"
                      R"("text":{"fontSize":1,"alignment":"middle","lineHeight":1}})"),
             Kind::DataCorrupted,
             {u"slots"_s, u"Index 0"_s, u"text"_s, u"alignment"_s},
             {}},
            {"line height missing",
             withSlot(R"({"slot":"body","frame":{"x":0,"y":0,"width":1,"height":1},)"
                      R"("text":{"fontSize":1,"alignment":"left"}})"),
             Kind::KeyNotFound,
             {u"slots"_s, u"Index 0"_s, u"text"_s, u"lineHeight"_s},
             {}},
            {"kind outside the list",
             R"({"id":"x","kind":"Text","name":"n","slots":[]})",
             Kind::DataCorrupted,
             {u"kind"_s},
             {}},
            {"slots missing", R"({"id":"x","kind":"text","name":"n"})", Kind::KeyNotFound, {u"slots"_s}, {}},
            {"not JSON", "{\"id\":", Kind::DataCorrupted, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto definition = decodeJson<LayoutDefinition>(c.json);
        // The error is read below, which is only allowed when the result holds no value.
        ASSERT_FALSE(definition.has_value());
        EXPECT_EQ(definition.error().kind, c.kind);
        EXPECT_EQ(definition.error().codingPath, c.path);
        if (!c.description.isEmpty()) {
            EXPECT_EQ(definition.error().description, c.description);
        }
    }
}

TEST(LayoutDefinition, ReportsEveryBrokenRuleInOrder)
{
    // The expected issues are compared as lists, so their order counts. Issues about single slots
    // come out in slot order, as in the case with values out of range.
    const struct
    {
        const char* name;
        // Alters a fresh copy of validLayout in place; the issues have to follow from this change
        // alone.
        std::function<void(LayoutDefinition&)> change;
        QList<Issue> issues;
    } cases[] = {
            {"valid", [](LayoutDefinition&) {}, {}},
            {"empty slot list",
             [](LayoutDefinition& d) { d.slots.clear(); },
             {{Issue::NoSlots{}}, {Issue::NoRequiredSlot{}}}},
            {"name of white space and a line feed",
             [](LayoutDefinition& d) { d.name = u"  \n"_s; },
             {{Issue::EmptyName{}}}},
            {"identifier of another kind",
             [](LayoutDefinition& d) { d.id = LayoutID::lyricsOnly(); },
             {{Issue::IDNotForKind{LayoutID::lyricsOnly(), SlideKind::Text}}}},
            {"blank kind",
             [](LayoutDefinition& d) {
                 // Neither the identifier nor the slot suits a blank slide, so changing the kind
                 // alone would raise an issue for the layout and for its slots. One media slot
                 // keeps the list short.
                 d.kind = SlideKind::Blank;
                 d.slots = {mediaSlot(0, {0, 0, 10, 10})};
             },
             {{Issue::IDNotForKind{LayoutID::bodyTop(), SlideKind::Blank}},
              {Issue::SlotNotForKind{u"media0"_s, SlideKind::Blank}}}},
            {"body three times",
             [](LayoutDefinition& d) {
                 // The first body is accepted and each repeat is reported, so three give two
                 // issues. The frames lie 100 points apart, which keeps overlaps out of the
                 // result.
                 d.slots = {
                         textSlot(ContentSlot::body(), {96, 54, 100, 100}),
                         textSlot(ContentSlot::body(), {296, 54, 100, 100}),
                         textSlot(ContentSlot::body(), {496, 54, 100, 100})};
             },
             {{Issue::DuplicateSlot{u"body"_s}}, {Issue::DuplicateSlot{u"body"_s}}}},
            {"slot of another kind",
             [](LayoutDefinition& d) { d.slots[1].slot = ContentSlot::reference(); },
             {{Issue::SlotNotForKind{u"reference"_s, SlideKind::Text}}}},
            {"text slot with a media placement",
             [](LayoutDefinition& d) { d.slots[1].media = MediaPlacement{0}; },
             {{Issue::PlacementMismatch{u"body"_s}}}},
            {"text slot without a text placement",
             [](LayoutDefinition& d) { d.slots[1].text.reset(); },
             {{Issue::PlacementMismatch{u"body"_s}}}},
            {"media slot with a text placement",
             [](LayoutDefinition& d) {
                 // This slot ends up with both placements. That is one mismatch, not one for each
                 // placement.
                 d.slots[1] = mediaSlot(0, {96, 300, 100, 100});
                 d.slots[1].text = TextPlacement{64, TextStyle::Alignment::Left, 1, std::nullopt};
             },
             {{Issue::PlacementMismatch{u"media0"_s}}}},
            {"values out of range",
             [](LayoutDefinition& d) {
                 // Zero is already out of range for the font size. The issues for a slot come in
                 // the order fontSize, lineHeight.
                 d.slots[0].text->fontSize = 0;
                 d.slots[0].text->lineHeight = -1;
                 // Negative letter spacing is allowed, so this line adds no issue.
                 d.slots[0].text->letterSpacing = -40;
                 d.slots[1] = mediaSlot(0, {96, 300, 100, 100});
                 d.slots[1].media->cornerRadius = -1;
             },
             {{Issue::ValueOutOfRange{u"heading"_s, u"fontSize"_s}},
              {Issue::ValueOutOfRange{u"heading"_s, u"lineHeight"_s}},
              {Issue::ValueOutOfRange{u"media0"_s, u"cornerRadius"_s}}}},
            {"zero width outside the canvas is only not positive",
             [](LayoutDefinition& d) {
                 // The frame also starts left of the canvas, but a frame without a positive size
                 // is not checked against the canvas as well.
                 d.slots[1].frame = {-500, 300, 0, 100};
             },
             {{Issue::FrameNotPositive{u"body"_s}}}},
            {"zero width strictly inside another frame's span overlaps it",
             [](LayoutDefinition& d) {
                 // The overlap check still runs for such a frame: x 500 lies between 96 and 1824,
                 // and y 100 to 150 lies within the heading's 54 to 254.
                 d.slots[1].frame = {500, 100, 0, 50};
             },
             {{Issue::FrameNotPositive{u"body"_s}}, {Issue::Overlapping{u"heading"_s, u"body"_s}}}},
            {"one point wider than the canvas",
             [](LayoutDefinition& d) {
                 // The canvas is 1920 by 1080, and a frame that fills it exactly would pass. The
                 // media slot is exempt from the safe area, so the extra point gives a single
                 // issue.
                 d.slots = {mediaSlot(0, {0, 0, 1921, 1080})};
             },
             {{Issue::OutsideCanvas{u"media0"_s}}}},
            {"required heading one point into the margin",
             [](LayoutDefinition& d) { d.slots[0].frame.x = 95; },
             {{Issue::OutsideSafeArea{u"heading"_s}}}},
            {"optional heading in the margin",
             [](LayoutDefinition& d) {
                 // At x 0 the heading is still on the canvas. The safe area binds only required
                 // text slots, so making it optional clears the issue.
                 d.slots[0].frame.x = 0;
                 d.slots[0].isRequired = false;
             },
             {}},
            {"required media in the margin",
             [](LayoutDefinition& d) {
                 // Runs along the bottom edge from y 960 to 1080, below the body's end at 900.
                 // Required media may fill the margin, where required text may not.
                 d.slots.append(mediaSlot(0, {0, 960, 1920, 120}));
             },
             {}},
            {"outside the canvas is not also outside the safe area",
             [](LayoutDefinition& d) { d.slots[0].frame.y = -1; },
             {{Issue::OutsideCanvas{u"heading"_s}}}},
            {"corner overlap",
             [](LayoutDefinition& d) {
                 // The heading ends at 200 in both directions and the body starts at 199, so they
                 // share one point of width and height. That is enough to overlap.
                 d.slots[0].frame = {100, 100, 100, 100};
                 d.slots[1].frame = {199, 199, 10, 10};
             },
             {{Issue::Overlapping{u"heading"_s, u"body"_s}}}},
            {"shared edge and shared corner",
             [](LayoutDefinition& d) {
                 // The body starts at x 200, where the heading ends, and the footer touches the
                 // heading at the corner (200, 200). Frames that merely touch do not overlap.
                 d.slots[0].frame = {100, 100, 100, 100};
                 d.slots[1].frame = {200, 100, 100, 100};
                 d.slots.append(textSlot(ContentSlot::footer(), {200, 200, 50, 50}));
             },
             {}},
            {"nothing required",
             [](LayoutDefinition& d) {
                 // One required slot would be enough. The empty slot list above raises the same
                 // issue in addition to NoSlots.
                 d.slots[0].isRequired = false;
                 d.slots[1].isRequired = false;
             },
             {{Issue::NoRequiredSlot{}}}},
            {"a position that is not a number lies outside",
             [](LayoutDefinition& d) { d.slots[1].frame.x = std::nan(""); },
             {{Issue::OutsideCanvas{u"body"_s}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutDefinition definition = validLayout();
        c.change(definition);
        EXPECT_EQ(definition.validationIssues(), c.issues);
        // isValid has to agree with the list in each case, so the two cannot drift apart.
        EXPECT_EQ(definition.isValid(), c.issues.isEmpty());
    }
}

TEST(LayoutDefinition, TreatsMediaKeysOfOneIndexAsOneSlot)
{
    // Both keys decode to index 0. The frames cover x 0 to 100 and 200 to 300, so the duplicate is
    // the only issue, and it is named by the written key media0 instead of the spelling in the
    // file.
    const QByteArray file = R"({"id":"media.framed","kind":"media","name":"Framed","slots":[
        {"slot":"media0","frame":{"x":0,"y":0,"width":100,"height":100},"media":{"cornerRadius":0}},
        {"slot":"media00","frame":{"x":200,"y":0,"width":100,"height":100},"media":{"cornerRadius":0}}]})";
    auto definition = decodeJson<LayoutDefinition>(file);
    ASSERT_TRUE(definition.has_value());
    EXPECT_EQ(definition->validationIssues(), QList<Issue>{{Issue::DuplicateSlot{u"media0"_s}}});
}

TEST(LayoutDefinition, TitlesFindsPlacementsAndDescribesItself)
{
    // Describing does not need a valid layout: the optional slots and the second body added
    // further down are there for the output and the lookup.
    LayoutDefinition definition = validLayout();
    definition.id = LayoutID::titleCentered();
    definition.group = u"Titles"_s;
    definition.name = u"Centered"_s;
    definition.slots[0].text = TextPlacement{96, TextStyle::Alignment::Center, 1.1, std::nullopt};
    // Gives the formatting something to show: 64.5 keeps its fraction while 96 is printed without
    // one, a line height of 1 becomes ×1.0, and a spacing of 2 becomes +2.
    definition.slots[1].text = TextPlacement{64.5, TextStyle::Alignment::Justified, 1, 2};
    definition.slots[1].isRequired = false;
    definition.slots.append(mediaSlot(1, {0, 950, 300, 130}, false));
    definition.slots.last().media->cornerRadius = 12.25;

    EXPECT_EQ(definition.menuTitle(), u"Titles · Centered"_s);
    // Letter spacing is left out when absent, and a required slot has no mark; only "optional" is
    // spelled out.
    EXPECT_EQ(definition.slots[0].description(), u"  heading  (96, 54) 1728×200  96pt center ×1.1"_s);
    EXPECT_EQ(
            definition.description(),
            u"text.title.centered  Titles · Centered  [text]\n"
            u"  heading  (96, 54) 1728×200  96pt center ×1.1\n"
            u"  body  (96, 300) 1728×600  64.5pt justified ×1.0 +2  optional\n"
            u"  media1  (0, 950) 300×130  media r12.25  optional"_s);

    // Without a group the title is the bare name, with no separator left in front.
    definition.group.reset();
    EXPECT_EQ(definition.menuTitle(), u"Centered"_s);

    // There are now two body slots; the lookup has to return the first of them, which is still
    // slots[1].
    definition.slots.append(textSlot(ContentSlot::body(), {96, 1000, 10, 10}));
    EXPECT_EQ(definition.placement(ContentSlot::body()), definition.slots[1]);
    EXPECT_EQ(definition.placement(ContentSlot::media(1)), definition.slots[2]);
    // Looking for a slot that the layout lacks gives no value, so callers have to check before
    // using the result.
    EXPECT_EQ(definition.placement(ContentSlot::footer()), std::nullopt);
}

TEST(LayoutDefinition, GivesGeneratedTextOnlyTheLayoutsSettings)
{
    const TextStyle style = TextPlacement{72, TextStyle::Alignment::Right, 1.25, std::nullopt}.textStyle();
    // Starts from a default style and sets three fields, so the comparison also proves that
    // textStyle leaves everything else at its default, the absent letter spacing included.
    TextStyle expected;
    expected.fontSize = 72;
    expected.alignment = TextStyle::Alignment::Right;
    expected.lineHeight = 1.25;
    EXPECT_EQ(style, expected);
    // When the placement has a letter spacing it is passed on, negative values too.
    EXPECT_EQ(TextPlacement({72, TextStyle::Alignment::Right, 1.25, -0.5}).textStyle().letterSpacing, -0.5);
}

TEST(LayoutDefinition, DescribesIssuesAndHashesThemByValue)
{
    // The first value stands without a label and later ones may carry one, as field does here;
    // strings are quoted, while the slide kind below is not.
    EXPECT_EQ(
            describe(Issue{Issue::ValueOutOfRange{u"heading"_s, u"fontSize"_s}}),
            u"valueOutOfRange(\"heading\", field: \"fontSize\")"_s);
    EXPECT_EQ(
            describe(Issue{Issue::IDNotForKind{LayoutID::bodyTop(), SlideKind::Blank}}),
            u"idNotForKind(\"text.body.top\", kind: blank)"_s);
    EXPECT_EQ(
            describe(Issue{Issue::Overlapping{u"heading"_s, u"body"_s}}),
            u"overlapping(\"heading\", \"body\")"_s);
    EXPECT_EQ(describe(Issue{Issue::NoRequiredSlot{}}), u"noRequiredSlot"_s);

    // Both issues carry the same slot key, so just the type of issue tells them apart, and the
    // hash has to include it.
    const Issue a{Issue::OutsideCanvas{u"body"_s}};
    const Issue b{Issue::OutsideSafeArea{u"body"_s}};
    EXPECT_NE(a, b);
    EXPECT_NE(qHash(a), qHash(b));
    // Two definitions built separately with equal contents have to hash alike.
    EXPECT_EQ(qHash(validLayout()), qHash(validLayout()));
}

} // namespace
} // namespace qm
