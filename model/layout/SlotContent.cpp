/*
 * Answers what a slide's content has to show in a given slot. `text` branches on the content's
 * type and then on the slot, building scripture references and song words through the helpers
 * below, while `media` serves a single slot. No state is kept, so each call computes its answer
 * afresh. An absent result means the slot does not apply, which callers must keep apart from an
 * empty text: the layout engine still makes a layer for the latter.
 */
#include "model/layout/SlotContent.h"

#include "model/scripture/BibleCanon.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qm::SlotContent {

std::optional<QString> text(const SlideContent& content, const ContentSlot& slot)
{
    if (const auto* text = content.as<TextContent>()) {
        if (slot.is<ContentSlot::Heading>()) {
            return text->heading;
        }
        if (slot.is<ContentSlot::Body>()) {
            return text->body;
        }
        if (slot.is<ContentSlot::Footer>()) {
            return text->footer;
        }
        return std::nullopt;
    }
    if (const auto* scripture = content.as<ScriptureContent>()) {
        if (slot.is<ContentSlot::Reference>()) {
            return referenceLabel(*scripture);
        }
        if (slot.is<ContentSlot::VerseText>()) {
            return scripture->text;
        }
        return std::nullopt;
    }
    if (const auto* song = content.as<SongSlideContent>()) {
        if (slot.is<ContentSlot::SectionLabel>()) {
            return song->sectionLabel;
        }
        if (slot.is<ContentSlot::Lyrics>()) {
            return audienceText(*song);
        }
    }
    return std::nullopt;
}

std::optional<MediaContent> media(const SlideContent& content, const ContentSlot& slot)
{
    // Tested before the content, so a slot with another index gets nothing even when the slide has
    // media.
    if (slot.mediaIndex() != 0) {
        return std::nullopt;
    }
    if (const auto* text = content.as<TextContent>(); text && text->image) {
        return MediaContent::image(*text->image);
    }
    if (const auto* media = content.as<MediaContent>()) {
        return *media;
    }
    return std::nullopt;
}

// Each slot listed for a kind has a matching branch in `text`; a slot added here needs one there
// too, or it yields no text.
QList<ContentSlot> textSlots(const SlideContent& content)
{
    switch (content.kind()) {
    case SlideKind::Text:
        return {ContentSlot::heading(), ContentSlot::body(), ContentSlot::footer()};
    case SlideKind::Scripture:
        return {ContentSlot::reference(), ContentSlot::verseText()};
    case SlideKind::Song:
        return {ContentSlot::sectionLabel(), ContentSlot::lyrics()};
    case SlideKind::Media:
    case SlideKind::Blank:
        break;
    }
    return {};
}

QString referenceLabel(const ScriptureContent& content)
{
    if (content.title) {
        return *content.title;
    }
    // The raw code stands unless the canon knows the book. For an unknown code XYZ, chapter 2,
    // verse label 4 and translation KJV the result is "XYZ 2:4 KJV".
    QString bookName = content.verse.book.rawValue;
    if (const BibleBookInfo* info = BibleCanon::info(content.verse.book)) {
        bookName = info->referenceName(SingleChapter::Yes);
    }
    return bookName + QLatin1Char(' ') + QString::number(content.verse.chapter) + QLatin1Char(':')
           + content.verseLabel() + QLatin1Char(' ') + content.translation.rawValue;
}

QList<ChordedLine> chordLines(const SongSlideContent& content)
{
    QList<ChordedLine> lines;
    lines.reserve(content.lines.size());
    for (const QString& line : content.lines) {
        lines.append(ChordedLine::parsing(line));
    }
    return lines;
}

QString audienceText(const SongSlideContent& content)
{
    QStringList words;
    words.reserve(content.lines.size());
    for (const ChordedLine& line : chordLines(content)) {
        words.append(line.text);
    }
    // A line whose text is empty is still joined, so the line count matches the content: three
    // lines always give two line feeds. No lines give an empty string.
    return words.join(QLatin1Char('\n'));
}

} // namespace qm::SlotContent
