#pragma once

#include <QHashFunctions>

namespace qm {

// A point on the slide canvas, in the units of the slide's rectangles.
struct SlidePoint
{
    double x = 0;
    double y = 0;

    friend bool operator==(const SlidePoint&, const SlidePoint&) = default;
    friend size_t qHash(const SlidePoint& p, size_t seed = 0) { return qHashMulti(seed, p.x, p.y); }
};

} // namespace qm
