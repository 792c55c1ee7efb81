/*
 * Checks that a presentation document survives the trip from JSON into the model and back, and
 * that bad input is refused with a precise error. Most tests start from either the full fixture or
 * the small inline document, alter one spot with the support helpers, then run the result through
 * decode() and, on success, encode(). A failed read holds one of two error alternatives, a schema
 * version error or a reader's decoding error, and the tests use std::get_if to insist on the right
 * one. The remaining tests spoil or change a decoded presentation directly to exercise writing,
 * equality and hashing. Tables name their rows, and SCOPED_TRACE puts that name in a failure.
 */
#include "model/presentation/Presentation.h"

#include "model/tests/presentation/PresentationTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using test::jsonObject;

// Written exactly as the encoder would write it: no "defaultTransition" key when there is none,
// but "themes" present even when empty. OptionalMembersAndUnknownKeys compares encoder output with
// this object, so a change in what the writer emits has to be mirrored here.
constexpr const char* kMinimalDocument = R"({
    "schemaVersion": 3, "id": "6F1C2E3A-0000-4000-8000-000000000001", "name": "Sunday",
    "themeID": "00000000-0000-0000-0000-000000000001", "aspectRatio": "sixteenByNine",
    "nodes": [{"slide": {"_0": {"id": "6F1C2E3A-0000-4000-8000-000000000101", "content": {"blank": {}},
        "layout": {"themeDefault": {}}, "layers": [], "overrides": {}, "notes": "", "isSkippedInPresent": false,
        "guides": []}}}],
    "themes": []})";

// Reads the file anew on each call, so every caller gets its own object to edit. If the file is
// missing or does not parse, the result is an empty object, which is why the round-trip test
// asserts on that before using it.
QJsonObject fixture()
{
    return QJsonDocument::fromJson(test::fixtureBytes("presentation.json")).object();
}

// Enters after JSON parsing, so a test can hand over an edited object without turning it into
// bytes first. Tests that care about the bytes themselves call Presentation::decode instead.
std::expected<Presentation, PresentationDecodingError> decode(const QJsonObject& json)
{
    return Presentation::fromJson(JsonReader(json));
}

QJsonObject encode(const Presentation& presentation)
{
    // The check below is an EXPECT because a function that returns a value cannot use ASSERT. A
    // failed write is therefore recorded and yields an empty object, which then fails the caller's
    // comparison too. Comparing parsed objects rather than bytes leaves key order and whitespace
    // out of it.
    auto bytes = encodeJson(presentation);
    EXPECT_TRUE(bytes.has_value());
    return bytes ? QJsonDocument::fromJson(*bytes).object() : QJsonObject();
}

std::string explain(const PresentationDecodingError& error)
{
    // GoogleTest messages stream std::string but not QString, hence the conversion.
    return describe(error).toStdString();
}

// Every alternative the document holds, named "<what>:<case>".
QSet<QString> alternativesIn(const Presentation& presentation)
{
    // A set, so the result tells which cases occur and not how often. Three colour fills still
    // leave the single entry "fill:color".
    QSet<QString> seen;
    const auto note = [&seen](const char* what, const QString& which) {
        seen.insert(QString::fromUtf8(what) + u':' + which);
    };
    // The default and slide transitions are optional and may add nothing. A theme's transition is
    // a plain value that converts to a filled optional on the call, so each theme adds an entry.
    const auto noteTransition = [&](const std::optional<TransitionSettings>& transition) {
        if (transition) {
            note("transition", rawText(transition->kind));
        }
    };
    const auto noteBackground = [&](const Background& background) {
        note("fill", rawText(background.kind()));
    };
    noteTransition(presentation.defaultTransition);
    for (const Theme& theme : presentation.themes) {
        noteBackground(theme.background);
        noteTransition(theme.transition);
    }
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* group = std::get_if<SlideGroup>(&node.value)) {
            note("node", u"group"_s);
            // Cases without a raw text are named by their position in the variant, as in
            // "group:1". Reordering a variant's alternatives therefore shifts these names, and the
            // expected set in the fixture test has to follow.
            note("group", QString::number(group->kind.value.index()));
        } else {
            note("node", u"slide"_s);
        }
        // One loop serves both kinds of node, so a slide inside a group contributes its content,
        // layout, fills and layers just as a top-level one does.
        for (const Slide& slide : node.slides()) {
            note("content", rawText(slide.kind()));
            if (const auto* media = slide.content.as<MediaContent>()) {
                note("media", QString::number(media->value.index()));
            }
            note("layout", QString::number(slide.layout.value.index()));
            if (slide.background) {
                noteBackground(*slide.background);
            }
            noteTransition(slide.transition);
            for (const Layer& layer : slide.layers) {
                note("layer", QString::number(layer.kind.value.index()));
            }
        }
    }
    return seen;
}

