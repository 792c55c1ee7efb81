#pragma once

#include "model/canvas/SlideOffset.h"
#include "model/canvas/SnapLine.h"
#include "model/canvas/SpacingMarker.h"
#include "model/presentation/ListHash.h"

#include <QHashFunctions>
#include <QList>

namespace qm {

// A move after snapping: the corrected offset and what to draw for it.
struct SnapResult
{
    SlideOffset offset;
    QList<SnapLine> lines;
    QList<SpacingMarker> spacings;

    // A snap to the grid alone draws nothing and so does not count, although the
    // offset changed.
    [[nodiscard]] bool isSnapped() const { return !lines.isEmpty() || !spacings.isEmpty(); }

    friend bool operator==(const SnapResult&, const SnapResult&) = default;
    friend size_t qHash(const SnapResult& result, size_t seed = 0)
    {
        seed = qHashMulti(seed, result.offset);
        seed = detail::qHashList(result.lines, seed);
        return detail::qHashList(result.spacings, seed);
    }
};

} // namespace qm
