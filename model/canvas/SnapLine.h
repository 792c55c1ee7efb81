#pragma once

#include "model/canvas/CoordinateRange.h"
#include "model/layers/SlideGuide.h"

#include <QHashFunctions>

namespace qm {

// An alignment line for the canvas to draw while a move snaps. A horizontal line
// stands at y = position and spans x; a vertical one the other way round.
struct SnapLine
{
    SlideGuide::Axis axis = SlideGuide::Axis::Horizontal;
    double position = 0;  // along the axis
    CoordinateRange span; // across the axis

    friend bool operator==(const SnapLine&, const SnapLine&) = default;
    friend size_t qHash(const SnapLine& line, size_t seed = 0)
    {
        return qHashMulti(seed, rawText(line.axis), line.position, line.span);
    }
};

} // namespace qm
