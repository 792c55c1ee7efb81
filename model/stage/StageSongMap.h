#pragma once

#include "model/core/ModelID.h"
#include "model/livestate/SongMap.h"
#include "model/livestate/SongMapSection.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace qm {

struct Slide;

// The song map as the stage display draws it: the sections in run order with the one
// being sung and the one after it picked out, and how far through the song's shown
// slides the show is ("3 / 12").
struct StageSongMap
{
    enum class Emphasis {
        Current,
        Next,
        Muted,
    };

    struct Entry
    {
        SongMapSection::ID id;
        QString label;
        Emphasis emphasis = Emphasis::Muted;
        bool isSkipped = false;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    QList<Entry> entries;            // one per section of the song map, in its order
    std::optional<QString> position; // absent when the live slide is in no shown section

    [[nodiscard]] static StageSongMap of(const SongMap& map, const ModelID<Slide>& liveSlideID);

    friend bool operator==(const StageSongMap&, const StageSongMap&) = default;
};

[[nodiscard]] size_t qHash(StageSongMap::Emphasis emphasis, size_t seed = 0);
[[nodiscard]] size_t qHash(const StageSongMap::Entry& entry, size_t seed = 0);
[[nodiscard]] size_t qHash(const StageSongMap& map, size_t seed = 0);

} // namespace qm
