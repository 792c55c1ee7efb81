#pragma once

#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QtGlobal>

namespace qm {

struct SlideGroup;
struct SongSection;

// The identity of one appearance of a song section inside one group. The occurrence
// counts earlier runs of the section in the group; it is not the number the slides
// store, and the two may differ.
struct SongSectionKey
{
    ModelID<SlideGroup> groupID;
    ModelID<SongSection> sectionID;
    qint64 occurrence = 0;

    friend bool operator==(const SongSectionKey&, const SongSectionKey&) = default;
};

[[nodiscard]] size_t qHash(const SongSectionKey& key, size_t seed = 0);

} // namespace qm
