/*
 * Checks the wording that a slide list shows: label, snippet and flags for a slide, and summary,
 * position and caption title for a group. The helpers build slides and groups from a few
 * arguments, each test lays out inputs and expected texts as rows of a table, and a loop at its
 * end runs the rows through SlideListText. Slides pass through groupOf on their way into a group,
 * which gives them new ids, so the position test relies on its numbering. Results are turned into
 * standard strings before they are compared.
 */
#include "model/slidelist/SlideListText.h"

#include "model/content/ImageFill.h"
#include "model/content/MediaContent.h"
#include "model/content/ScriptureContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/content/VideoFill.h"
#include "model/tests/presentation/SlideTreeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using namespace treetest;

std::string str(const QString& text)
{
    return text.toStdString();
}

// Keeps a missing text apart from an empty one: nullopt stays nullopt, so a row can demand that
// there is no value at all.
std::optional<std::string> str(const std::optional<QString>& text)
{
    if (!text) {
        return std::nullopt;
    }
    return text->toStdString();
}

// Slides made without n share the id slideID(1). That does no harm in the label test, which looks
// at one slide at a time; groupOf replaces the ids where slides stand together.
Slide slideWith(SlideContent content, ushort n = 1)
{
    Slide slide;
    slide.id = slideID(n);
    slide.content = std::move(content);
    return slide;
}

Slide textOf(const QString& heading, const QString& body, const QString& footer)
{
    return slideWith(SlideContent::text(TextContent{heading, body, footer, std::nullopt}));
}

// Verses are fixed to John in the KJV. The split index counts from zero, so 1 is the second part
// and reads "16b" for verse 16. Giving a title, as the title card rows do with an empty text,
// changes the label from the verse number to "Title".
Slide verseSlide(
        qint64 chapter,
        qint64 verse,
        std::optional<qint64> splitIndex = std::nullopt,
        const QString& text = QStringLiteral("For God so loved the world"),
        std::optional<QString> title = std::nullopt,
        ushort n = 1)
{
    return slideWith(
            SlideContent::scripture(ScriptureContent::make(
                    {BibleBook(u"JHN"), chapter, verse},
                    splitIndex,
                    TranslationID(u"KJV"),
                    text,
                    std::nullopt,
                    std::move(title))),
            n);
}

// Built with a different first value than the song id (0xA1 against 0xB1), so a section and the
// song can both use the number 1.
ModelID<SongSection> sectionID(ushort n)
{
    return fixedID<SongSection>(0xA1, n);
}

// The song is the same for each slide made here, the one that songKind refers to; the section
// number is what sets slides apart when sections are counted.
Slide songSlide(const QString& label, const QStringList& lines, ushort section = 1, ushort n = 1)
{
    return slideWith(
            SlideContent::song(
                    SongSlideContent::make(fixedID<Song>(0xB1, 1), sectionID(section), 0, label, lines)),
            n);
}

// The hash is mere filler of 64 equal characters. Among the results checked here, the file name is
// the one that shows up, as the label, with its leading space and extension kept.
MediaRef mediaNamed(const QString& filename, MediaRef::MediaType type)
{
    MediaRef media;
    media.contentHash = QString(64, QLatin1Char('a'));
    media.originalFilename = filename;
    media.mediaType = type;
    return media;
}

