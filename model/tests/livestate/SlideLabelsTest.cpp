/*
 * Checks the short texts that name a slide, using one table of slides with three expected strings
 * each: the full short reference, the chapter and verse, and the label for the slide list.
 * Scripture slides get shorter from one form to the next, while the other kinds of slide give the
 * same text in each form. The slides are built directly, without a presentation or live state.
 */
#include "model/livestate/SlideLabels.h"

#include "model/slidelist/SlideListText.h"
#include "model/tests/livestate/AnchorRunSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::scriptureSlide;
using livestatetest::songSlide;
using livestatetest::textSlide;
using livestatetest::videoSlide;

TEST(SlideLabelsTest, ReferencesAndLabels)
{
    Slide blank;
    blank.content = SlideContent::blank();
    const Slide song = songSlide(ModelID<Song>::generate(), ModelID<SongSection>::generate(), u"Line"_s);
    // For John 3:16 the three forms are "John 3:16", "3:16" and "16". Part 0 of a split verse adds
    // "a" and part 1 adds "b", so part 1 gives "3:16b". A book code the canon lacks appears as it
    // stands, and a passage title card reads "Title" in place of its verse numbers. Text slides
    // use their trimmed text, or "Text" when nothing is left after trimming.
    const struct
    {
        const char* name;
        Slide slide;
        QString shortReference;
        QString chapterVerse;
        QString listLabel;
    } cases[] = {
            {"a verse", scriptureSlide(u"JHN"_s, 3, 16), u"John 3:16"_s, u"3:16"_s, u"16"_s},
            {"the Psalms", scriptureSlide(u"PSA"_s, 23, 1), u"Psalm 23:1"_s, u"23:1"_s, u"1"_s},
            {"a split verse, first part",
             scriptureSlide(u"ROM"_s, 8, 28, u"KJV"_s, 0),
             u"Romans 8:28a"_s,
             u"8:28a"_s,
             u"28a"_s},
            {"a split verse, second part",
             scriptureSlide(u"JHN"_s, 3, 16, u"KJV"_s, 1),
             u"John 3:16b"_s,
             u"3:16b"_s,
             u"16b"_s},
            {"a book the canon lacks", scriptureSlide(u"XYZ"_s, 2, 4), u"XYZ 2:4"_s, u"2:4"_s, u"4"_s},
            {"a passage title card",
             scriptureSlide(u"JHN"_s, 3, 16, u"KJV"_s, std::nullopt, u"John 3"_s),
             u"Title"_s,
             u"Title"_s,
             u"Title"_s},
            {"a song slide", song, u"Verse 1"_s, u"Verse 1"_s, u"Verse 1"_s},
            {"a text slide", textSlide(u"  Welcome \n"_s), u"Welcome"_s, u"Welcome"_s, u"Welcome"_s},
            {"a text slide without a heading", textSlide(u" "_s), u"Text"_s, u"Text"_s, u"Text"_s},
            {"a video", videoSlide(u"intro.mp4"_s), u"intro.mp4"_s, u"intro.mp4"_s, u"intro.mp4"_s},
            {"a blank slide", blank, u"Blank"_s, u"Blank"_s, u"Blank"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two labels come from SlideLabels and the third from SlideListText. Checking
        // them side by side keeps the two sources in step for the same slide.
        EXPECT_EQ(SlideLabels::shortReference(c.slide), c.shortReference);
        EXPECT_EQ(SlideLabels::chapterVerseLabel(c.slide), c.chapterVerse);
        EXPECT_EQ(SlideListText::listLabel(c.slide), c.listLabel);
    }
}

} // namespace
} // namespace qm
