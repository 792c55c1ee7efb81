#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

namespace qm {

struct SongSection;

// An order in which a song's sections are sung. An entry may repeat, and may name a
// section the song no longer has (the slides skip it).
struct SongArrangement
{
    ModelID<SongArrangement> id;
    QString name;
    QList<ModelID<SongSection>> sectionIDs;

    [[nodiscard]] static QString defaultName();

    // The entry operations change nothing when an index does not fit.
    void append(const ModelID<SongSection>& sectionID);
    void remove(qsizetype entryAt);
    // The target is clamped to the entries that remain once the entry is taken out.
    void move(qsizetype entryAt, qsizetype to);

    friend bool operator==(const SongArrangement&, const SongArrangement&) = default;
    friend size_t qHash(const SongArrangement& a, size_t seed = 0)
    {
        return qHashMulti(seed, a.id, a.name, a.sectionIDs);
    }

    [[nodiscard]] static Decoded<SongArrangement> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
