/*
 * Checks the JSON coding layer through small sample types: an enumeration stored as text, a record
 * with an optional, an enumeration with payloads, and an outer record that nests them. Decoding
 * runs from bytes through decodeJson into a type's fromJson, which pulls fields from an object
 * reader; encoding runs through toJson and an object writer back to bytes. Failures come back as
 * values carrying a kind and a coding path, so the tests compare both the data and the exact place
 * of a fault. The sample types compare by value, which lets a round trip be checked with one
 * equality.
 */
#include "model/coding/JsonCoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

enum class Fruit {
    Apple,
    Pear,
};

// The argument carries no data, only the type. Because Fruit is a template argument of the tag,
// argument-dependent lookup finds this overload in Fruit's own namespace. A new enumerator needs a
// row here, or it has no text to be written as or read from.
constexpr auto rawTexts(std::type_identity<Fruit>)
{
    return std::to_array<RawText<Fruit>>({{Fruit::Apple, u"apple"}, {Fruit::Pear, u"pear"}});
}

struct Inner
{
    double size = 0;
    std::optional<QString> label;

    friend bool operator==(const Inner&, const Inner&) = default;

    // Each read is checked before the next one starts, so with two bad fields the error for size
    // is returned and label is never looked at. Changing the order of the reads changes which
    // failure is reported.
    static Decoded<Inner> fromJson(const JsonReader& in)
    {
        auto object = in.readObject();
        if (!object) {
            return std::unexpected(object.error());
        }
        Inner result;
        auto size = object->read<double>(u"size");
        if (!size) {
            return std::unexpected(size.error());
        }
        result.size = *size;
        // Two layers are unwrapped here: the outer one says whether reading failed, the inner one
        // whether there was a value. A missing key and an explicit null both give an empty label,
        // while a number such as 5 is a type mismatch and is passed on.
        auto label = object->readOptional<QString>(u"label");
        if (!label) {
            return std::unexpected(label.error());
        }
        result.label = *label;
        return result;
    }

    QJsonValue toJson(JsonWriter& out) const
    {
        JsonObjectWriter object(out);
        // An empty label leaves its key out instead of writing null, so a size of 2 without a
        // label becomes {"size":2}.
        object.write(u"size", size).writeOptional(u"label", label);
        return object.take();
    }
};

// An enumeration with payloads: {"circle": {"_0": 2}}, {"box": {"inner": {...}}}, {"none": {}}.
struct Shape
{
    struct Circle
    {
        double radius = 0;
        friend bool operator==(const Circle&, const Circle&) = default;
    };
    struct Box
    {
        Inner inner;
        friend bool operator==(const Box&, const Box&) = default;
    };
    struct None
    {
        friend bool operator==(const None&, const None&) = default;
    };
    // Equality compares the active alternative first and the payload second, so a Circle never
    // equals a Box.
    std::variant<Circle, Box, None> value;

    friend bool operator==(const Shape&, const Shape&) = default;

    static Decoded<Shape> fromJson(const JsonReader& in)
    {
        auto object = in.readObject();
        if (!object) {
            return std::unexpected(object.error());
        }
        // The result's index is the position in this list, so the list and the switch below must
        // be changed together. Exactly one of these keys must be present: zero or two is a type
        // mismatch at the shape's own path. Other keys are not counted.
        auto chosen = object->readCase({u"circle", u"box", u"none"});
        if (!chosen) {
            return std::unexpected(chosen.error());
        }
        switch (chosen->index) {
        case 0: {
            auto radius = chosen->payload.read<double>(u"_0");
            if (!radius) {
                return std::unexpected(radius.error());
            }
            return Shape{Circle{*radius}};
        }
        case 1: {
            auto inner = chosen->payload.read<Inner>(u"inner");
            if (!inner) {
                return std::unexpected(inner.error());
            }
            return Shape{Box{*inner}};
        }
        // Index 2, "none", lands here. Its payload must still be an object, but no field is read
        // from it.
        default:
            return Shape{None{}};
        }
    }

    QJsonValue toJson(JsonWriter& out) const
    {
        if (const auto* circle = std::get_if<Circle>(&value)) {
            // The scope puts the case name on the writer's path while the payload is written, so a
            // bad radius is reported at circle, _0. It is declared before the payload writer and
            // therefore outlives it. Without it the path would lack the case name, because
            // jsonCase is not given the writer.
            JsonWriter::Scope scope(out, u"circle");
            JsonObjectWriter payload(out);
            payload.write(u"_0", circle->radius);
            return jsonCase(u"circle", payload.take());
        }
        if (const auto* box = std::get_if<Box>(&value)) {
            JsonWriter::Scope scope(out, u"box");
            JsonObjectWriter payload(out);
            payload.write(u"inner", box->inner);
            return jsonCase(u"box", payload.take());
        }
        return jsonCase(u"none");
    }
};

