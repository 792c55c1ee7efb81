#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/ModelID.h"
#include "model/songs/ChordedLine.h"
#include "model/songs/SectionLabel.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

// A labelled block of a song's lyrics, in chord markup, one line per text line; blank
// lines separate its runs.
struct SongSection
{
    ModelID<SongSection> id;
    SectionLabel label;
    std::optional<qint64> numberOverride; // a number the user fixed
    QString lyrics;

    // Runs of consecutive lyric lines, trimmed and keeping their chord markup. Lines of
    // chords only are left out without ending a run; empty runs are dropped.
    [[nodiscard]] QList<QStringList> lineRuns() const;
    [[nodiscard]] QList<QList<ChordedLine>> lyricRuns() const;
    // Every line of every run, in order.
    [[nodiscard]] QList<ChordedLine> lyricLines() const;

    friend bool operator==(const SongSection&, const SongSection&) = default;

    [[nodiscard]] static Decoded<SongSection> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SongSection& value, size_t seed = 0);

} // namespace qm
