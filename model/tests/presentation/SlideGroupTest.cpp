/*
 * Checks the JSON form of a slide group and of its kind, along with equality and hashing. Most
 * decoding tests start from one complete song group, remove or replace a single member by its
 * path, and then look at the decoded value, the JSON written back, or the error with its kind and
 * coding path. The rules held here are that theme and arrangement are optional, that the other
 * members tried are required, and that a kind object holds exactly one known case key.
 */
#include "model/presentation/SlideGroup.h"

#include "model/tests/presentation/PresentationTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;
using test::DecodeFailure;
using test::jsonObject;

// Theme and arrangement are both present, so cases can take either away. The slide has no "guides"
// member: reading accepts that, but writing adds an empty array, so a group read from this text is
// not written back identically. Tests that compare the output have to allow for it.
constexpr const char* kSongGroup = R"({
    "id": "6F1C2E3A-0000-4000-8000-000000000601", "name": "Amazing Grace",
    "kind": {"song": {"_0": {"songID": "6F1C2E3A-0000-4000-8000-000000000401",
                             "arrangementID": "6F1C2E3A-0000-4000-8000-000000000402"}}},
    "themeID": "00000000-0000-0000-0000-000000000001", "isAnchor": false,
    "slides": [{"id": "6F1C2E3A-0000-4000-8000-000000000110", "content": {"blank": {}},
                "layout": {"themeDefault": {}}, "layers": [], "overrides": {}, "notes": "",
                "isSkippedInPresent": false}]})";

// One span in John 3 that runs from verse 16 to verse 18. As the two ends differ, swapping start
// and end would show up in the written JSON.
ScripturePassage john316()
{
    const VerseReference start{BibleBook(u"JHN"_s), 3, 16};
    const VerseReference end{BibleBook(u"JHN"_s), 3, 18};
    return ScripturePassage{TranslationID(u"kjv"_s), {VerseSpan{start, end}}};
}

TEST(SlideGroup, ReadsEveryFieldAndWritesItBack)
{
    const QJsonObject json = jsonObject(kSongGroup);
    auto group = decodeJsonValue<SlideGroup>(json);
    ASSERT_TRUE(group.has_value()) << describe(group.error()).toStdString();
    EXPECT_EQ(group->id.description(), u"6F1C2E3A-0000-4000-8000-000000000601");
    EXPECT_EQ(group->name, u"Amazing Grace");
    // get_if gives null when the kind holds another case, so the assertion has to come before the
    // pointer is used.
    const auto* song = std::get_if<SlideGroup::Kind::Song>(&group->kind.value);
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->reference.songID.description(), u"6F1C2E3A-0000-4000-8000-000000000401");
    ASSERT_TRUE(song->reference.arrangementID.has_value());
    EXPECT_EQ(group->themeID, ModelID<Theme>::clean());
    EXPECT_FALSE(group->isAnchor);
    ASSERT_EQ(group->slides.size(), 1);
    EXPECT_EQ(group->slides[0].kind(), SlideKind::Blank);

    // The slide gains its "guides" member on the way out; everything else is as read.
    QJsonObject expected = json;
    // The path step "0" picks the first element of the slides array, so only that slide's object
    // gains the member.
    expected = test::withValue(expected, {u"slides"_s, u"0"_s, u"guides"_s}, QJsonArray());
    EXPECT_EQ(test::roundTrip(*group), expected);
}

TEST(SlideGroup, OptionalMembersAreLeftOutWhenAbsent)
{
    const QJsonObject full = jsonObject(kSongGroup);
    const struct
    {
        const char* name;
        QJsonObject json;
        QStringList absentPath; // the member that is not written back
    } cases[] = {
            {"no theme", test::withoutKey(full, {u"themeID"_s}), {u"themeID"_s}},
            {"null theme", test::withValue(full, {u"themeID"_s}, QJsonValue::Null), {u"themeID"_s}},
            {"no arrangement",
             test::withoutKey(full, {u"kind"_s, u"song"_s, u"_0"_s, u"arrangementID"_s}),
             {u"kind"_s, u"song"_s, u"_0"_s, u"arrangementID"_s}},
            {"null arrangement",
             test::withValue(full, {u"kind"_s, u"song"_s, u"_0"_s, u"arrangementID"_s}, QJsonValue::Null),
             {u"kind"_s, u"song"_s, u"_0"_s, u"arrangementID"_s}},
    };
    // Each case must decode, and the member must then be missing from the output. A null is
    // therefore not written back as null: "themeID": null on input gives an object without any
    // "themeID" key, just as if it had been absent from the start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = decodeJsonValue<SlideGroup>(c.json);
        ASSERT_TRUE(group.has_value()) << describe(group.error()).toStdString();
        const QJsonObject written = test::roundTrip(*group);
        const QJsonObject expected = test::withoutKey(full, c.absentPath);
        // The slides are dropped from both sides because the written slide carries the added
        // "guides" array and would never match the source text.
        EXPECT_EQ(test::withoutKey(written, {u"slides"_s}), test::withoutKey(expected, {u"slides"_s}));
    }
    // The loop sees only the JSON, so this looks at the decoded field itself: a missing theme
    // reads as an empty optional, not as some default theme.
    auto noTheme = decodeJsonValue<SlideGroup>(test::withoutKey(full, {u"themeID"_s}));
    ASSERT_TRUE(noTheme.has_value());
    EXPECT_FALSE(noTheme->themeID.has_value());
}

