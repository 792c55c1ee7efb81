#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/ModelID.h"

#include <QHashFunctions>

#include <optional>

namespace qm {

struct Song;
struct SongArrangement;

// The library song a song group was made from.
struct SongReference
{
    ModelID<Song> songID;
    std::optional<ModelID<SongArrangement>> arrangementID; // absent: none named

    friend bool operator==(const SongReference&, const SongReference&) = default;

    [[nodiscard]] static Decoded<SongReference> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SongReference& reference, size_t seed = 0);

} // namespace qm