// For text slides the snippet is the first line of the body, or of the footer if that gives
// nothing. Empty lines at the start are skipped, but a line of spaces counts as the first line and
// trims to nothing: "   \nSecond" therefore yields the footer, not "Second". Song slides differ,
// since an empty first line there is the snippet even when more lines follow.
TEST(SlideListTextTest, LabelSnippetAndFlagsByContent)
{
    // Rows are filled by position, so the order of the fields matters. The two flags at the end
    // are both bool, and swapping them would still compile.
    const struct
    {
        const char* name;
        Slide slide;
        std::string label;
        std::string snippet;
        // False just for the verses labelled by number, "16" and "16b". The title card of the same
        // verse expects true.
        bool labelIsSection;
        // True in the one row that passes a split index; a whole verse and a title card expect
        // false.
        bool isSplitVerse;
    } cases[] = {
            {"text: trimmed heading, first line of the body",
             textOf(u"  Welcome \n"_s, u"\n\n\t First line \nSecond line"_s, u"Footer"_s),
             "Welcome",
             "First line",
             true,
             false},
            {"text: blank heading reads Text, blank body gives the footer",
             textOf(u" \n\t \r\n"_s, u""_s, u"\r\nFooter line\nmore"_s),
             "Text",
             "Footer line",
             true,
             false},
            {"text: a first body line of spaces falls back to the footer, not the next body line",
             textOf(u"Notices"_s, u"   \nSecond"_s, u"Footer"_s),
             "Notices",
             "Footer",
             true,
             false},
            {"text: a first line of spaces gives nothing, even with later lines",
             textOf(u"Notices"_s, u""_s, u" \u3000 \nLater"_s),
             "Notices",
             "",
             true,
             false},
            {"text: Unicode line and paragraph separators end a line; other spaces are trimmed",
             textOf(u"Notices"_s, u"\u00A0One\u2003\u2028Two\u2029Three"_s, u""_s),
             "Notices",
             "One",
             true,
             false},
            {"text: vertical tab, form feed and next line break lines too",
             textOf(u"Notices"_s, u"\u000B\u000C\u0085Only\u0085Not"_s, u""_s),
             "Notices",
             "Only",
             true,
             false},
            {"scripture verse without a title",
             verseSlide(3, 16, std::nullopt, u"\nFor God so loved\nthe world"_s),
             "16",
             "For God so loved",
             false,
             false},
            {"scripture title card",
             verseSlide(3, 16, std::nullopt, u""_s, u" The Gift "_s),
             "Title",
             " The Gift ",
             true,
             false},
            {"scripture split verse", verseSlide(3, 16, 1), "16b", "For God so loved the world", false, true},
            {"song: section label and first line without chords",
             songSlide(u"Chorus"_s, {u"[G]Amazing   [C]grace, how [D]sweet"_s, u"That saved"_s}),
             "Chorus",
             "Amazing grace, how sweet",
             true,
             false},
            {"song: empty label and no lines", songSlide(u""_s, {}), "", "", true, false},
            {"song: an empty first line is the snippet",
             songSlide(u"Verse 1"_s, {u""_s, u"Later"_s}),
             "Verse 1",
             "",
             true,
             false},
            {"picture",
             slideWith(SlideContent::media(MediaContent::image(
                     ImageFill{mediaNamed(u" Sunrise.JPG"_s, MediaRef::MediaType::Image), MediaFit::Cover}))),
             " Sunrise.JPG",
             "",
             true,
             false},
            {"video",
             slideWith(SlideContent::media(MediaContent::video(VideoFill{
                     mediaNamed(u"Countdown.mov"_s, MediaRef::MediaType::Video),
                     MediaFit::Cover,
                     {}}))),
             "Countdown.mov",
             "",
             true,
             false},
            {"blank", slideWith(SlideContent::blank()), "Blank", "", true, false},
    };
    for (const auto& c : cases) {
        // The rows share the same expectation lines, so a failure could not be told apart without
        // the row's name in its message.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(str(SlideListText::listLabel(c.slide)), c.label);
        EXPECT_EQ(str(SlideListText::listSnippet(c.slide)), c.snippet);
        EXPECT_EQ(SlideListText::listLabelIsSection(c.slide), c.labelIsSection);
        EXPECT_EQ(SlideListText::isSplitVerse(c.slide), c.isSplitVerse);
    }
}

// Takes the slides by value and overwrites their ids, so whatever number a caller gave a slide is
// lost once it is in the group.
SlideGroup groupOf(SlideGroup::Kind kind, QList<Slide> slides)
{
    // Distinct identifiers, as a document holds them.
    for (qsizetype i = 0; i < slides.size(); ++i) {
        // Ids start at 100: five slides get 100 to 104. PositionInGroup looks slides up by these
        // numbers, so a change of the base must be made there too.
        slides[i].id = slideID(ushort(100 + i));
    }
    return group(groupID(1), std::move(slides), std::move(kind));
}

SlideGroup::Kind songKind()
{
    return SlideGroup::Kind::song(SongReference{fixedID<Song>(0xB1, 1), std::nullopt});
}

// The spans feed the caption title. The summary rows leave them empty and still expect verse
// counts, which come from the slides.
SlideGroup::Kind scriptureKind(QList<VerseSpan> spans)
{
    return SlideGroup::Kind::scripture(ScripturePassage{TranslationID(u"KJV"), std::move(spans)});
}

