/*
 * Checks what SlotContent draws from a slide's content for a given slot: text, media, the list of
 * text slots, a scripture label and lyrics without chords. Small builders supply fills, verses and
 * song pages, and each test builds its own input, so nothing is shared between tests. The wider
 * checks are tables whose rows carry a name, which SCOPED_TRACE prints when a row fails. An absent
 * optional means the slot does not belong to the content, while an empty string means it does but
 * has nothing to show.
 */
#include "model/layout/SlotContent.h"

#include "model/tests/layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

ImageFill picture()
{
    MediaRef media;
    // The hash is 64 copies of one letter, 'a' here and 'b' in film(), so repeated calls give
    // equal fills and a result can be compared with a freshly built one.
    media.contentHash = QString(64, QLatin1Char('a'));
    media.originalFilename = u"cross.png"_s;
    return {media, MediaFit::Cover};
}

VideoFill film()
{
    MediaRef media;
    media.contentHash = QString(64, QLatin1Char('b'));
    media.originalFilename = u"waves.mp4"_s;
    media.mediaType = MediaRef::MediaType::Video;
    VideoFill fill;
    fill.media = media;
    return fill;
}

// Text and translation are fixed; a test that depends on the words, a split or a title sets that
// field on the returned value. The book code is not checked here, which lets a test pass an
// unknown one such as XYZ.
ScriptureContent verse(const char16_t* book, qint64 chapter, qint64 number)
{
    return ScriptureContent::make(
            VerseReference{BibleBook(QString::fromUtf16(book)), chapter, number},
            std::nullopt,
            TranslationID(u"KJV"_s),
            u"In the beginning"_s);
}

// Song and section identifiers are new on each call, so a test that compares pages has to build
// one and reuse it.
SongSlideContent songPage(QStringList lines)
{
    return SongSlideContent::make(
            ModelID<Song>::generate(),
            ModelID<SongSection>::generate(),
            0,
            u"Verse 1"_s,
            std::move(lines));
}

