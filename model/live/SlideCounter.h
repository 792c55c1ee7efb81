#pragma once

#include "model/core/ModelID.h"
#include "model/live/RunEntry.h"

#include <QHashFunctions>
#include <QList>
#include <QtGlobal>

#include <optional>

namespace qm {

// A slide's place among the entries the live run shows, and how many those are.
// Repeated entries and credit slides count like any other entry.
struct SlideCounter
{
    qint64 number = 0; // from 1
    qint64 count = 0;

    // The first shown entry with that slide identifier; nothing without an identifier
    // or when only skipped entries (or none) carry it.
    [[nodiscard]] static std::optional<SlideCounter> locate(
            const std::optional<ModelID<Slide>>& slideID,
            const QList<RunEntry>& runOrder);

    friend bool operator==(const SlideCounter&, const SlideCounter&) = default;
};

[[nodiscard]] size_t qHash(const SlideCounter& counter, size_t seed = 0);

} // namespace qm
