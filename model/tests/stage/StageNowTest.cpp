/*
 * Checks how a slide is reduced to the lines shown on stage and how a line with chords is cut into
 * segments. Small helpers wrap content into a resolved slide, StageNow::of turns that into lines,
 * and textsOf strips the chords for comparisons of text alone. The segment tests build StageLine
 * values by hand to reach offsets such as negative ones. The final test joins both halves, feeding
 * parsed song lines into segments.
 */
#include "model/stage/StageNow.h"

#include "model/tests/livestate/LiveStateTestSupport.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::videoSlide;

// Gives the slide a fresh id and puts it alone into a presentation, because ResolvedSlide::of
// takes both. Id and content must be set before that call, which passes the slide twice.
ResolvedSlide resolvedWith(SlideContent content)
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = std::move(content);
    return ResolvedSlide::of(slide, presentationOf({node(slide)}));
}

// Leaves out the chords, so lines from Shown and Hidden can be compared as equal.
QStringList textsOf(const StageNow& now)
{
    QStringList texts;
    for (const StageLine& line : now.lines) {
        texts.append(line.text);
    }
    return texts;
}

// Lines may carry chords in square brackets before the character they belong to, as in
// "[G]Amazing".
ResolvedSlide songSlideWith(QStringList lines)
{
    return resolvedWith(SlideContent::song(SongSlideContent::make(
            ModelID<Song>::generate(),
            ModelID<SongSection>::generate(),
            0,
            u"Verse 1"_s,
            std::move(lines))));
}