TEST(SlideGroup, EmptySlidesRead)
{
    // An empty array is a valid list and is written back as an empty array. That differs from a
    // missing or null "slides", both of which RefusesMalformedGroups expects to fail.
    auto group =
            decodeJsonValue<SlideGroup>(test::withValue(jsonObject(kSongGroup), {u"slides"_s}, QJsonArray()));
    ASSERT_TRUE(group.has_value()) << describe(group.error()).toStdString();
    EXPECT_TRUE(group->slides.isEmpty());
    EXPECT_EQ(test::roundTrip(*group).value(u"slides"), QJsonArray());
}

TEST(SlideGroup, RefusesMalformedGroups)
{
    const QJsonObject full = jsonObject(kSongGroup);
    const QStringList kindPath{u"kind"_s};
    // Each row gives a name, the input, the expected error kind and coding path, and in some rows
    // the exact message. A missing member is KeyNotFound and a null in a required one is
    // ValueNotFound, and in both the path ends with that member's own key. For the kind, only
    // known case keys count: adding "user" beside "song" makes two, while {} and {"hymn":{}} make
    // none, and all three give the same error. Array steps are spelled differently on the two
    // sides: "0" in the path that edits the input, "Index 0" in the path of the error.
    test::expectDecodeFailures<SlideGroup>({
            {"no id", test::withoutKey(full, {u"id"_s}), Kind::KeyNotFound, {u"id"_s}},
            {"no name", test::withoutKey(full, {u"name"_s}), Kind::KeyNotFound, {u"name"_s}},
            {"no kind", test::withoutKey(full, {u"kind"_s}), Kind::KeyNotFound, {u"kind"_s}},
            {"no anchor flag",
             test::withoutKey(full, {u"isAnchor"_s}),
             Kind::KeyNotFound,
             {u"isAnchor"_s},
             "No value associated with key \"isAnchor\"."},
            {"no slides", test::withoutKey(full, {u"slides"_s}), Kind::KeyNotFound, {u"slides"_s}},
            {"null slides",
             test::withValue(full, {u"slides"_s}, QJsonValue::Null),
             Kind::ValueNotFound,
             {u"slides"_s}},
            {"anchor flag as a number",
             test::withValue(full, {u"isAnchor"_s}, 1),
             Kind::TypeMismatch,
             {u"isAnchor"_s}},
            {"theme that is no identifier",
             test::withValue(full, {u"themeID"_s}, u"clean"_s),
             Kind::DataCorrupted,
             {u"themeID"_s}},
            {"two kinds",
             test::withValue(full, {u"kind"_s, u"user"_s}, QJsonObject()),
             Kind::TypeMismatch,
             kindPath,
             "Invalid number of keys found, expected one."},
            {"no kind case",
             test::withValue(full, {u"kind"_s}, QJsonObject()),
             Kind::TypeMismatch,
             kindPath,
             "Invalid number of keys found, expected one."},
            {"unknown kind only",
             test::withValue(full, {u"kind"_s}, jsonObject(R"({"hymn":{}})")),
             Kind::TypeMismatch,
             kindPath,
             "Invalid number of keys found, expected one."},
            {"kind value not an object",
             test::withValue(full, {u"kind"_s}, jsonObject(R"({"user":true})")),
             Kind::TypeMismatch,
             {u"kind"_s, u"user"_s}},
            {"song kind without payload",
             test::withValue(full, {u"kind"_s}, jsonObject(R"({"song":{}})")),
             Kind::KeyNotFound,
             {u"kind"_s, u"song"_s, u"_0"_s}},
            {"song reference without song",
             test::withoutKey(full, {u"kind"_s, u"song"_s, u"_0"_s, u"songID"_s}),
             Kind::KeyNotFound,
             {u"kind"_s, u"song"_s, u"_0"_s, u"songID"_s}},
            {"scripture passage without spans",
             test::withValue(full, {u"kind"_s}, jsonObject(R"({"scripture":{"_0":{"translation":"kjv"}}})")),
             Kind::KeyNotFound,
             {u"kind"_s, u"scripture"_s, u"_0"_s, u"spans"_s}},
            {"bad slide",
             test::withoutKey(full, {u"slides"_s, u"0"_s, u"notes"_s}),
             Kind::KeyNotFound,
             {u"slides"_s, u"Index 0"_s, u"notes"_s}},
    });
}

