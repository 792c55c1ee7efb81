/*
 * Checks slide content of five kinds (text, scripture, song, media and blank) through its JSON
 * form, its equality and hashing, its verse labels and its way back to source text. Small builders
 * at the top produce fixed verses and choruses, which the tests wrap into slide content, write,
 * read back and compare. Refused and tolerated JSON is listed in tables of named rows, and a
 * single loop decodes each row and checks the outcome. The tests share only the constants and
 * builders, so they can run in any order.
 */
#include "model/content/SlideContent.h"

#include "model/tests/content/JsonTestHelpers.h"

#include <QSet>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// The picture leaves its two trailing optional values empty while the clip below fills both, so
// round trips cover a media reference with and without them.
const MediaRef kPicture{u"aa"_s, u"Lake.png"_s, MediaRef::MediaType::Image, std::nullopt, std::nullopt};
const MediaRef kClip{u"bb"_s, u"Loop.mp4"_s, MediaRef::MediaType::Video, PixelSize{1280, 720}, 8};

// Builds a verse of John 3 in which only the number, the split index and the title vary. No
// separate source text is passed, and the tests below rely on it then being equal to the text. A
// title of nullopt means an ordinary verse, while an empty string still makes a title card.
ScriptureContent verse(qint64 number, std::optional<qint64> splitIndex, std::optional<QString> title = {})
{
    return ScriptureContent::make(
            VerseReference{BibleBook(u"JHN"), 3, number},
            splitIndex,
            TranslationID(u"KJV"),
            u"For God so loved the world"_s,
            std::nullopt,
            std::move(title));
}

// The two IDs are fixed, not generated, so two calls with the same lines give equal content.
// Leaving out sourceLines means the lines are their own source; passing them makes it possible to
// build a chorus that already differs from its source.
SongSlideContent chorus(QStringList lines, std::optional<QStringList> sourceLines = {})
{
    return SongSlideContent::make(
            ModelID<Song>(QUuid(u"0c1d2e3f-0000-4000-8000-000000000001"_s)),
            ModelID<SongSection>(QUuid(u"0c1d2e3f-0000-4000-8000-000000000002"_s)),
            1,
            u"Chorus"_s,
            std::move(lines),
            std::move(sourceLines));
}

// Gives one sample for each slide kind. The order matters: the round-trip test compares entry i
// with entry i of allSlideKinds(), and it also expects the video at index 3. A new kind has to be
// added here at the same position as in that list.
QList<SlideContent> everyKind()
{
    return {
            SlideContent::text(TextContent{
                    u"Welcome"_s,
                    u"Service at ten"_s,
                    u""_s,
                    ImageFill{kPicture, MediaFit::Cover}}),
            SlideContent::scripture(verse(16, 2)),
            SlideContent::song(chorus({u"Amazing grace"_s, u"How sweet the sound"_s})),
            SlideContent::media(
                    MediaContent::video(VideoFill{kClip, MediaFit::Contain, VideoPlayback::background()})),
            SlideContent::blank(),
    };
}

// Writes and reads back each sample, then uses a set to show that no two samples are equal. The
// hash is compared as well as the value, because equal contents with different hashes would be
// lost in a QSet.
TEST(SlideContent, EveryKindRoundTripsAndKnowsItsKind)
{
    const QList<SlideContent> contents = everyKind();
    QSet<SlideContent> distinct;
    for (qsizetype i = 0; i < contents.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(contents[i].kind(), allSlideKinds().at(std::size_t(i)));
        auto read = test::roundTrip(contents[i]);
        // Stops the test when reading failed, since the lines below dereference the result.
        ASSERT_TRUE(read.has_value()) << test::text(read.error());
        EXPECT_EQ(*read, contents[i]);
        EXPECT_EQ(qHash(*read), qHash(contents[i]));
        distinct.insert(contents[i]);
    }
    // A QSet drops duplicates, so the sizes match only if the samples all differ from each other.
    EXPECT_EQ(distinct.size(), contents.size());

    // The samples above hold a video only, so the image form of media content gets its own round
    // trip here.
    const SlideContent picture =
            SlideContent::media(MediaContent::image(ImageFill{kPicture, MediaFit::Fill}));
    EXPECT_EQ(test::roundTrip(picture), picture);
    EXPECT_EQ(picture.as<MediaContent>()->media(), kPicture);
    // Index 3 is the video sample; media() has to return the reference whichever fill the content
    // holds.
    EXPECT_EQ(contents[3].as<MediaContent>()->media(), kClip);
}

