#pragma once

#include "model/core/ModelID.h"
#include "model/livestate/SongMapSection.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SongReference.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace qm {

// The song being run as a row of its sections, in the order this service sings them.
// Derived from the live state on every read; never stored or coded.
struct SongMap
{
    ModelID<SlideGroup> groupID;
    QString title;                     // the group's own name
    std::optional<SongReference> song; // only for a song group
    QList<SongMapSection> sections;    // in run order

    // The first section marked current.
    [[nodiscard]] std::optional<SongMapSection> currentSection() const;

    friend bool operator==(const SongMap&, const SongMap&) = default;
};

[[nodiscard]] size_t qHash(const SongMap& map, size_t seed = 0);

} // namespace qm
