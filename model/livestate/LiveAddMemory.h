#pragma once

#include "model/core/ModelID.h"

#include <QHash>
#include <QHashFunctions>
#include <QSet>

namespace qm {

struct Slide;

// The slides added while live, and for each the slide the operator came from, so the
// show can land back there when added slides go away again. Lives only in the live
// state.
struct LiveAddMemory
{
    QHash<ModelID<Slide>, ModelID<Slide>> returns; // added slide to its return point
    QSet<ModelID<Slide>> addedSlideIDs;

    friend bool operator==(const LiveAddMemory&, const LiveAddMemory&) = default;
};

[[nodiscard]] size_t qHash(const LiveAddMemory& memory, size_t seed = 0);

} // namespace qm