// Pins the exact text that is written, so a change in key names or order shows up here. The kind
// is the single outer key, a payload sits under "_0", and blank has an empty object instead. Keys
// come in alphabetical order, and absent optional values are left out, not written as null.
TEST(SlideContent, WrittenForms)
{
    EXPECT_EQ(test::compactJson(SlideContent::blank()), R"({"blank":{}})");
    EXPECT_EQ(
            test::compactJson(SlideContent::text(TextContent{u"A"_s, u"B"_s, u"C"_s, std::nullopt})),
            R"({"text":{"_0":{"body":"B","footer":"C","heading":"A"}}})");
    // Neither splitIndex nor title appears because both are absent. The source text was never
    // passed in, yet it is written, as a copy of the text.
    EXPECT_EQ(
            test::compactJson(SlideContent::scripture(verse(16, std::nullopt))),
            R"({"scripture":{"_0":{"sourceText":"For God so loved the world","text":"For God so loved the world",)"
            R"("translation":"KJV","verse":{"book":"JHN","chapter":3,"verse":16}}}})");
    EXPECT_EQ(
            test::compactJson(SlideContent::media(MediaContent::image(ImageFill{kPicture, MediaFit::Cover}))),
            R"({"media":{"_0":{"image":{"_0":{"fit":"cover","media":{"contentHash":"aa","mediaType":"image",)"
            R"("originalFilename":"Lake.png"}}}}}})");
    // Default-built IDs are written as null UUIDs, and the omitted source lines come out as a copy
    // of the lines.
    EXPECT_EQ(
            test::compactJson(SlideContent::song(SongSlideContent::make({}, {}, 0, u"V1"_s, {u"x"_s}))),
            R"({"song":{"_0":{"lines":["x"],"occurrence":0,"sectionID":"00000000-0000-0000-0000-000000000000",)"
            R"("sectionLabel":"V1","songID":"00000000-0000-0000-0000-000000000000","sourceLines":["x"]}}})");
}

