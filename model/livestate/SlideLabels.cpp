/*
 * Builds the short texts that name a slide by its scripture reference. Both public functions go
 * through the same test for verse content, and whatever fails it, a passage's title card included,
 * falls back to the slide list's label.
 */
#include "model/livestate/SlideLabels.h"

#include "model/presentation/Slide.h"
#include "model/scripture/BibleCanon.h"
#include "model/slidelist/SlideListText.h"

using namespace Qt::StringLiterals;

namespace qm::SlideLabels {

namespace {

// Verse content that names a verse, not a passage's title card.
const ScriptureContent* verseContent(const Slide& slide)
{
    const auto* scripture = slide.content.as<ScriptureContent>();
    return scripture && !scripture->title ? scripture : nullptr;
}

QString chapterAndVerse(const ScriptureContent& scripture)
{
    return QString::number(scripture.verse.chapter) + QLatin1Char(':') + scripture.verseLabel();
}

} // namespace

QString shortReference(const Slide& slide)
{
    const ScriptureContent* scripture = verseContent(slide);
    if (!scripture) {
        return SlideListText::listLabel(slide);
    }
    // The raw value stands in when the canon has no entry for the book, so the reference still
    // starts with a book text. With an entry, the name is asked for in its single-chapter form,
    // because one verse lies in one chapter.
    const BibleBook& book = scripture->verse.book;
    QString bookText = book.rawValue;
    if (const BibleBookInfo* info = BibleCanon::info(book)) {
        bookText = info->referenceName(SingleChapter::Yes);
    }
    return bookText + QLatin1Char(' ') + chapterAndVerse(*scripture);
}

QString chapterVerseLabel(const Slide& slide)
{
    const ScriptureContent* scripture = verseContent(slide);
    return scripture ? chapterAndVerse(*scripture) : SlideListText::listLabel(slide);
}

} // namespace qm::SlideLabels
