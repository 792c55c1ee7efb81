/*
 * Checks the node that holds either a single slide or a group of slides: its JSON form, its
 * identity, the slides it yields, and its equality and hash. Two JSON texts, one for each case,
 * are round-tripped and also serve as the starting point for the malformed inputs. Throughout, the
 * case is part of the value, so a slide and a group stay different even when they share a raw
 * identifier or hold the same slide.
 */
#include "model/presentation/SlideNode.h"

#include "model/tests/presentation/PresentationTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using test::jsonObject;

// Unlike a slide without "guides", this one already has the empty array that writing would add, so
// it comes back exactly as read.
constexpr const char* kSlideNode = R"({"slide": {"_0": {
    "id": "6F1C2E3A-0000-4000-8000-000000000101", "content": {"blank": {}}, "layout": {"themeDefault": {}},
    "layers": [], "overrides": {}, "notes": "", "isSkippedInPresent": false, "guides": []}}})";

// There is no "themeID" here, and none is written back, so this text also survives a round trip
// unchanged.
constexpr const char* kGroupNode = R"({"group": {"_0": {
    "id": "6F1C2E3A-0000-4000-8000-000000000601", "name": "Welcome", "kind": {"user": {}}, "isAnchor": false,
    "slides": []}}})";

// Every call generates a new id, so two blank slides are not equal to each other.
Slide blankSlide()
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = SlideContent::blank();
    return slide;
}

TEST(SlideNode, RoundTripsBothCases)
{
    for (const char* text : {kSlideNode, kGroupNode}) {
        SCOPED_TRACE(text);
        const QJsonObject json = jsonObject(text);
        auto node = decodeJsonValue<SlideNode>(json);
        ASSERT_TRUE(node.has_value()) << describe(node.error()).toStdString();
        EXPECT_EQ(test::roundTrip(*node), json);
    }
}

TEST(SlideNode, ExtraKeysBesideTheCaseAreDropped)
{
    QJsonObject json = jsonObject(kGroupNode);
    // The extra key names no case, so "group" remains the only one counted. It is not kept, and
    // the node is written back without it.
    json.insert(u"comment"_s, u"moved here from the old service"_s);
    auto node = decodeJsonValue<SlideNode>(json);
    ASSERT_TRUE(node.has_value()) << describe(node.error()).toStdString();
    EXPECT_TRUE(std::holds_alternative<SlideGroup>(node->value));
    EXPECT_EQ(test::roundTrip(*node), jsonObject(kGroupNode));
}

TEST(SlideNode, RefusesMalformedNodes)
{
    QJsonObject both = jsonObject(kSlideNode);
    both.insert(u"group"_s, jsonObject(kGroupNode).value(u"group"));
    // Errors inside a payload keep the whole path from the node down: the case key, then "_0",
    // then the member. A kind that fails within a group is thus reported at group/_0/kind, not at
    // kind.
    test::expectDecodeFailures<SlideNode>({
            {"slide and group", both, Kind::TypeMismatch, {}, "Invalid number of keys found, expected one."},
            {"empty object",
             QJsonObject(),
             Kind::TypeMismatch,
             {},
             "Invalid number of keys found, expected one."},
            {"no case key",
             jsonObject(R"({"slides":{"_0":{}}})"),
             Kind::TypeMismatch,
             {},
             "Invalid number of keys found, expected one."},
            {"case value not an object", jsonObject(R"({"slide":[]})"), Kind::TypeMismatch, {u"slide"_s}},
            {"no payload",
             jsonObject(R"({"group":{}})"),
             Kind::KeyNotFound,
             {u"group"_s, u"_0"_s},
             "No value associated with key \"_0\"."},
            {"null payload",
             jsonObject(R"({"slide":{"_0":null}})"),
             Kind::ValueNotFound,
             {u"slide"_s, u"_0"_s}},
            {"error inside the slide",
             test::withoutKey(jsonObject(kSlideNode), {u"slide"_s, u"_0"_s, u"layers"_s}),
             Kind::KeyNotFound,
             {u"slide"_s, u"_0"_s, u"layers"_s}},
            {"error inside the group",
             test::withValue(jsonObject(kGroupNode), {u"group"_s, u"_0"_s, u"kind"_s}, QJsonObject()),
             Kind::TypeMismatch,
             {u"group"_s, u"_0"_s, u"kind"_s},
             "Invalid number of keys found, expected one."},
    });
}

TEST(SlideNode, IdentityAndSlides)
{
    // Two slides with different ids, so the lists compared below also check the order within the
    // group.
    const Slide a = blankSlide();
    const Slide b = blankSlide();
    SlideGroup group;
    group.id = ModelID<SlideGroup>::generate();
    group.slides = {a, b};
    SlideGroup empty;
    empty.id = ModelID<SlideGroup>::generate();

    const SlideNode slideNode{a};
    const SlideNode groupNode{group};
    EXPECT_EQ(slideNode.slides(), QList<Slide>{a});
    // The extra parentheses keep the comma between a and b from splitting the macro's arguments. A
    // slide node yields a list of just its own slide, a group node its slides in order, and an
    // empty group an empty list.
    EXPECT_EQ(groupNode.slides(), (QList<Slide>{a, b}));
    EXPECT_TRUE(SlideNode{empty}.slides().isEmpty());

    EXPECT_EQ(slideNode.id(), SlideNode::ID{a.id});
    EXPECT_EQ(groupNode.id(), SlideNode::ID{group.id});
    EXPECT_FALSE(slideNode.id().isGroupItem());
    EXPECT_TRUE(groupNode.id().isGroupItem());

    // The same identifier value names different nodes as a slide and as a group.
    const QUuid raw = QUuid::createUuid();
    const SlideNode::ID asSlide{ModelID<Slide>(raw)};
    const SlideNode::ID asGroup{ModelID<SlideGroup>(raw)};
    EXPECT_NE(asSlide, asGroup);
    EXPECT_NE(qHash(asSlide), qHash(asGroup));
    // A second ID built from the same value must hash like the first, so that an ID can be used as
    // a key.
    EXPECT_EQ(qHash(asSlide), qHash(SlideNode::ID{ModelID<Slide>(raw)}));
}

TEST(SlideNode, EqualityComparesTheCaseFirst)
{
    const Slide slide = blankSlide();
    // The group holds just this one slide, so slides() has the same content for both nodes and
    // only the case tells them apart.
    SlideGroup group;
    group.slides = {slide};
    EXPECT_NE(SlideNode{slide}, SlideNode{group});
    EXPECT_NE(qHash(SlideNode{slide}), qHash(SlideNode{group}));
    EXPECT_EQ(SlideNode{slide}, SlideNode{slide});
    EXPECT_EQ(qHash(SlideNode{slide}), qHash(SlideNode{slide}));
}

} // namespace
} // namespace qm