// Lists the deviations a reader has to accept: members inside blank, unknown keys next to the case
// key, an explicit null for an optional image, and a song without an occurrence, which then counts
// as 0. Each row names the value that must result, so tolerated input may not alter the content.
TEST(SlideContent, ReadingIsLenientOnlyWhereItMayBe)
{
    const struct
    {
        const char* name;
        const char* json;
        SlideContent expected;
    } cases[] = {
            {"blank with members", R"({"blank":{"_0":5,"x":[]}})", SlideContent::blank()},
            {"extra key beside the case",
             R"({"text":{"_0":{"heading":"","body":"","footer":""}},"note":1})",
             SlideContent::text(TextContent{})},
            {"null image",
             R"({"text":{"_0":{"heading":"","body":"","footer":"","image":null}}})",
             SlideContent::text(TextContent{})},
            {"song without occurrence",
             R"({"song":{"_0":{"songID":"00000000-0000-0000-0000-000000000000",)"
             R"("sectionID":"00000000-0000-0000-0000-000000000000","sectionLabel":"V1","lines":[],"sourceLines":[]}}})",
             SlideContent::song(SongSlideContent::make({}, {}, 0, u"V1"_s, {}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<SlideContent>(c.json);
        ASSERT_TRUE(read.has_value()) << test::text(read.error());
        EXPECT_EQ(*read, c.expected);
    }
}

// Each row holds one defect and the error it must give. A missing key is KeyNotFound, a value of
// the wrong JSON type is TypeMismatch, and a string that is no valid identifier is DataCorrupted.
// Objects that stand for a choice of cases must have exactly one known key.
TEST(SlideContent, RefusesMalformedContent)
{
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        // Keys from the outermost object down to the fault. A missing key is itself the last
        // element, and an array position appears as text, so the number in ["a",2] is found at
        // "Index 1". When the number of case keys is wrong, the path ends at the object holding
        // them.
        QStringList path;
        // Set for rows where the case key count is at fault; these also have their message
        // checked. The default lets the other rows leave it out.
        bool keyCount = false;
    } cases[] = {
            {"two cases", R"({"text":{"_0":{}},"song":{"_0":{}}})", Kind::TypeMismatch, {}, true},
            {"no case", R"({})", Kind::TypeMismatch, {}, true},
            {"case of another union", R"({"image":{"_0":{}}})", Kind::TypeMismatch, {}, true},
            {"missing payload", R"({"text":{}})", Kind::KeyNotFound, {u"text"_s, u"_0"_s}},
            {"blank not an object", R"({"blank":true})", Kind::TypeMismatch, {u"blank"_s}},
            {"text without footer",
             R"({"text":{"_0":{"heading":"","body":""}}})",
             Kind::KeyNotFound,
             {u"text"_s, u"_0"_s, u"footer"_s}},
            {"scripture without source text",
             R"({"scripture":{"_0":{"verse":{"book":"JHN","chapter":3,"verse":16},"translation":"KJV","text":""}}})",
             Kind::KeyNotFound,
             {u"scripture"_s, u"_0"_s, u"sourceText"_s}},
            {"scripture split index as text",
             R"({"scripture":{"_0":{"verse":{"book":"JHN","chapter":3,"verse":16},"splitIndex":"1",)"
             R"("translation":"KJV","text":"","sourceText":""}}})",
             Kind::TypeMismatch,
             {u"scripture"_s, u"_0"_s, u"splitIndex"_s}},
            {"scripture verse without chapter",
             R"({"scripture":{"_0":{"verse":{"book":"JHN","verse":16},"translation":"KJV","text":"","sourceText":""}}})",
             Kind::KeyNotFound,
             {u"scripture"_s, u"_0"_s, u"verse"_s, u"chapter"_s}},
            {"song with a bad identifier",
             R"({"song":{"_0":{"songID":"nope","sectionID":"00000000-0000-0000-0000-000000000000",)"
             R"("sectionLabel":"","lines":[],"sourceLines":[]}}})",
             Kind::DataCorrupted,
             {u"song"_s, u"_0"_s, u"songID"_s}},
            {"song line not a string",
             R"({"song":{"_0":{"songID":"00000000-0000-0000-0000-000000000000",)"
             R"("sectionID":"00000000-0000-0000-0000-000000000000","sectionLabel":"","lines":["a",2],"sourceLines":[]}}})",
             Kind::TypeMismatch,
             {u"song"_s, u"_0"_s, u"lines"_s, u"Index 1"_s}},
            {"media with two fills",
             R"({"media":{"_0":{"image":{"_0":{}},"video":{"_0":{}}}}})",
             Kind::TypeMismatch,
             {u"media"_s, u"_0"_s},
             true},
            {"video fill without playback",
             R"({"media":{"_0":{"video":{"_0":{"media":{"contentHash":"a","originalFilename":"a","mediaType":"video"},)"
             R"("fit":"cover"}}}}})",
             Kind::KeyNotFound,
             {u"media"_s, u"_0"_s, u"video"_s, u"_0"_s, u"playback"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<SlideContent>(c.json);
        // Must come before the checks below, because error() may be read only when there is no
        // value.
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << test::text(read.error());
        EXPECT_EQ(read.error().codingPath, c.path) << test::text(read.error());
        if (c.keyCount) {
            EXPECT_EQ(read.error().description, u"Invalid number of keys found, expected one.");
        }
    }
}

// A split index from 0 to 25 becomes a letter from a to z after the verse number. Outside that
// range the label is the verse, a dot and the index plus one, so 26 gives "3.27" and -1 gives
// "16.0". Without an index the verse number stands alone, and a title, even an empty one, takes
// precedence over both.
TEST(SlideContent, VerseLabels)
{
    // The two ends of the range test the "plus one" step. For the largest index the result,
    // 9223372036854775808, no longer fits in qint64, so adding in that type would overflow, which
    // is undefined behaviour for signed integers.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    const struct
    {
        const char* name;
        ScriptureContent content;
        const char16_t* label;
    } cases[] = {
            {"whole verse", verse(16, std::nullopt), u"16"},
            {"first part", verse(3, 0), u"3a"},
            {"second part", verse(16, 1), u"16b"},
            {"last letter", verse(3, 25), u"3z"},
            {"past the letters", verse(3, 26), u"3.27"},
            {"negative part", verse(16, -1), u"16.0"},
            {"largest part", verse(1, kMax), u"1.9223372036854775808"},
            {"smallest part", verse(1, kMin), u"1.-9223372036854775807"},
            {"title card", verse(16, std::nullopt, u"The Gospel"_s), u"Title"},
            {"empty title still a title card", verse(16, 4, u""_s), u"Title"},
            {"negative verse", verse(-2, 0), u"-2a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.content.verseLabel(), QString::fromUtf16(c.label));
    }

    // A split index of the largest 64-bit value read from a file labels without harm.
    auto read = decodeJson<ScriptureContent>(R"({"verse":{"book":"JHN","chapter":3,"verse":16},)"
                                             R"("splitIndex":9223372036854775807,"translation":"KJV",)"
                                             R"("text":"","sourceText":""})");
    // The same limit as in the table, this time reached through the reader, which has to keep the
    // full 64-bit integer; a double could not hold it exactly.
    ASSERT_TRUE(read.has_value()) << test::text(read.error());
    EXPECT_EQ(read->verseLabel(), u"16.9223372036854775808");
}

// Content counts as edited when its text differs from the source kept beside it, and reverting
// copies the source back. Scripture and songs carry such a source; text and blank slides do not.
TEST(SlideContent, EditedAndRevertToSource)
{
    ScriptureContent retyped = verse(16, std::nullopt);
    EXPECT_EQ(retyped.sourceText, retyped.text);
    // Assigning text directly leaves sourceText at the original words, and that difference is what
    // isEdited() reports.
    retyped.text = u"For God so loved the whole world"_s;
    SlideContent scripture = SlideContent::scripture(retyped);
    EXPECT_TRUE(scripture.isEdited());
    scripture.revertToSource();
    EXPECT_FALSE(scripture.isEdited());
    EXPECT_EQ(scripture.as<ScriptureContent>()->text, u"For God so loved the world");
    // Reverting touches the wording only; the verse reference stays as it was.
    EXPECT_EQ(scripture.as<ScriptureContent>()->verse, retyped.verse);

    // Shorter than its source by a trailing empty line: the counts differ.
    const SlideContent shortened = SlideContent::song(
            chorus({u"Amazing grace"_s, u"How sweet"_s},
                   QStringList{u"Amazing grace"_s, u"How sweet"_s, u""_s}));
    // The first two lines match their source, so a comparison that ended with the shorter list
    // would miss this edit.
    EXPECT_TRUE(shortened.isEdited());
    SlideContent reverted = shortened;
    reverted.revertToSource();
    EXPECT_FALSE(reverted.isEdited());
    // The empty third line comes back too, while the section label is left alone.
    EXPECT_EQ(reverted.as<SongSlideContent>()->lines.size(), 3);
    EXPECT_EQ(reverted.as<SongSlideContent>()->sectionLabel, u"Chorus");

    // A text slide has nothing to compare with, so it is not edited even after its heading
    // changes, and reverting leaves the new heading in place.
    SlideContent text = SlideContent::text(TextContent{u"Old"_s, u""_s, u""_s, std::nullopt});
    text.as<TextContent>()->heading = u"Retyped"_s;
    EXPECT_FALSE(text.isEdited());
    const SlideContent before = text;
    text.revertToSource();
    EXPECT_EQ(text, before);
    EXPECT_FALSE(SlideContent::blank().isEdited());
}

// Content whose fields are all empty must still differ by kind. The last two checks do the same
// for optional values inside a verse: split index 0 is not the same as no index, and an empty
// title is not the same as no title.
TEST(SlideContent, DifferentAlternativesAreNeverEqual)
{
    EXPECT_NE(SlideContent::text(TextContent{}), SlideContent::blank());
    const ScriptureContent emptyVerse{};
    EXPECT_NE(SlideContent::scripture(emptyVerse), SlideContent::text(TextContent{}));
    EXPECT_NE(SlideContent::song(SongSlideContent{}), SlideContent::text(TextContent{}));
    EXPECT_NE(SlideContent::scripture(verse(16, 0)), SlideContent::scripture(verse(16, std::nullopt)));
    EXPECT_NE(
            SlideContent::scripture(verse(16, std::nullopt, u""_s)),
            SlideContent::scripture(verse(16, std::nullopt)));
}

// Bracketed chords disappear, and each run of spaces or tabs left behind shrinks to one space. The
// double space before [C] and the tab after "grace" therefore both become single spaces, and the
// space at the end is dropped.
TEST(SlideContent, StrippingChords)
{
    EXPECT_EQ(strippingChords(u"[G]Amazing  [C]grace\thow [D7]sweet "), u"Amazing grace how sweet");
    EXPECT_EQ(strippingChords(u"No chords here"), u"No chords here");
    EXPECT_EQ(strippingChords(u""), u"");
}

} // namespace
} // namespace qm