TEST(Presentation, FixtureReadsAndWritesBackUnchanged)
{
    const QJsonObject json = fixture();
    // Without this check a missing fixture would show up below as a confusing decoding error.
    ASSERT_FALSE(json.isEmpty());
    auto presentation = Presentation::decode(test::fixtureBytes("presentation.json"));
    ASSERT_TRUE(presentation.has_value()) << explain(presentation.error());
    // Holds only while the fixture is in the writer's own form: no unknown keys, no nulls where
    // the writer leaves a key out, and the current schema version. Any of these would be
    // normalised on reading and make the two objects differ.
    EXPECT_EQ(encode(*presentation), json);

    // The fixture has to contain each of these and nothing beyond them, since the sets are
    // compared for equality. This keeps the round trip above meaningful: a new alternative needs
    // both an entry here and an example in the fixture, or its coding goes untested.
    const QSet<QString> expected = {
            u"node:slide"_s,        u"node:group"_s,
            u"group:0"_s,           u"group:1"_s,
            u"group:2"_s,           u"content:text"_s,
            u"content:scripture"_s, u"content:song"_s,
            u"content:media"_s,     u"content:blank"_s,
            u"media:0"_s,           u"media:1"_s,
            u"layout:0"_s,          u"layout:1"_s,
            u"layout:2"_s,          u"layer:0"_s,
            u"layer:1"_s,           u"layer:2"_s,
            u"layer:3"_s,           u"fill:color"_s,
            u"fill:gradient"_s,     u"fill:image"_s,
            u"fill:video"_s,        u"fill:scene"_s,
            u"transition:cut"_s,    u"transition:crossfade"_s,
    };
    EXPECT_EQ(alternativesIn(*presentation), expected);

    // A second read of the written form must give an equal value with an equal hash, which shows
    // that nothing in the model is lost or altered in a way the JSON comparison could not see.
    auto again = decode(encode(*presentation));
    ASSERT_TRUE(again.has_value()) << explain(again.error());
    EXPECT_EQ(*again, *presentation);
    EXPECT_EQ(qHash(*again), qHash(*presentation));
}

TEST(Presentation, OlderSchemasReadByTheCurrentRules)
{
    // Only the version number changes while the rest stays in the present form. So this shows that
    // versions 1 and 2 go through the same rules as 3, not that some older layout is converted.
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        QJsonObject json = fixture();
        json.insert(u"schemaVersion"_s, version);
        auto presentation = decode(json);
        ASSERT_TRUE(presentation.has_value()) << explain(presentation.error());
        // The number in the file is not kept: a document marked 1 comes out marked with the
        // current version. That is also why all three rows write back as the untouched fixture.
        EXPECT_EQ(presentation->schemaVersion, Presentation::currentSchemaVersion);
        EXPECT_EQ(encode(*presentation), fixture());
    }
}