// No slide means no id, while a media or blank slide keeps its id and merely has no lines. Chords
// are requested throughout, yet hasChords stays false because there is no line to carry them.
TEST(StageNowTest, SlidesWithoutText)
{
    const StageNow none = StageNow::of(std::nullopt, StageNow::Chords::Shown);
    EXPECT_EQ(none.slideID, std::nullopt);
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_FALSE(none.hasChords());

    const Slide video = videoSlide(u"intro.mp4"_s);
    const struct
    {
        const char* name;
        ResolvedSlide slide;
    } cases[] = {
            {"media", ResolvedSlide::of(video, presentationOf({node(video)}))},
            {"blank", resolvedWith(SlideContent::blank())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StageNow now = StageNow::of(c.slide, StageNow::Chords::Shown);
        EXPECT_EQ(now.slideID, c.slide.slide.id);
        EXPECT_TRUE(now.lines.isEmpty());
        EXPECT_FALSE(now.hasChords());
    }
}

// Lines come out in the order heading, body, footer. Each is trimmed at both ends, and one that is
// empty after trimming is dropped: "Line one", three spaces, "Line two" gives two lines.
TEST(StageNowTest, TextLinesSplitAtEveryLineBreakAndDropBlankOnes)
{
    const struct
    {
        const char* name;
        TextContent content;
        // Breaks include vertical tab, form feed, next line and the Unicode line and paragraph
        // separators. Since blank lines are dropped, a carriage return with line feed gives the
        // same result whether taken as one break or two.
        QStringList lines;
    } cases[] = {
            {"heading, empty body, two footer lines",
             TextContent{u"Welcome"_s, u""_s, u"Line one\n   \nLine two"_s, std::nullopt},
             {u"Welcome"_s, u"Line one"_s, u"Line two"_s}},
            {"every kind of break",
             TextContent{u"a\r\nb\rc\u000Bd\u000Ce\u0085f\u2028g\u2029h"_s, {}, {}, std::nullopt},
             {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s}},
            {"spaces, tabs and other space separators trimmed, inner ones kept",
             TextContent{u"\t  Grace\u00A0and peace \u3000\t"_s, u"\u2003\n\t"_s, {}, std::nullopt},
             {u"Grace\u00A0and peace"_s}},
            {"nothing but blank lines", TextContent{u"\n\n"_s, u" \t "_s, u"\r\n"_s, std::nullopt}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StageNow now =
                StageNow::of(resolvedWith(SlideContent::text(c.content)), StageNow::Chords::Shown);
        EXPECT_EQ(textsOf(now), c.lines);
        EXPECT_FALSE(now.hasChords());
    }
}

// A title replaces the verse text completely, and whichever is used is split at its line breaks.
// "For God so loved" therefore does not appear in the first result.
TEST(StageNowTest, ScriptureShowsTheTitleOrElseTheVerses)
{
    const VerseReference john316{BibleBook{u"JHN"_s}, 3, 16};
    const ResolvedSlide titled = resolvedWith(SlideContent::scripture(ScriptureContent::make(
            john316,
            std::nullopt,
            TranslationID{u"KJV"_s},
            u"For God so loved"_s,
            std::nullopt,
            u"John 3\n16-17"_s)));
    EXPECT_EQ(textsOf(StageNow::of(titled, StageNow::Chords::Shown)), (QStringList{u"John 3"_s, u"16-17"_s}));

    const ResolvedSlide verses = resolvedWith(SlideContent::scripture(ScriptureContent::make(
            john316,
            std::nullopt,
            TranslationID{u"KJV"_s},
            u"For God so loved\nthe world"_s)));
    EXPECT_EQ(
            textsOf(StageNow::of(verses, StageNow::Chords::Shown)),
            (QStringList{u"For God so loved"_s, u"the world"_s}));
}

// Brackets are taken out of the text and each chord keeps the offset where it stood: "Amazing " is
// 8 characters, so D sits at 8. The line "[C] [G]" holds only a space once its chords are removed,
// so it is dropped along with them.
TEST(StageNowTest, SongLinesWithAndWithoutChords)
{
    const ResolvedSlide slide =
            songSlideWith({u"[G]Amazing [D]grace"_s, u"[C] [G]"_s, u""_s, u"How sweet"_s});

    const StageNow shown = StageNow::of(slide, StageNow::Chords::Shown);
    EXPECT_EQ(shown.slideID, slide.slide.id);
    // The size must be asserted before the lines are indexed.
    ASSERT_EQ(shown.lines.size(), 2);
    EXPECT_EQ(shown.lines[0], (StageLine{u"Amazing grace"_s, {{u"G"_s, 0}, {u"D"_s, 8}}}));
    EXPECT_EQ(shown.lines[1], (StageLine{u"How sweet"_s, {}}));
    EXPECT_TRUE(shown.hasChords());

    const StageNow hidden = StageNow::of(slide, StageNow::Chords::Hidden);
    EXPECT_EQ(textsOf(hidden), textsOf(shown));
    EXPECT_FALSE(hidden.hasChords());
    // The texts are equal, so this inequality shows that chords take part in comparing StageNow
    // values.
    EXPECT_NE(hidden, shown);
}

// Each chord owns the text from its offset up to the next chord or the end, and text before the
// first chord goes into a segment without one. Of several chords at one offset, only the last gets
// the text and the others get empty segments.
TEST(StageLineTest, Segments)
{
    using Segments = QList<StageLineSegment>;
    const QString amazing = u"Amazing grace"_s;
    const struct
    {
        const char* name;
        QString text;
        // Offsets count characters as a reader sees them, not UTF-16 units. In the "Cafe" row the
        // accent is a unit of its own, so offset 4 lies after five units. Offsets may also be
        // unsorted or outside the text: in "ab", a chord at 5 lands at the end with an empty
        // segment.
        QList<ChordPosition> chords;
        Segments segments;
    } cases[] = {
            {"no chords", amazing, {}, {{std::nullopt, amazing}}},
            {"chords at the start and mid-line",
             amazing,
             {{u"G"_s, 0}, {u"D"_s, 8}},
             {{u"G"_s, u"Amazing "_s}, {u"D"_s, u"grace"_s}}},
            {"text before the first chord",
             amazing,
             {{u"C"_s, 3}},
             {{std::nullopt, u"Ama"_s}, {u"C"_s, u"zing grace"_s}}},
            {"two chords at one offset keep their order",
             amazing,
             {{u"G"_s, 0}, {u"D"_s, 0}, {u"C"_s, 8}},
             {{u"G"_s, u""_s}, {u"D"_s, u"Amazing "_s}, {u"C"_s, u"grace"_s}}},
            {"chord after the last word",
             amazing,
             {{u"G"_s, 0}, {u"D"_s, 13}},
             {{u"G"_s, amazing}, {u"D"_s, u""_s}}},
            {"offsets clamped into the text",
             amazing,
             {{u"G"_s, -4}, {u"D"_s, 99}},
             {{u"G"_s, amazing}, {u"D"_s, u""_s}}},
            {"only chord beyond the end", u"ab"_s, {{u"X"_s, 5}}, {{std::nullopt, u"ab"_s}, {u"X"_s, u""_s}}},
            {"chords out of order are sorted, ties stable",
             amazing,
             {{u"D"_s, 8}, {u"A"_s, 8}, {u"G"_s, 0}},
             {{u"G"_s, u"Amazing "_s}, {u"D"_s, u""_s}, {u"A"_s, u"grace"_s}}},
            {"empty text with chords",
             u""_s,
             {{u"A"_s, 2}, {u"B"_s, 5}},
             {{std::nullopt, u""_s}, {u"A"_s, u""_s}, {u"B"_s, u""_s}}},
            {"combining mark is one character",
             u"Cafe\u0301 au lait"_s,
             {{u"Em"_s, 4}},
             {{std::nullopt, u"Cafe\u0301"_s}, {u"Em"_s, u" au lait"_s}}},
            {"emoji with modifier, flag and family are one character each",
             u"\U0001F44D\U0001F3FD\U0001F1EC\U0001F1E7\U0001F468\u200D\U0001F469\u200D\U0001F467 ok"_s,
             {{u"A"_s, 1}, {u"B"_s, 2}, {u"C"_s, 3}},
             {{std::nullopt, u"\U0001F44D\U0001F3FD"_s},
              {u"A"_s, u"\U0001F1EC\U0001F1E7"_s},
              {u"B"_s, u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s},
              {u"C"_s, u" ok"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StageLine line{c.text, c.chords};
        EXPECT_EQ(line.hasChords(), !c.chords.isEmpty());
        const Segments segments = line.segments();
        EXPECT_EQ(segments, c.segments);
        // Joined segments must give back the exact text, so sorting and clamping may neither lose
        // nor repeat a character.
        QString joined;
        for (const StageLineSegment& segment : segments) {
            joined += segment.text;
        }
        EXPECT_EQ(joined, c.text);
    }
}

// The parser and segments have to count in the same unit. Here A is at 4 and G at 6 in visible
// characters; in UTF-16 units they would be at 5 and 10, and mixing the two would cut the line in
// the wrong places.
TEST(StageLineTest, ParsedOffsetsMatchSegmentCharacters)
{
    const ResolvedSlide slide = songSlideWith({u"[D]Ne\u0301e [A]\U0001F44D\U0001F3FD [G]now"_s});
    const StageNow now = StageNow::of(slide, StageNow::Chords::Shown);
    ASSERT_EQ(now.lines.size(), 1);
    EXPECT_EQ(
            now.lines[0].segments(),
            (QList<StageLineSegment>{
                    {u"D"_s, u"Ne\u0301e "_s},
                    {u"A"_s, u"\U0001F44D\U0001F3FD "_s},
                    {u"G"_s, u"now"_s}}));
}

} // namespace
} // namespace qm
