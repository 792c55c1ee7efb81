#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/ModelID.h"
#include "model/songs/SongArrangement.h"
#include "model/songs/SongSection.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>

namespace qm {

// A song as the library stores it: metadata, every distinct section once in song
// order, and the orders in which the sections are sung. The first arrangement is the
// default one; the editing operations never remove it.
struct Song
{
    ModelID<Song> id;
    QString title;
    QStringList authors;
    std::optional<QString> copyright;
    std::optional<QString> ccliNumber; // the song's number in the CCLI catalogue
    std::optional<QString> key;
    std::optional<qint64> tempo;
    std::optional<QString> timeSignature;
    QList<SongSection> sections;
    QList<SongArrangement> arrangements;
    bool isBundled = false;
    std::optional<ModelID<Song>> originalBundledID; // the built-in hymn a personal copy came from

    // Reading JSON builds on this one and applies no default.
    Song() = default;
    // An empty list of arrangements gives the song its "Default" arrangement of every
    // section in song order.
    Song(ModelID<Song> id,
         QString title,
         QStringList authors,
         std::optional<QString> copyright,
         std::optional<QString> ccliNumber,
         std::optional<QString> key,
         std::optional<qint64> tempo,
         std::optional<QString> timeSignature,
         QList<SongSection> sections,
         QList<SongArrangement> arrangements,
         bool isBundled,
         std::optional<ModelID<Song>> originalBundledID);

    // The first arrangement; for a song without any, a new "Default" arrangement of
    // every section, with a new identifier on every call.
    [[nodiscard]] SongArrangement defaultArrangement() const;
    [[nodiscard]] std::optional<SongSection> section(const ModelID<SongSection>& sectionID) const;
    [[nodiscard]] std::optional<SongArrangement> arrangement(
            const ModelID<SongArrangement>& arrangementID) const;

    // The override, else the position among the sections with the same label when
    // there are two or more; absent otherwise.
    [[nodiscard]] std::optional<qint64> number(const SongSection& section) const;
    // "Verse 2", "Chorus"; empty for a section the song does not have.
    [[nodiscard]] QString displayLabel(const ModelID<SongSection>& sectionID) const;
    // "V2", "C"; empty for a section the song does not have.
    [[nodiscard]] QString shortLabel(const ModelID<SongSection>& sectionID) const;

    // The lyric text of every section without chords, sections separated by a blank line.
    [[nodiscard]] QString searchableLyrics() const;
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] bool isBundledOrCopy() const { return isBundled || originalBundledID.has_value(); }

    // Editing. None of these fails: an identifier the song lacks changes nothing.

    // Also appended to the first arrangement; a song without arrangements gets its
    // "Default" arrangement.
    void appendSection(const SongSection& section);
    // Also removes every arrangement entry naming it; emptied arrangements stay.
    void removeSection(const ModelID<SongSection>& sectionID);
    // Changes the song order only, never an arrangement. The target is clamped and
    // counted without the moved section.
    void moveSection(const ModelID<SongSection>& sectionID, qsizetype to);

    // The name is taken exactly as given; names need not be unique.
    ModelID<SongArrangement> addArrangement(const QString& named);
    void renameArrangement(const ModelID<SongArrangement>& arrangementID, const QString& to);
    // False for the default (first) arrangement and for one the song does not have.
    [[nodiscard]] bool canRemoveArrangement(const ModelID<SongArrangement>& arrangementID) const;
    void removeArrangement(const ModelID<SongArrangement>& arrangementID);

    // Applies `change` to the first arrangement with the identifier, in place.
    template<std::invocable<SongArrangement&> Change>
    void updateArrangement(const ModelID<SongArrangement>& arrangementID, Change&& change)
    {
        for (SongArrangement& a : arrangements) {
            if (a.id == arrangementID) {
                std::forward<Change>(change)(a);
                return;
            }
        }
    }

    friend bool operator==(const Song&, const Song&) = default;

    [[nodiscard]] static Decoded<Song> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const Song& value, size_t seed = 0);

} // namespace qm
