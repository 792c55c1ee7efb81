/*
 * Builds, hashes, reads and writes one page of lyrics, and strips chords from a line. The shown
 * and the source lines travel as two separate lists through hashing and JSON, so a retyped page
 * can still be reverted after it is loaded. Only make() derives the source from the shown lines;
 * fromJson() asks for both.
 */
#include "model/content/SongSlideContent.h"

#include "model/songs/ChordedLine.h"

namespace qm {

namespace {

// The count goes in before the lines so that two lists hashed in a row keep their boundary. Shown
// {a, b} with source {c} feeds 2, a, b, 1, c, while shown {a} with source {b, c} feeds 1, a, 2, b,
// c.
size_t hashLines(const QStringList& lines, size_t seed)
{
    seed = qHashMulti(seed, lines.size());
    for (const QString& line : lines) {
        seed = qHashMulti(seed, line);
    }
    return seed;
}

} // namespace

SongSlideContent SongSlideContent::make(
        ModelID<Song> songID,
        ModelID<SongSection> sectionID,
        qint64 occurrence,
        QString sectionLabel,
        QStringList lines,
        std::optional<QStringList> sourceLines)
{
    // This has to happen before the lines are moved into the result below, or the copy would be
    // taken from a moved-from list. A source that is given but empty is kept as it is and not
    // replaced.
    QStringList source = sourceLines ? std::move(*sourceLines) : lines;
    return SongSlideContent{
            songID,
            sectionID,
            occurrence,
            std::move(sectionLabel),
            std::move(lines),
            std::move(source)};
}

QString strippingChords(QStringView line)
{
    // The whole line is parsed and only its words are kept, so the rules for brackets and spacing
    // are those of ChordedLine.
    return ChordedLine::parsing(line).text;
}

size_t qHash(const SongSlideContent& content, size_t seed)
{
    seed = qHashMulti(seed, content.songID, content.sectionID, content.occurrence, content.sectionLabel);
    seed = hashLines(content.lines, seed);
    return hashLines(content.sourceLines, seed);
}

Decoded<SongSlideContent> SongSlideContent::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    // Filled member by member; a failure returns the error instead, so a half-read page never
    // reaches the caller.
    SongSlideContent result;
    auto songID = object->read<ModelID<Song>>(u"songID");
    if (!songID) {
        return std::unexpected(std::move(songID.error()));
    }
    result.songID = *songID;
    auto sectionID = object->read<ModelID<SongSection>>(u"sectionID");
    if (!sectionID) {
        return std::unexpected(std::move(sectionID.error()));
    }
    result.sectionID = *sectionID;
    // Older files have no occurrence: their pages all belong to the first appearance.
    auto occurrence = object->readOptional<qint64>(u"occurrence");
    if (!occurrence) {
        return std::unexpected(std::move(occurrence.error()));
    }
    // Two layers are undone here: the check above caught a value that could not be read, and an
    // absent one becomes 0.
    result.occurrence = occurrence->value_or(0);
    auto sectionLabel = object->read<QString>(u"sectionLabel");
    if (!sectionLabel) {
        return std::unexpected(std::move(sectionLabel.error()));
    }
    result.sectionLabel = std::move(*sectionLabel);
    auto lines = object->read<QStringList>(u"lines");
    if (!lines) {
        return std::unexpected(std::move(lines.error()));
    }
    result.lines = std::move(*lines);
    // Required even when the page was never edited; there is no fallback to the shown lines.
    auto sourceLines = object->read<QStringList>(u"sourceLines");
    if (!sourceLines) {
        return std::unexpected(std::move(sourceLines.error()));
    }
    result.sourceLines = std::move(*sourceLines);
    return result;
}

QJsonValue SongSlideContent::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"songID", songID)
            .write(u"sectionID", sectionID)
            .write(u"occurrence", occurrence)
            .write(u"sectionLabel", sectionLabel)
            .write(u"lines", lines)
            .write(u"sourceLines", sourceLines);
    return object.take();
}

} // namespace qm
