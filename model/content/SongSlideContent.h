#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace qm {

struct Song;
struct SongSection;

// One page of lyrics of one section of a song. The lines as they came from the song
// are kept beside the shown lines, so an operator's retyping can be reverted.
struct SongSlideContent
{
    ModelID<Song> songID;
    ModelID<SongSection> sectionID;
    // Which appearance of the section in the running order, from 0; every page of one
    // appearance has the same value.
    qint64 occurrence = 0;
    QString sectionLabel;
    QStringList lines;
    QStringList sourceLines;

    // Without source lines the shown lines are the source.
    [[nodiscard]] static SongSlideContent make(
            ModelID<Song> songID,
            ModelID<SongSection> sectionID,
            qint64 occurrence,
            QString sectionLabel,
            QStringList lines,
            std::optional<QStringList> sourceLines = std::nullopt);

    [[nodiscard]] bool isEdited() const { return lines != sourceLines; }

    friend bool operator==(const SongSlideContent&, const SongSlideContent&) = default;

    [[nodiscard]] static Decoded<SongSlideContent> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SongSlideContent& content, size_t seed = 0);

// The words of one lyric line without its bracketed chords, each run of spaces and
// tabs made one space and none at either end.
[[nodiscard]] QString strippingChords(QStringView line);

} // namespace qm
