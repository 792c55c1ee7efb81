#pragma once

#include <QHashFunctions>

namespace qm {

// A displacement on the design canvas, in points.
struct SlideOffset
{
    double x = 0;
    double y = 0;

    [[nodiscard]] static SlideOffset zero() { return {}; }

    friend bool operator==(const SlideOffset&, const SlideOffset&) = default;
    friend size_t qHash(const SlideOffset& o, size_t seed = 0) { return qHashMulti(seed, o.x, o.y); }
};

} // namespace qm