TEST(SlideGroupKind, FormsOfEveryCase)
{
    // Built without an arrangement, so the song case is also written from an empty optional.
    const SongReference reference{ModelID<Song>::generate(), std::nullopt};
    const struct
    {
        const char* name;
        SlideGroup::Kind kind;
        const char* caseKey;
        bool isScripture;
    } cases[] = {
            {"song", SlideGroup::Kind::song(reference), "song", false},
            {"scripture", SlideGroup::Kind::scripture(john316()), "scripture", true},
            {"user", SlideGroup::Kind::user(), "user", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject written = test::roundTrip(c.kind);
        // Reading accepts only one case key, so a written kind must hold exactly one to be
        // readable again.
        ASSERT_EQ(written.size(), 1);
        EXPECT_TRUE(written.contains(QString::fromUtf8(c.caseKey)));
        EXPECT_EQ(c.kind.isScripture(), c.isScripture);
    }
    // The user case has no payload, so its object is empty and has no "_0" member, unlike song and
    // scripture, which wrap theirs in "_0".
    EXPECT_EQ(test::roundTrip(SlideGroup::Kind::user()), jsonObject(R"({"user":{}})"));
    EXPECT_EQ(
            test::roundTrip(SlideGroup::Kind::scripture(john316())),
            jsonObject(R"({"scripture":{"_0":{"translation":"kjv","spans":[
                  {"start":{"book":"JHN","chapter":3,"verse":16},"end":{"book":"JHN","chapter":3,"verse":18}}]}}})"));
}

TEST(SlideGroupKind, UserCaseIgnoresWhatItsObjectHolds)
{
    // "comment" is not a case key, so "user" is still the only one counted and the read succeeds.
    // The members inside the "user" object are not looked at, whatever their type, and they are
    // gone when the kind is written again.
    auto kind =
            decodeJsonValue<SlideGroup::Kind>(jsonObject(R"({"user":{"_0":5,"name":"x"},"comment":"y"})"));
    ASSERT_TRUE(kind.has_value()) << describe(kind.error()).toStdString();
    EXPECT_EQ(*kind, SlideGroup::Kind::user());
    EXPECT_EQ(test::roundTrip(*kind), jsonObject(R"({"user":{}})"));
}

TEST(SlideGroup, EqualityAndHashTakeEveryField)
{
    // The base leaves theme, anchor flag and arrangement unset, so that setting each of them in a
    // case below is a real change.
    SlideGroup base;
    base.id = ModelID<SlideGroup>::generate();
    base.name = u"Hymn"_s;
    base.kind = SlideGroup::Kind::song(SongReference{ModelID<Song>::generate(), std::nullopt});
    base.slides = {Slide{}};

    const struct
    {
        const char* name;
        std::function<void(SlideGroup&)> change;
    } cases[] = {
            {"id",
             [](SlideGroup& g) {
                 g.id = ModelID<SlideGroup>::generate();
             }},
            {"name",
             [](SlideGroup& g) {
                 g.name = u"Hymn 2"_s;
             }},
            {"kind",
             [](SlideGroup& g) {
                 g.kind = SlideGroup::Kind::user();
             }},
            {"theme",
             [](SlideGroup& g) {
                 g.themeID = ModelID<Theme>::clean();
             }},
            {"anchor",
             [](SlideGroup& g) {
                 g.isAnchor = true;
             }},
            {"slides",
             [](SlideGroup& g) {
                 // The list grows from one default slide to two equal ones, so the number of
                 // slides has to count, not just which slides occur.
                 g.slides.append(Slide{});
             }},
            {"arrangement",
             [](SlideGroup& g) {
                 // std::get throws if the kind is not a song. That cannot happen here, because
                 // each case works on its own copy of the base, and the "kind" case does not
                 // affect this one.
                 std::get<SlideGroup::Kind::Song>(g.kind.value).reference.arrangementID =
                         ModelID<SongArrangement>::generate();
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlideGroup changed = base;
        c.change(changed);
        EXPECT_NE(changed, base);
        // Unequal values may share a hash in general. The check is there to show that the changed
        // field takes part in the hash as well as in the comparison.
        EXPECT_NE(qHash(changed), qHash(base));
    }
    // A user group and an empty-payload song group differ by their case.
    EXPECT_NE(qHash(SlideGroup::Kind::user()), qHash(SlideGroup::Kind::song(SongReference{})));
}

} // namespace
} // namespace qm