TEST(SlotContent, YieldsTextOnlyForTheSlotsOfTheContentsKind)
{
    const SlideContent text = SlideContent::text({u"Welcome"_s, QString(), u"10 am"_s, std::nullopt});
    ScriptureContent john = verse(u"JHN", 3, 16);
    john.text = u"For God so loved"_s;
    const SlideContent scripture = SlideContent::scripture(john);
    const SlideContent song = SlideContent::song(songPage({u"[G]Amazing [C]grace"_s, u"how [D]sweet"_s}));
    const SlideContent media = SlideContent::media(MediaContent::image(picture()));

    const struct
    {
        const char* name;
        // The locals above outlive the table, and a temporary bound in the blank row lives as long
        // as the array, since aggregate brace initialization extends it.
        const SlideContent& content;
        ContentSlot slot;
        std::optional<QString> text;
    } cases[] = {
            {"heading", text, ContentSlot::heading(), u"Welcome"_s},
            {"empty body still yields", text, ContentSlot::body(), QString()},
            {"footer", text, ContentSlot::footer(), u"10 am"_s},
            {"text has no lyrics", text, ContentSlot::lyrics(), std::nullopt},
            {"text media slot", text, ContentSlot::media(0), std::nullopt},
            {"reference", scripture, ContentSlot::reference(), u"John 3:16 KJV"_s},
            {"verse text is the shown text", scripture, ContentSlot::verseText(), u"For God so loved"_s},
            {"scripture has no heading", scripture, ContentSlot::heading(), std::nullopt},
            {"section label", song, ContentSlot::sectionLabel(), u"Verse 1"_s},
            {"lyrics without chords", song, ContentSlot::lyrics(), u"Amazing grace\nhow sweet"_s},
            {"media content", media, ContentSlot::media(0), std::nullopt},
            {"blank", SlideContent::blank(), ContentSlot::body(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlotContent::text(c.content, c.slot), c.text);
    }
}

TEST(SlotContent, YieldsMediaForTheFirstMediaSlotOnly)
{
    const SlideContent withPicture = SlideContent::text({u"h"_s, u"b"_s, u"f"_s, picture()});
    EXPECT_EQ(SlotContent::media(withPicture, ContentSlot::media(0)), MediaContent::image(picture()));
    // The picture belongs to index 0 alone. Index 1 must give nothing, otherwise one picture would
    // show up in two slots.
    EXPECT_EQ(SlotContent::media(withPicture, ContentSlot::media(1)), std::nullopt);
    EXPECT_EQ(SlotContent::media(withPicture, ContentSlot::body()), std::nullopt);
    EXPECT_EQ(SlotContent::media(SlideContent::text({}), ContentSlot::media(0)), std::nullopt);

    const SlideContent video = SlideContent::media(MediaContent::video(film()));
    EXPECT_EQ(SlotContent::media(video, ContentSlot::media(0)), MediaContent::video(film()));
    EXPECT_EQ(SlotContent::media(video, ContentSlot::media(2)), std::nullopt);
    EXPECT_EQ(
            SlotContent::media(SlideContent::scripture(verse(u"GEN", 1, 1)), ContentSlot::media(0)),
            std::nullopt);
}

TEST(SlotContent, ListsTheTextSlotsOfEachKind)
{
    // Slots are listed by kind, not by what is filled: this content has no text set and still
    // gives heading, body and footer in that order. The extra parentheses keep the commas inside
    // the braces from splitting the macro's arguments.
    EXPECT_EQ(
            SlotContent::textSlots(SlideContent::text({})),
            (QList<ContentSlot>{ContentSlot::heading(), ContentSlot::body(), ContentSlot::footer()}));
    EXPECT_EQ(
            SlotContent::textSlots(SlideContent::scripture(verse(u"GEN", 1, 1))),
            (QList<ContentSlot>{ContentSlot::reference(), ContentSlot::verseText()}));
    EXPECT_EQ(
            SlotContent::textSlots(SlideContent::song(songPage({}))),
            (QList<ContentSlot>{ContentSlot::sectionLabel(), ContentSlot::lyrics()}));
    EXPECT_TRUE(SlotContent::textSlots(SlideContent::media(MediaContent::image(picture()))).isEmpty());
    EXPECT_TRUE(SlotContent::textSlots(SlideContent::blank()).isEmpty());
}

TEST(SlotContent, LabelsAScripturePassage)
{
    ScriptureContent split = verse(u"ROM", 8, 28);
    // Split index 1 shows as the letter b, so Romans 8:28 becomes 8:28b.
    split.splitIndex = 1;
    ScriptureContent titled = verse(u"PSA", 23, 1);
    titled.title = u"The Good Shepherd"_s;
    ScriptureContent emptyTitle = verse(u"PSA", 23, 1);
    // A title that is set but empty still replaces the reference, so the label is empty instead of
    // Psalm 23:1 KJV.
    emptyTitle.title = QString();

    const struct
    {
        const char* name;
        ScriptureContent content;
        QString label;
    } cases[] = {
            {"a book of the canon", verse(u"JHN", 3, 16), u"John 3:16 KJV"_s},
            {"the Psalms take the singular", verse(u"PSA", 23, 1), u"Psalm 23:1 KJV"_s},
            {"a part of a split verse", split, u"Romans 8:28b KJV"_s},
            {"a book the canon does not know", verse(u"XYZ", 2, 5), u"XYZ 2:5 KJV"_s},
            {"a title card", titled, u"The Good Shepherd"_s},
            {"an empty title", emptyTitle, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlotContent::referenceLabel(c.content), c.label);
    }
}

TEST(SlotContent, PreparesLyricsForTheAudience)
{
    // The first line loses its outer spaces, the three spaces between its words become one, and
    // [G] and [C] turn into chords. The empty middle line stays as a blank line, and the unclosed
    // [G at the end remains as text.
    const SongSlideContent page = songPage({u"  [G]Amazing   [C]grace "_s, QString(), u"how [D]sweet [G"_s});
    const QList<ChordedLine> lines = SlotContent::chordLines(page);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text, u"Amazing grace"_s);
    EXPECT_EQ(lines[0].chords.size(), 2);
    EXPECT_EQ(SlotContent::audienceText(page), u"Amazing grace\n\nhow sweet [G"_s);
    EXPECT_EQ(SlotContent::audienceText(songPage({})), QString());
}

} // namespace
} // namespace qm
