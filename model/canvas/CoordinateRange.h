#pragma once

#include <QHashFunctions>

namespace qm {

// A closed range of design-canvas coordinates along one direction, both ends included.
// The ends are kept as computed; nothing orders them.
struct CoordinateRange
{
    double lower = 0;
    double upper = 0;

    [[nodiscard]] double middle() const { return (lower + upper) / 2; }

    friend bool operator==(const CoordinateRange&, const CoordinateRange&) = default;
    friend size_t qHash(const CoordinateRange& r, size_t seed = 0)
    {
        return qHashMulti(seed, r.lower, r.upper);
    }
};

} // namespace qm
