#pragma once

#include "model/canvas/CoordinateRange.h"
#include "model/layers/SlideGuide.h"
#include "model/presentation/ListHash.h"

#include <QHashFunctions>
#include <QList>

namespace qm {

// Two equal gaps along the axis for the canvas to mark, drawn at `crossPosition`
// across it.
struct SpacingMarker
{
    SlideGuide::Axis axis = SlideGuide::Axis::Horizontal;
    QList<CoordinateRange> gaps; // always two
    double crossPosition = 0;

    friend bool operator==(const SpacingMarker&, const SpacingMarker&) = default;
    friend size_t qHash(const SpacingMarker& marker, size_t seed = 0)
    {
        seed = qHashMulti(seed, rawText(marker.axis));
        seed = detail::qHashList(marker.gaps, seed);
        return qHashMulti(seed, marker.crossPosition);
    }
};

} // namespace qm
