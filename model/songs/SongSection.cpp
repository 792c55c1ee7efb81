/*
 * Cuts a section's lyrics into runs of trimmed lines and converts the section to and from JSON.
 * The text is split into views on its lines, from which the runs are collected with their markup
 * intact; the parsed forms are built on top of those runs, so all of them agree on which lines
 * count. Nothing is cached, so each call works from the current lyrics.
 */
#include "model/songs/SongSection.h"

namespace qm {

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case 0x000B: // vertical tab
    case 0x000C: // form feed
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

// Every line, empty ones included; a carriage return and line feed make one break.
QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i])) {
            continue;
        }
        lines.append(text.mid(start, i - start));
        // Stepping over the line feed keeps "a\r\nb" at two lines; without it an empty line would
        // appear between them and split the run.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    // The rest after the last break is a line too, so empty text gives one empty line and text
    // ending in a break gives an empty last one.
    lines.append(text.mid(start));
    return lines;
}

bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimHorizontalSpace(QStringView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isHorizontalSpace(line[begin])) {
        ++begin;
    }
    while (end > begin && isHorizontalSpace(line[end - 1])) {
        --end;
    }
    return line.mid(begin, end - begin);
}

} // namespace

QList<QStringList> SongSection::lineRuns() const
{
    QList<QStringList> runs;
    QStringList current;
    for (const QStringView raw : splitLines(lyrics)) {
        const QStringView line = trimHorizontalSpace(raw);
        // Trimming comes first, so a line of spaces or tabs ends a run just as an empty one does.
        // Several blank lines in a row end it once, since the run is empty from the second on.
        if (line.isEmpty()) {
            if (!current.isEmpty()) {
                runs.append(std::move(current));
                // A moved-from list has no guaranteed content, so it is reset before it collects
                // the next run.
                current = {};
            }
            continue;
        }
        // Parsing serves only to test for text besides chords; the line is stored below with its
        // markup, which lyricRuns() parses again.
        if (ChordedLine::parsing(line).text.isEmpty()) {
            continue;
        }
        current.append(line.toString());
    }
    if (!current.isEmpty()) {
        runs.append(std::move(current));
    }
    return runs;
}

QList<QList<ChordedLine>> SongSection::lyricRuns() const
{
    QList<QList<ChordedLine>> runs;
    for (const QStringList& lines : lineRuns()) {
        QList<ChordedLine> run;
        run.reserve(lines.size());
        for (const QString& line : lines) {
            run.append(ChordedLine::parsing(line));
        }
        runs.append(std::move(run));
    }
    return runs;
}

QList<ChordedLine> SongSection::lyricLines() const
{
    QList<ChordedLine> lines;
    for (const QList<ChordedLine>& run : lyricRuns()) {
        // Appending a list adds its elements, so the borders between runs are lost here.
        lines.append(run);
    }
    return lines;
}

size_t qHash(const SongSection& section, size_t seed)
{
    // Hashing whether an override exists tells an absent one from an override of 0, as both
    // contribute 0 through value_or below.
    seed = qHashMulti(seed, section.id, section.label, section.numberOverride.has_value());
    return qHashMulti(seed, section.numberOverride.value_or(0), section.lyrics);
}

Decoded<SongSection> SongSection::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto id = object->read<ModelID<SongSection>>(u"id");
    if (!id) {
        return std::unexpected(std::move(id.error()));
    }
    auto label = object->read<SectionLabel>(u"label");
    if (!label) {
        return std::unexpected(std::move(label.error()));
    }
    auto numberOverride = object->readOptional<qint64>(u"numberOverride");
    if (!numberOverride) {
        return std::unexpected(std::move(numberOverride.error()));
    }
    auto lyrics = object->read<QString>(u"lyrics");
    if (!lyrics) {
        return std::unexpected(std::move(lyrics.error()));
    }
    return SongSection{*id, std::move(*label), *numberOverride, std::move(*lyrics)};
}

QJsonValue SongSection::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"id", id)
            .write(u"label", label)
            .writeOptional(u"numberOverride", numberOverride)
            .write(u"lyrics", lyrics);
    return object.take();
}

} // namespace qm