struct Outer
{
    QString name;
    qint32 count = 0;
    bool on = false;
    Fruit fruit = Fruit::Apple;
    QList<Inner> items;
    std::optional<Shape> shape;
    QMap<QString, qint64> totals;

    friend bool operator==(const Outer&, const Outer&) = default;

    static Decoded<Outer> fromJson(const JsonReader& in)
    {
        auto object = in.readObject();
        if (!object) {
            return std::unexpected(object.error());
        }
        Outer result;
        auto name = object->read<QString>(u"name");
        if (!name) {
            return std::unexpected(name.error());
        }
        auto count = object->read<qint32>(u"count");
        if (!count) {
            return std::unexpected(count.error());
        }
        auto on = object->read<bool>(u"on");
        if (!on) {
            return std::unexpected(on.error());
        }
        auto fruit = object->read<Fruit>(u"fruit");
        if (!fruit) {
            return std::unexpected(fruit.error());
        }
        auto items = object->read<QList<Inner>>(u"items");
        if (!items) {
            return std::unexpected(items.error());
        }
        // Only shape may be absent; the other fields are required. An absent shape arrives as a
        // successful read that holds an empty optional.
        auto shape = object->readOptional<Shape>(u"shape");
        if (!shape) {
            return std::unexpected(shape.error());
        }
        auto totals = object->read<QMap<QString, qint64>>(u"totals");
        if (!totals) {
            return std::unexpected(totals.error());
        }
        // The values are matched to members by position, so this list must follow the declaration
        // order of the fields above.
        return Outer{*name, *count, *on, *fruit, *items, *shape, *totals};
    }

    QJsonValue toJson(JsonWriter& out) const
    {
        JsonObjectWriter object(out);
        // The order of these calls does not set the order of the output, which is sorted by key:
        // "count" comes first although "name" is written first.
        object.write(u"name", name)
                .write(u"count", count)
                .write(u"on", on)
                .write(u"fruit", fruit)
                .write(u"items", items)
                .writeOptional(u"shape", shape)
                .write(u"totals", totals);
        return object.take();
    }
};

QByteArray bytes(const char* text)
{
    return QByteArray(text);
}

TEST(JsonCoding, RoundTripsARecordAndDropsUnknownKeys)
{
    // Unknown keys sit at two levels, "extra" in the record and "junk" in an item, to show that
    // nested readers skip them too. The second item has a null label, and the box's inner record
    // has none at all.
    const QByteArray input = bytes(R"({"name":"Hymn","count":3,"on":true,"fruit":"pear","extra":[1,2],
        "items":[{"size":1.5,"label":"a","junk":0},{"size":2,"label":null}],
        "shape":{"box":{"inner":{"size":4}}},"totals":{"x":1,"y":-2}})");
    auto outer = decodeJson<Outer>(input);
    // The streamed message is evaluated only when the assertion fails, which is what makes calling
    // error() here valid. The assertion also ends the test before the result is dereferenced.
    ASSERT_TRUE(outer.has_value()) << describe(outer.error()).toStdString();
    EXPECT_EQ(outer->name, u"Hymn");
    EXPECT_EQ(outer->fruit, Fruit::Pear);
    ASSERT_EQ(outer->items.size(), 2);
    EXPECT_EQ(outer->items[0].label, QStringLiteral("a"));
    EXPECT_FALSE(outer->items[1].label.has_value());
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(outer->shape, (Shape{Shape::Box{Inner{4, std::nullopt}}}));

    auto written = encodeJson(*outer, JsonFormat::Compact);
    ASSERT_TRUE(written.has_value());
    // The expected text shows what encoding normalises: keys are sorted, the unknown ones are
    // gone, the null label is dropped and the whole number 2 has no decimal point.
    EXPECT_EQ(
            *written,
            bytes(R"({"count":3,"fruit":"pear","items":[{"label":"a","size":1.5},{"size":2}],"name":"Hymn","on":true,)"
                  R"("shape":{"box":{"inner":{"size":4}}},"totals":{"x":1,"y":-2}})"));
    auto again = decodeJson<Outer>(*written);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *outer);
}

TEST(JsonCoding, PrettyOutputIsIndentedWithSortedKeys)
{
    auto written = encodeJson(Inner{2, QStringLiteral("b/c")}, JsonFormat::Pretty);
    ASSERT_TRUE(written.has_value());
    // Pretty output uses four spaces per level, leaves the slash unescaped and ends with a
    // newline. The label is set second but printed first because of the sorting.
    EXPECT_EQ(*written, bytes("{\n    \"label\": \"b/c\",\n    \"size\": 2\n}\n"));
}

// The path runs from the outermost key inwards, and an array element appears as "Index n" counted
// from zero.
struct FailureCase
{
    const char* name;
    const char* json;
    Kind kind;
    QStringList path;
    const char* description = nullptr; // checked when given
};