// A song group counts distinct sections and, apart from them, its slides: sections 1, 1, 2, 3, 2,
// 1, 3 plus one text slide give 3 sections and 8 slides. With no song slide it reads like a user
// group. A scripture group counts distinct pairs of chapter and verse, so a title card and two
// halves of 3:16 together with 3:17 make 2 verses, while 3:16 and 4:16 are also 2. It never reads
// zero here: a lone text slide still gives "1 verse".
TEST(SlideListTextTest, GroupSummaries)
{
    // The label is the same for each section, so a count that went by label instead of section id
    // would fail the rows with several sections.
    const auto song = [](ushort section) {
        return songSlide(u"Verse"_s, {u"Line"_s}, section);
    };
    const struct
    {
        const char* name;
        SlideGroup group;
        std::string summary;
    } cases[] = {
            {"user group without slides", groupOf(SlideGroup::Kind::user(), {}), "0 slides"},
            {"user group of one", groupOf(SlideGroup::Kind::user(), {textSlide(1)}), "1 slide"},
            {"user group of three",
             groupOf(SlideGroup::Kind::user(), {textSlide(1), song(1), song(2)}),
             "3 slides"},
            {"song group without song slides", groupOf(songKind(), {textSlide(1), textSlide(2)}), "2 slides"},
            {"song group of one", groupOf(songKind(), {song(1)}), "1 section \u00B7 1 slide"},
            {"song group: 3 sections in 8 slides, a repeated section counted once",
             groupOf(songKind(),
                     {song(1), song(1), song(2), song(3), song(2), textSlide(1), song(1), song(3)}),
             "3 sections \u00B7 8 slides"},
            {"scripture group without scripture slides",
             groupOf(scriptureKind({}), {textSlide(1)}),
             "1 verse"},
            {"scripture group: title card, split halves and a verse",
             groupOf(scriptureKind({}),
                     {verseSlide(3, 16, std::nullopt, u""_s, u"Gift"_s),
                      verseSlide(3, 16, 0),
                      verseSlide(3, 16, 1),
                      verseSlide(3, 17)}),
             "2 verses"},
            {"scripture group: the same verse number in another chapter counts apart",
             groupOf(scriptureKind({}), {verseSlide(3, 16), verseSlide(4, 16)}),
             "2 verses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(str(SlideListText::listSummary(c.group)), c.summary);
    }
}

TEST(SlideListTextTest, PositionInGroup)
{
    SlideGroup five =
            groupOf(SlideGroup::Kind::user(),
                    {textSlide(1), textSlide(2), textSlide(3), textSlide(4), textSlide(5)});
    // Must follow groupOf, which would otherwise number the slides afresh. Index 3 now repeats id
    // 101 from index 1, so a lookup of 101 has two candidates and must report the first, "2 / 5".
    // The total still counts both.
    five.slides[3].id = five.slides.at(1).id;
    const struct
    {
        const char* name;
        ModelID<Slide> slide;
        std::optional<std::string> position;
    } cases[] = {
            {"first", slideID(100), "1 / 5"},
            {"second, also held fourth", slideID(101), "2 / 5"},
            {"last", slideID(104), "5 / 5"},
            {"not in the group", slideID(1), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(str(SlideListText::listPosition(five, c.slide)), c.position);
    }
}

// Without spans the title is "Group" and there is no reference, whatever the kind. With spans the
// title is the book, and a reference repeats the chapter only when it changes: 3:16 to 3:18, 3:20
// and 4:1 to 4:3 become "3:16–18, 20; 4:1–3". A span of one verse shows a single number. Psalms
// take the singular when one chapter is covered, and an unknown book falls back to its code.
TEST(SlideListTextTest, CaptionTitles)
{
    // Both ends share one book, so no row covers a span that runs from one book into another.
    const auto span = [](const char16_t* book, qint64 c1, qint64 v1, qint64 c2, qint64 v2) {
        const BibleBook code(QString::fromUtf16(book));
        return VerseSpan{{code, c1, v1}, {code, c2, v2}};
    };
    const struct
    {
        const char* name;
        SlideGroup group;
        std::string title;
        // Holds nullopt where no reference may be given, which an empty string would not satisfy.
        std::optional<std::string> reference;
    } cases[] = {
            {"user group", groupOf(SlideGroup::Kind::user(), {}), "Group", std::nullopt},
            {"song group", groupOf(songKind(), {}), "Group", std::nullopt},
            {"scripture group without spans", groupOf(scriptureKind({}), {}), "Group", std::nullopt},
            {"one chapter of the Psalms",
             groupOf(scriptureKind({span(u"PSA", 23, 1, 23, 6)}), {}),
             "Psalm",
             "23:1\u2013"
             "6"},
            {"two chapters of the Psalms",
             groupOf(scriptureKind({span(u"PSA", 23, 1, 24, 2)}), {}),
             "Psalms",
             "23:1\u201324:2"},
            {"spans in two chapters",
             groupOf(scriptureKind(
                             {span(u"JHN", 3, 16, 3, 18),
                              span(u"JHN", 3, 20, 3, 20),
                              span(u"JHN", 4, 1, 4, 3)}),
                     {}),
             "John",
             "3:16\u201318, 20; 4:1\u20133"},
            {"a book the canon does not know",
             groupOf(scriptureKind({span(u"XYZ", 1, 1, 1, 1)}), {}),
             "XYZ",
             "1:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GroupCaptionTitle caption = SlideListText::captionTitle(c.group);
        EXPECT_EQ(str(caption.title), c.title);
        EXPECT_EQ(str(caption.reference), c.reference);
    }
}

} // namespace
} // namespace qm
