/*
 * Reads, writes and lists the editable texts of a slide. Reading and writing first pick the
 * content type and then the slot; a pairing that matches nothing ends in an absent value or in
 * textNotEditable. Lyrics are the one text stored as a list of lines, so they are joined on
 * reading and split on writing.
 */
#include "model/slidecommands/SlideText.h"

#include <QStringList>
#include <QStringView>

namespace qm::SlideText {

namespace {

// Lyrics are cut at every line feed with empty pieces kept: "" gives one empty line,
// a final line feed a last empty line. A carriage return and line feed pair is one
// character of the text, not a line feed, so it stays inside its line.
QStringList splitLyrics(QStringView text)
{
    // For "a\nb\r\nc\n" the cuts fall at indexes 1 and 6, and the line feed at 4 is passed over
    // because a carriage return precedes it. The result is "a", "b\r\nc" and "".
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r'))) {
            lines.append(text.sliced(start, i - start).toString());
            start = i + 1;
        }
    }
    // Runs even when no cut was made, so the list is never empty. After a final line feed start
    // equals the size, which sliced accepts.
    lines.append(text.sliced(start).toString());
    return lines;
}

} // namespace

std::optional<QString> text(const Slide& slide, const ContentSlot& slot)
{
    if (const auto* text = slide.content.as<TextContent>()) {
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
    if (const auto* scripture = slide.content.as<ScriptureContent>()) {
        if (slot.is<ContentSlot::VerseText>()) {
            return scripture->text;
        }
        return std::nullopt;
    }
    if (const auto* song = slide.content.as<SongSlideContent>()) {
        if (slot.is<ContentSlot::Lyrics>()) {
            // Splitting this again gives the same lines, except that a line ending in a carriage
            // return would merge with the next one, and an empty list would come back as one empty
            // line.
            return song->lines.join(QLatin1Char('\n'));
        }
    }
    return std::nullopt;
}

std::expected<void, PresentationEditError> setText(Slide& slide, const QString& text, const ContentSlot& slot)
{
    if (auto* content = slide.content.as<TextContent>()) {
        if (slot.is<ContentSlot::Heading>()) {
            content->heading = text;
            return {};
        }
        if (slot.is<ContentSlot::Body>()) {
            content->body = text;
            return {};
        }
        if (slot.is<ContentSlot::Footer>()) {
            content->footer = text;
            return {};
        }
    } else if (auto* scripture = slide.content.as<ScriptureContent>()) {
        if (slot.is<ContentSlot::VerseText>()) {
            scripture->text = text;
            return {};
        }
    } else if (auto* song = slide.content.as<SongSlideContent>()) {
        if (slot.is<ContentSlot::Lyrics>()) {
            song->lines = splitLyrics(text);
            return {};
        }
    }
    return std::unexpected(PresentationEditError::textNotEditable(slot));
}

QList<ContentSlot> editableTextSlots(const Slide& slide)
{
    // Has to agree with the pairings in text and setText: a slot added to one belongs in all
    // three.
    switch (slide.kind()) {
    case SlideKind::Text:
        return {ContentSlot::heading(), ContentSlot::body(), ContentSlot::footer()};
    case SlideKind::Scripture:
        return {ContentSlot::verseText()};
    case SlideKind::Song:
        return {ContentSlot::lyrics()};
    case SlideKind::Media:
    case SlideKind::Blank:
        break;
    }
    return {};
}

} // namespace qm::SlideText
