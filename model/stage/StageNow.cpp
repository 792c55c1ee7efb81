/*
 * Turns the current slide into the lines of text for the middle of the stage display. The kind of
 * content picks the path: text and scripture are cut at line breaks and trimmed, song lines are
 * parsed into words and chords, and other content gives no lines. The result is a plain value that
 * can be compared and hashed.
 */
#include "model/stage/StageNow.h"

#include "model/content/OptionalHash.h"

#include <QChar>
#include <QStringView>

#include <algorithm>

namespace qm {
namespace {

// The range covers line feed, vertical tab, form feed and carriage return; the single values are
// next line, line separator and paragraph separator.
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// A tab is a control character to Unicode, not a space separator, so it needs its own test.
bool isSpaceOrTab(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// A carriage return before a line feed leaves an empty piece between them, which is
// dropped like every other empty piece.
void appendTextLines(QList<StageLine>& lines, const QString& text)
{
    const QStringView all(text);
    qsizetype pieceStart = 0;
    // Runs one step past the last character so that the end of the text closes the final piece;
    // otherwise "a\nb" would lose its "b".
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i < all.size() && !isLineBreak(all.at(i))) {
            continue;
        }
        QStringView piece = all.sliced(pieceStart, i - pieceStart);
        while (!piece.isEmpty() && isSpaceOrTab(piece.front())) {
            piece = piece.sliced(1);
        }
        while (!piece.isEmpty() && isSpaceOrTab(piece.back())) {
            piece.chop(1);
        }
        if (!piece.isEmpty()) {
            lines.append(StageLine{piece.toString(), {}});
        }
        pieceStart = i + 1;
    }
}

QList<StageLine> linesOf(const SlideContent& content, StageNow::Chords chords)
{
    QList<StageLine> lines;
    if (const auto* text = content.as<TextContent>()) {
        appendTextLines(lines, text->heading);
        appendTextLines(lines, text->body);
        appendTextLines(lines, text->footer);
    } else if (const auto* scripture = content.as<ScriptureContent>()) {
        // A title replaces the scripture text altogether; the two are not shown together.
        appendTextLines(lines, scripture->title ? *scripture->title : scripture->text);
    } else if (const auto* song = content.as<SongSlideContent>()) {
        for (const QString& markup : song->lines) {
            ChordedLine parsed = ChordedLine::parsing(markup);
            // A line of chords alone (an instrumental) has no words to hang them on.
            if (parsed.text.isEmpty()) {
                continue;
            }
            // Cleared only after parsing, so hiding the chords changes neither the words nor the
            // number of lines.
            if (chords == StageNow::Chords::Hidden) {
                parsed.chords.clear();
            }
            lines.append(StageLine{std::move(parsed.text), std::move(parsed.chords)});
        }
    }
    return lines;
}

} // namespace

StageNow StageNow::of(const std::optional<ResolvedSlide>& resolved, Chords chords)
{
    // No slide gives neither identifier nor lines, while a slide without text still carries its
    // identifier, so the two compare as different.
    if (!resolved) {
        return {};
    }
    return StageNow{resolved->slide.id, linesOf(resolved->slide.content, chords)};
}

bool StageNow::hasChords() const
{
    return std::any_of(lines.cbegin(), lines.cend(), [](const StageLine& line) { return line.hasChords(); });
}

size_t qHash(const StageNow& now, size_t seed)
{
    return qHashMulti(seed, detail::qHashOptional(now.slideID, 0), now.lines);
}

} // namespace qm
