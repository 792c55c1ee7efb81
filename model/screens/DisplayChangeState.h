#pragma once

#include "model/screens/DroppedScreen.h"

#include <QHashFunctions>
#include <QList>

namespace qm {

// The display change reducer's memory: the output screens lost while live that are
// still pending, oldest first, each id at most once. Only the reducer changes it.
struct DisplayChangeState
{
    QList<DroppedScreen> dropped;

    friend bool operator==(const DisplayChangeState&, const DisplayChangeState&) = default;
};

[[nodiscard]] size_t qHash(const DisplayChangeState& state, size_t seed = 0);

} // namespace qm
