#pragma once

#include "model/core/ModelID.h"

#include <QHashFunctions>
#include <QSet>

#include <optional>

namespace qm {

struct Slide;

// Where the anchor passage was left, and the slides marked as supporting passages
// during this show. Lives only in the live state.
struct AnchorMemory
{
    std::optional<ModelID<Slide>> returnPointID; // the last anchor slide the operator stood on
    QSet<ModelID<Slide>> supportingSlideIDs;

    friend bool operator==(const AnchorMemory&, const AnchorMemory&) = default;
};

[[nodiscard]] size_t qHash(const AnchorMemory& memory, size_t seed = 0);

} // namespace qm