TEST(JsonCoding, ReportsTheFirstFailureWithItsKindAndPath)
{
    // Builds a record whose fields are valid apart from what is passed in. The second argument is
    // pasted in just before the closing brace, so it must begin with a comma, as in
    // ,"shape":{...}. Rows that need a bad fruit, on, count or totals spell out the whole document
    // instead.
    const auto base = [](const char* items, const char* more = "") -> QByteArray {
        return QByteArray(R"({"name":"n","count":1,"on":false,"fruit":"apple","totals":{},"items":)") + items + more
                + "}";
    };
    // Each row holds one fault. A missing key is itself part of the path: [{"size":1},{}] fails at
    // items, Index 1, size. The out-of-range count 2147483648 is one above the largest qint32, and
    // is corrupted data like 3.5, not a type mismatch. Two known case keys and one unknown key
    // give the same message, since neither leaves exactly one match. Faults of the document as a
    // whole have an empty path.
    const QList<std::pair<FailureCase, QByteArray>> cases = {
            {{"missing key", "", Kind::KeyNotFound, {u"items"_s, u"Index 1"_s, u"size"_s},
              "No value associated with key \"size\"."},
             base(R"([{"size":1},{}])")},
            {{"null for a required value", "", Kind::ValueNotFound, {u"items"_s, u"Index 0"_s, u"size"_s}},
             base(R"([{"size":null}])")},
            {{"string for a number", "", Kind::TypeMismatch, {u"items"_s, u"Index 0"_s, u"size"_s},
              "Expected to decode Double but found a string instead."},
             base(R"([{"size":"1"}])")},
            {{"wrong optional type still fails", "", Kind::TypeMismatch, {u"items"_s, u"Index 0"_s, u"label"_s}},
             base(R"([{"size":1,"label":5}])")},
            {{"null array element", "", Kind::ValueNotFound, {u"items"_s, u"Index 0"_s}}, base("[null]")},
            {{"object for an array", "", Kind::TypeMismatch, {u"items"_s}}, base("{}")},
            {{"unknown enum text", "", Kind::DataCorrupted, {u"fruit"_s}},
             bytes(R"({"name":"n","count":1,"on":false,"fruit":"Apple","totals":{},"items":[]})")},
            {{"number for a bool", "", Kind::TypeMismatch, {u"on"_s}},
             bytes(R"({"name":"n","count":1,"on":1,"fruit":"apple","totals":{},"items":[]})")},
            {{"fractional integer", "", Kind::DataCorrupted, {u"count"_s}},
             bytes(R"({"name":"n","count":3.5,"on":false,"fruit":"apple","totals":{},"items":[]})")},
            {{"integer out of range", "", Kind::DataCorrupted, {u"count"_s}},
             bytes(R"({"name":"n","count":2147483648,"on":false,"fruit":"apple","totals":{},"items":[]})")},
            {{"dictionary value", "", Kind::TypeMismatch, {u"totals"_s, u"k"_s}},
             bytes(R"({"name":"n","count":1,"on":false,"fruit":"apple","totals":{"k":"v"},"items":[]})")},
            {{"two case keys", "", Kind::TypeMismatch, {u"shape"_s}, "Invalid number of keys found, expected one."},
             base("[]", R"(,"shape":{"circle":{"_0":1},"none":{}})")},
            {{"no case key", "", Kind::TypeMismatch, {u"shape"_s}, "Invalid number of keys found, expected one."},
             base("[]", R"(,"shape":{"square":{}})")},
            {{"case payload not an object", "", Kind::TypeMismatch, {u"shape"_s, u"circle"_s}},
             base("[]", R"(,"shape":{"circle":1})")},
            {{"nested error inside a case", "", Kind::KeyNotFound, {u"shape"_s, u"box"_s, u"inner"_s, u"size"_s}},
             base("[]", R"(,"shape":{"box":{"inner":{}}})")},
            {{"not JSON", "", Kind::DataCorrupted, {}}, bytes("{\"name\":")},
            {{"top level array", "", Kind::TypeMismatch, {}}, bytes("[]")},
    };
    for (const auto& [c, json] : cases) {
        SCOPED_TRACE(c.name);
        auto result = decodeJson<Outer>(json);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind, c.kind) << describe(result.error()).toStdString();
        EXPECT_EQ(result.error().codingPath, c.path) << result.error().codingPath.join(u'/').toStdString();
        if (c.description) {
            EXPECT_EQ(result.error().description, QString::fromUtf8(c.description));
        }
    }
}

