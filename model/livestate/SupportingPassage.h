#pragma once

#include "model/livestate/SupportingPassageID.h"
#include "model/presentation/Slide.h"

#include <QHashFunctions>
#include <QList>

namespace qm {

// The marked slides of one supporting passage, in presentation order.
struct SupportingPassage
{
    SupportingPassageID id;
    QList<Slide> slides;

    friend bool operator==(const SupportingPassage&, const SupportingPassage&) = default;
};

[[nodiscard]] size_t qHash(const SupportingPassage& passage, size_t seed = 0);

} // namespace qm
