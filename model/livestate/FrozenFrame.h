#pragma once

#include "model/livestate/AudienceContent.h"

#include <QDateTime>
#include <QHashFunctions>

namespace qm {

// The picture a freeze keeps on the audience outputs while the operator moves on.
struct FrozenFrame
{
    AudienceContent content; // what the audience saw when the freeze began
    QDateTime frozenAt;

    friend bool operator==(const FrozenFrame&, const FrozenFrame&) = default;
};

[[nodiscard]] size_t qHash(const FrozenFrame& frame, size_t seed = 0);

} // namespace qm