TEST(JsonCoding, CaseReadingIgnoresKeysThatNameNoCase)
{
    // Only "circle" names a case, so the count of matching keys is one and "comment" does no harm.
    auto shape = decodeJson<Shape>(bytes(R"({"circle":{"_0":2},"comment":{}})"));
    ASSERT_TRUE(shape.has_value());
    EXPECT_EQ(*shape, (Shape{Shape::Circle{2}}));
    auto none = decodeJson<Shape>(bytes(R"({"none":{}})"));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(*none, Shape{Shape::None{}});
    EXPECT_EQ(encodeJson(*none, JsonFormat::Compact).value(), bytes(R"({"none":{}})"));
}

TEST(JsonCoding, IntegersAreIntegralAndInRange)
{
    // An empty optional means that decoding to that type must fail. 2.0 counts as the integer 2,
    // -5 fails only for the unsigned type, and 128 is one above the largest qint8. The largest
    // int64 must come back exactly, which a detour through double would round up by one.
    // 18446744073709551615 would fit a quint64 but is still refused, as QJsonValue holds integers
    // exactly only within the qint64 range.
    const struct
    {
        const char* name;
        const char* json;
        std::optional<qint64> int64;
        std::optional<quint64> uint64;
        std::optional<qint8> int8;
    } cases[] = {
            {"zero", "[0]", 0, 0u, qint8(0)},
            {"integral double", "[2.0]", 2, 2u, qint8(2)},
            {"negative", "[-5]", -5, std::nullopt, qint8(-5)},
            {"fraction", "[3.5]", std::nullopt, std::nullopt, std::nullopt},
            {"int8 overflow", "[128]", 128, 128u, std::nullopt},
            {"largest int64", "[9223372036854775807]", std::numeric_limits<qint64>::max(),
             quint64(std::numeric_limits<qint64>::max()), std::nullopt},
            {"smallest int64", "[-9223372036854775808]", std::numeric_limits<qint64>::min(), std::nullopt,
             std::nullopt},
            {"beyond int64", "[18446744073709551615]", std::nullopt, std::nullopt, std::nullopt},
            {"huge", "[1e300]", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The number is wrapped in an array and taken out again, so the decoder is given a bare
        // value. If the text did not parse, value() would throw and fail the test.
        const QJsonValue value = parseJson(bytes(c.json)).value().toArray().at(0);
        const auto int64 = decodeJsonValue<qint64>(value);
        const auto uint64 = decodeJsonValue<quint64>(value);
        const auto int8 = decodeJsonValue<qint8>(value);
        EXPECT_EQ(int64 ? std::optional(*int64) : std::nullopt, c.int64);
        EXPECT_EQ(uint64 ? std::optional(*uint64) : std::nullopt, c.uint64);
        EXPECT_EQ(int8 ? std::optional(*int8) : std::nullopt, c.int8);
        // A number that does not fit is corrupted data, not a type mismatch, because the JSON type
        // itself was right.
        if (!int64) {
            EXPECT_EQ(int64.error().kind, Kind::DataCorrupted);
        }
    }
}

TEST(JsonCoding, NonFiniteNumbersFailTheEncodeWithTheirPath)
{
    // JSON has no notation for these three values, so the encoder has to refuse them.
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        Outer outer;
        // The first item is valid, so the expected "Index 1" shows that the path follows the
        // element being written and not just the list.
        outer.items = {Inner{1, std::nullopt}, Inner{bad, std::nullopt}};
        auto written = encodeJson(outer);
        ASSERT_FALSE(written.has_value());
        EXPECT_EQ(written.error().codingPath, (QStringList{u"items"_s, u"Index 1"_s, u"size"_s}));

        Shape shape{Shape::Circle{bad}};
        auto circle = encodeJsonValue(shape);
        ASSERT_FALSE(circle.has_value());
        EXPECT_EQ(circle.error().codingPath, (QStringList{u"circle"_s, u"_0"_s}));
    }
}

TEST(JsonCoding, OptionalElementsInArraysAreNull)
{
    // In an array an empty optional is written as null, unlike a record field, whose key is left
    // out. Dropping the element would shift those after it and change the length.
    const QList<std::optional<QString>> values = {QStringLiteral("a"), std::nullopt};
    auto written = encodeJson(values, JsonFormat::Compact);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, bytes(R"(["a",null])"));
    auto read = decodeJson<QList<std::optional<QString>>>(*written);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, values);
}

TEST(JsonCoding, RawTextsAreExact)
{
    // Lookup is exact in both directions: neither letter case nor surrounding space is forgiven.
    // This is also why "Apple" is a corrupted fruit in the failure table.
    EXPECT_EQ(rawText(Fruit::Pear), u"pear");
    EXPECT_EQ(enumFromRawText<Fruit>(u"apple"), Fruit::Apple);
    EXPECT_EQ(enumFromRawText<Fruit>(u"APPLE"), std::nullopt);
    EXPECT_EQ(enumFromRawText<Fruit>(u" apple"), std::nullopt);
}

} // namespace
} // namespace qm