TEST(Presentation, SchemaVersionOutsideTheKnownRangeIsRefusedFirst)
{
    const QJsonObject minimal = jsonObject(kMinimalDocument);
    // The last three rows lack keys that a readable document needs, or hold "nodes" as a string,
    // yet still expect the version error. The version must be judged before any other member is
    // read, so that a file with a later layout is reported as newer and not as damaged. Zero and
    // negative numbers count as invalid, and 4 is the first number past the known range.
    const struct
    {
        const char* name;
        QJsonObject json;
        SchemaVersionError error;
        const char* text;
    } cases[] = {
            {"zero",
             test::withValue(minimal, {u"schemaVersion"_s}, 0),
             SchemaVersionError::invalid(0),
             "This presentation file is damaged and can't be opened."},
            {"negative",
             test::withValue(minimal, {u"schemaVersion"_s}, -5),
             SchemaVersionError::invalid(-5),
             "This presentation file is damaged and can't be opened."},
            {"newer",
             test::withValue(minimal, {u"schemaVersion"_s}, 4),
             SchemaVersionError::newer(4),
             "This presentation was made by a newer version of Quillmere. Update Quillmere to open it."},
            {"newer without nodes",
             test::withoutKey(test::withValue(minimal, {u"schemaVersion"_s}, 4), {u"nodes"_s}),
             SchemaVersionError::newer(4),
             "This presentation was made by a newer version of Quillmere. Update Quillmere to open it."},
            {"newer with nothing else",
             jsonObject(R"({"schemaVersion": 17, "nodes": "later"})"),
             SchemaVersionError::newer(17),
             "This presentation was made by a newer version of Quillmere. Update Quillmere to open it."},
            {"damaged with nothing else",
             jsonObject(R"({"schemaVersion": -1})"),
             SchemaVersionError::invalid(-1),
             "This presentation file is damaged and can't be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto presentation = decode(c.json);
        ASSERT_FALSE(presentation.has_value());
        // A reader error here would mean that some other member was looked at before the version,
        // so the message prints what came instead.
        const auto* error = std::get_if<SchemaVersionError>(&presentation.error().value);
        ASSERT_NE(error, nullptr) << explain(presentation.error());
        EXPECT_EQ(*error, c.error);
        EXPECT_EQ(error->version(), c.error.version());
        // Checked on the inner error and again on the wrapping one, because the wrapper must pass
        // on the same sentence without adding to it.
        EXPECT_EQ(describe(*error), QString::fromUtf8(c.text));
        EXPECT_EQ(describe(presentation.error()), QString::fromUtf8(c.text));
    }
    // The same number under another case, and the same case with another number, must both compare
    // unequal. The hash has to take in the case too, since both errors on the last line carry 4.
    EXPECT_NE(SchemaVersionError::newer(4), SchemaVersionError::invalid(4));
    EXPECT_NE(SchemaVersionError::newer(4), SchemaVersionError::newer(5));
    EXPECT_NE(qHash(SchemaVersionError::newer(4)), qHash(SchemaVersionError::invalid(4)));
}

TEST(Presentation, RefusesMalformedDocumentsWithTheReadersError)
{
    const QJsonObject minimal = jsonObject(kMinimalDocument);
    const QJsonObject full = fixture();
    // Paths come in two notations. An edit path names an array element by its bare number, "0",
    // while the reader reports the same step as "Index 0". These two prefixes are in the reader's
    // notation and serve only as expected values.
    const QStringList firstSlide{u"nodes"_s, u"Index 0"_s, u"slide"_s, u"_0"_s};
    const QStringList songSlides{u"nodes"_s, u"Index 1"_s, u"group"_s, u"_0"_s, u"slides"_s};
    // The kinds divide up as follows: an absent key gives KeyNotFound, a null gives ValueNotFound,
    // a wrong JSON type gives TypeMismatch, and a right type with an unacceptable value, such as
    // 2.5 for the version or "SixteenByNine" in the wrong case, gives DataCorrupted. A one-of
    // value must have exactly one key, so both the empty node and the group kind that gains a
    // second key "user" give TypeMismatch at the enclosing object. Rows that edit the full fixture
    // depend on the positions of its nodes, slides, layers and themes.
    const test::DecodeFailure cases[] = {
            {"no schema version",
             test::withoutKey(minimal, {u"schemaVersion"_s}),
             Kind::KeyNotFound,
             {u"schemaVersion"_s},
             "No value associated with key \"schemaVersion\"."},
            {"schema version as text",
             test::withValue(minimal, {u"schemaVersion"_s}, u"3"_s),
             Kind::TypeMismatch,
             {u"schemaVersion"_s}},
            {"fractional schema version",
             test::withValue(minimal, {u"schemaVersion"_s}, 2.5),
             Kind::DataCorrupted,
             {u"schemaVersion"_s}},
            {"null schema version",
             test::withValue(minimal, {u"schemaVersion"_s}, QJsonValue::Null),
             Kind::ValueNotFound,
             {u"schemaVersion"_s}},
            {"no id", test::withoutKey(minimal, {u"id"_s}), Kind::KeyNotFound, {u"id"_s}},
            {"id that is no identifier",
             test::withValue(minimal, {u"id"_s}, u"{6F1C2E3A-0000-4000-8000-000000000001}"_s),
             Kind::DataCorrupted,
             {u"id"_s}},
            {"no name", test::withoutKey(minimal, {u"name"_s}), Kind::KeyNotFound, {u"name"_s}},
            {"no theme", test::withoutKey(minimal, {u"themeID"_s}), Kind::KeyNotFound, {u"themeID"_s}},
            {"no aspect ratio",
             test::withoutKey(minimal, {u"aspectRatio"_s}),
             Kind::KeyNotFound,
             {u"aspectRatio"_s}},
            {"other aspect ratio",
             test::withValue(minimal, {u"aspectRatio"_s}, u"fourByThree"_s),
             Kind::DataCorrupted,
             {u"aspectRatio"_s}},
            {"aspect ratio in another case",
             test::withValue(minimal, {u"aspectRatio"_s}, u"SixteenByNine"_s),
             Kind::DataCorrupted,
             {u"aspectRatio"_s}},
            {"bad default transition",
             test::withValue(
                     minimal,
                     {u"defaultTransition"_s},
                     jsonObject(R"({"kind":"fade","duration":1})")),
             Kind::DataCorrupted,
             {u"defaultTransition"_s, u"kind"_s}},
            {"no nodes", test::withoutKey(minimal, {u"nodes"_s}), Kind::KeyNotFound, {u"nodes"_s}},
            {"nodes as an object",
             test::withValue(minimal, {u"nodes"_s}, QJsonObject()),
             Kind::TypeMismatch,
             {u"nodes"_s}},
            {"node of no case",
             test::withValue(minimal, {u"nodes"_s}, QJsonArray{QJsonObject()}),
             Kind::TypeMismatch,
             {u"nodes"_s, u"Index 0"_s},
             "Invalid number of keys found, expected one."},
            {"themes as a string",
             test::withValue(minimal, {u"themes"_s}, u"clean"_s),
             Kind::TypeMismatch,
             {u"themes"_s}},
            {"theme without summary",
             test::withoutKey(full, {u"themes"_s, u"1"_s, u"summary"_s}),
             Kind::KeyNotFound,
             {u"themes"_s, u"Index 1"_s, u"summary"_s}},
            {"slide layer without opacity",
             test::withoutKey(
                     full,
                     {u"nodes"_s, u"0"_s, u"slide"_s, u"_0"_s, u"layers"_s, u"3"_s, u"opacity"_s}),
             Kind::KeyNotFound,
             firstSlide + QStringList{u"layers"_s, u"Index 3"_s, u"opacity"_s}},
            {"song page without lines",
             test::withoutKey(
                     full,
                     {u"nodes"_s,
                      u"1"_s,
                      u"group"_s,
                      u"_0"_s,
                      u"slides"_s,
                      u"1"_s,
                      u"content"_s,
                      u"song"_s,
                      u"_0"_s,
                      u"lines"_s}),
             Kind::KeyNotFound,
             songSlides + QStringList{u"Index 1"_s, u"content"_s, u"song"_s, u"_0"_s, u"lines"_s}},
            {"video without playback speed",
             test::withoutKey(
                     full,
                     {u"nodes"_s,
                      u"3"_s,
                      u"group"_s,
                      u"_0"_s,
                      u"slides"_s,
                      u"1"_s,
                      u"background"_s,
                      u"fill"_s,
                      u"video"_s,
                      u"_0"_s,
                      u"playback"_s,
                      u"speed"_s}),
             Kind::KeyNotFound,
             {u"nodes"_s,
              u"Index 3"_s,
              u"group"_s,
              u"_0"_s,
              u"slides"_s,
              u"Index 1"_s,
              u"background"_s,
              u"fill"_s,
              u"video"_s,
              u"_0"_s,
              u"playback"_s,
              u"speed"_s}},
            {"group kind of two cases",
             test::withValue(
                     full,
                     {u"nodes"_s, u"2"_s, u"group"_s, u"_0"_s, u"kind"_s, u"user"_s},
                     QJsonObject()),
             Kind::TypeMismatch,
             {u"nodes"_s, u"Index 2"_s, u"group"_s, u"_0"_s, u"kind"_s},
             "Invalid number of keys found, expected one."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto presentation = decode(c.json);
        ASSERT_FALSE(presentation.has_value());
        // Schema version problems of type or presence also belong to this alternative.
        // SchemaVersionError is kept for a whole number outside the known range.
        const auto* error = std::get_if<DecodingError>(&presentation.error().value);
        ASSERT_NE(error, nullptr) << explain(presentation.error());
        test::expectDecodingError(*error, c);
        // The wrapping error must describe itself with the reader's own text, unchanged.
        EXPECT_EQ(describe(presentation.error()), describe(*error));
    }
}

TEST(Presentation, RefusesBytesThatAreNoDocument)
{
    // Bytes that do not parse, including none at all, are corrupted data, whereas "[]" parses and
    // fails only because the top level must be an object.
    const struct
    {
        const char* name;
        QByteArray bytes;
        Kind kind;
    } cases[] = {
            {"not JSON", QByteArray("{\"schemaVersion\": 3,"), Kind::DataCorrupted},
            {"empty", QByteArray(), Kind::DataCorrupted},
            {"array at the top", QByteArray("[]"), Kind::TypeMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto presentation = Presentation::decode(c.bytes);
        ASSERT_FALSE(presentation.has_value());
        const auto* error = std::get_if<DecodingError>(&presentation.error().value);
        ASSERT_NE(error, nullptr) << explain(presentation.error());
        EXPECT_EQ(error->kind, c.kind);
        // The failure lies with the whole document, so there is no key or index to report.
        EXPECT_TRUE(error->codingPath.isEmpty());
    }
}

TEST(Presentation, OptionalMembersAndUnknownKeys)
{
    const QJsonObject minimal = jsonObject(kMinimalDocument);
    // Every row must read to the same presentation as the first. Absent and null are equal for
    // these two members, unlike the required ones, and keys the reader does not know are skipped.
    const struct
    {
        const char* name;
        QJsonObject json;
    } cases[] = {
            {"as written", minimal},
            {"no themes", test::withoutKey(minimal, {u"themes"_s})},
            {"null themes", test::withValue(minimal, {u"themes"_s}, QJsonValue::Null)},
            {"null default transition", test::withValue(minimal, {u"defaultTransition"_s}, QJsonValue::Null)},
            {"unknown keys",
             test::withValue(test::withValue(minimal, {u"author"_s}, u"Ann"_s), {u"zoom"_s}, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto presentation = decode(c.json);
        ASSERT_TRUE(presentation.has_value()) << explain(presentation.error());
        EXPECT_TRUE(presentation->themes.isEmpty());
        EXPECT_FALSE(presentation->defaultTransition.has_value());
        // Besides the equal reading, this fixes the written form: "themes" comes back as an empty
        // array even when it was absent or null, and "author" and "zoom" are dropped and do not
        // survive a save.
        EXPECT_EQ(encode(*presentation), minimal);
    }

    auto empty = decode(test::withValue(minimal, {u"nodes"_s}, QJsonArray()));
    ASSERT_TRUE(empty.has_value()) << explain(empty.error());
    EXPECT_TRUE(empty->nodes.isEmpty());
    // A presentation without nodes is valid, and its key is still written. Were it left out,
    // value() would give an undefined value, which does not equal an empty array.
    EXPECT_EQ(encode(*empty).value(u"nodes"), QJsonArray());
}

TEST(Presentation, NonFiniteNumbersFailTheWrite)
{
    auto read = decode(fixture());
    ASSERT_TRUE(read.has_value()) << explain(read.error());
    // JSON has no notation for NaN or infinity, so the write has to fail and say where. The rows
    // place the bad number at the top, deep inside a group, and in a theme, to show that the path
    // is built up through each level.
    const struct
    {
        const char* name;
        std::function<void(Presentation&, double)> spoil;
        QStringList path;
    } cases[] = {
            {"default transition",
             [](Presentation& p, double bad) { p.defaultTransition->duration = bad; },
             {u"defaultTransition"_s, u"duration"_s}},
            {"layer inside a group",
             [](Presentation& p, double bad) {
                 // Relies on the fixture's shape: node 1 must be a group whose second slide has a
                 // layer. std::get throws if the node is a plain slide.
                 std::get<SlideGroup>(p.nodes[1].value).slides[1].layers[0].opacity = bad;
             },
             {u"nodes"_s,
              u"Index 1"_s,
              u"group"_s,
              u"_0"_s,
              u"slides"_s,
              u"Index 1"_s,
              u"layers"_s,
              u"Index 0"_s,
              u"opacity"_s}},
            {"theme",
             [](Presentation& p, double bad) { p.themes[0].transition.duration = bad; },
             {u"themes"_s, u"Index 0"_s, u"transition"_s, u"duration"_s}},
    };
    for (const double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // A fresh copy for each row, so that only one number is bad at a time and the reported
            // path cannot come from an earlier row.
            Presentation presentation = *read;
            c.spoil(presentation, bad);
            auto written = encodeJson(presentation);
            ASSERT_FALSE(written.has_value());
            // The writer reports array steps as "Index 1", in the same notation as the reader.
            EXPECT_EQ(written.error().codingPath, c.path)
                    << written.error().codingPath.join(u'/').toStdString();
            EXPECT_TRUE(describe(written.error()).contains(u"only finite numbers"));
        }
    }
}

TEST(Presentation, EqualityAndHashTakeEveryField)
{
    auto read = decode(fixture());
    ASSERT_TRUE(read.has_value()) << explain(read.error());
    const Presentation base = *read;
    // Each row changes a single field, so a field left out of operator== or qHash shows up under
    // its own name. A new field in Presentation needs a row here. The rows assume a fixture with a
    // default transition, at least one theme, two differing first nodes, and a theme identifier
    // other than the clean theme's.
    const struct
    {
        const char* name;
        std::function<void(Presentation&)> change;
    } cases[] = {
            {"schema version",
             [](Presentation& p) {
                 // Differs from the base because decoding has already set the current version, 3.
                 p.schemaVersion = 2;
             }},
            {"id",
             [](Presentation& p) {
                 p.id = ModelID<Presentation>::generate();
             }},
            {"name",
             [](Presentation& p) {
                 p.name += u'!';
             }},
            {"theme",
             [](Presentation& p) {
                 p.themeID = ModelID<Theme>::clean();
             }},
            {"default transition",
             [](Presentation& p) {
                 p.defaultTransition.reset();
             }},
            {"node order",
             [](Presentation& p) {
                 p.nodes.swapItemsAt(0, 1);
             }},
            {"themes",
             [](Presentation& p) {
                 p.themes.removeLast();
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation changed = base;
        c.change(changed);
        EXPECT_NE(changed, base);
        // Unequal values may share a hash in principle. Demanding different ones here is what
        // shows that the changed field feeds into qHash.
        EXPECT_NE(qHash(changed), qHash(base));
    }
}

TEST(AspectRatio, RawTextsAndCanvas)
{
    // Fails as soon as a ratio is added, as a reminder to cover its raw text and canvas below.
    ASSERT_EQ(allAspectRatios().size(), 1u);
    EXPECT_EQ(rawText(AspectRatio::SixteenByNine), u"sixteenByNine");
    EXPECT_EQ(enumFromRawText<AspectRatio>(u"sixteenByNine"), AspectRatio::SixteenByNine);
    // Only the exact raw text is recognised. Any other spelling of the ratio gives nullopt and no
    // fallback.
    EXPECT_EQ(enumFromRawText<AspectRatio>(u"16:9"), std::nullopt);
    // The canvas agrees with the ratio: 1920 / 16 and 1080 / 9 are both 120.
    EXPECT_EQ(canvasSize(AspectRatio::SixteenByNine), (SlideSize{1920, 1080}));
}

} // namespace
} // namespace qm
