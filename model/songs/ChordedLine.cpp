#include "model/songs/ChordedLine.h"

#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

qsizetype graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) {
        ++count;
    }
    return count;
}

// The lyric text being built: white space collapses to single spaces between words.
class LyricText
{
public:
    void append(QStringView character)
    {
        if (character == u" " || character == u"\t") {
            // Leading white space is dropped; trailing white space is never written.
            m_pendingSpace = !m_text.isEmpty();
            return;
        }
        if (m_pendingSpace) {
            m_text.append(u' ');
            ++m_count;
            m_pendingSpace = false;
        }
        m_text.append(character);
        ++m_count;
    }

    // Where a chord closed now is played: before the next word when a space is pending.
    [[nodiscard]] qsizetype chordOffset() const { return m_count + (m_pendingSpace ? 1 : 0); }
    [[nodiscard]] QString& text() { return m_text; }

private:
    QString m_text;
    qsizetype m_count = 0; // characters appended
    bool m_pendingSpace = false;
};

} // namespace

ChordedLine ChordedLine::parsing(QStringView line)
{
    const QString source = line.toString();
    LyricText lyric;
    ChordedLine result;
    bool inChord = false;
    qsizetype chordStart = 0; // index of the "[" in source

    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, source);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QStringView character = QStringView(source).mid(start, end - start);
        if (inChord) {
            if (character == u"]") {
                const QString chord =
                        QStringView(source).mid(chordStart + 1, start - chordStart - 1).trimmed().toString();
                if (!chord.isEmpty()) {
                    result.chords.append(ChordPosition{chord, lyric.chordOffset()});
                }
                inChord = false;
            }
        } else if (character == u"[") {
            inChord = true;
            chordStart = start;
        } else {
            lyric.append(character);
        }
        start = end;
    }
    if (inChord) {
        // An unclosed chord is text after all, bracket included.
        QTextBoundaryFinder rest(QTextBoundaryFinder::Grapheme, source);
        rest.setPosition(chordStart);
        qsizetype from = chordStart;
        for (qsizetype to = rest.toNextBoundary(); to != -1; to = rest.toNextBoundary()) {
            lyric.append(QStringView(source).mid(from, to - from));
            from = to;
        }
    }

    result.text = std::move(lyric.text());
    if (!result.chords.isEmpty()) {
        // The offset of a chord at the end counts a space that was never written; the
        // count of appended characters can also exceed the text's length where two of
        // them join into one (a combining sequence split by markup).
        const qsizetype length = graphemeCount(result.text);
        for (ChordPosition& chord : result.chords) {
            chord.offset = std::min(chord.offset, length);
        }
    }
    return result;
}

Decoded<ChordPosition> ChordPosition::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto chord = object->read<QString>(u"chord");
    if (!chord) {
        return std::unexpected(std::move(chord.error()));
    }
    auto offset = object->read<qsizetype>(u"offset");
    if (!offset) {
        return std::unexpected(std::move(offset.error()));
    }
    return ChordPosition{std::move(*chord), *offset};
}

QJsonValue ChordPosition::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"chord", chord).write(u"offset", offset);
    return object.take();
}

Decoded<ChordedLine> ChordedLine::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto text = object->read<QString>(u"text");
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    auto chords = object->read<QList<ChordPosition>>(u"chords");
    if (!chords) {
        return std::unexpected(std::move(chords.error()));
    }
    return ChordedLine{std::move(*text), std::move(*chords)};
}

QJsonValue ChordedLine::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"text", text).write(u"chords", chords);
    return object.take();
}

} // namespace qm
