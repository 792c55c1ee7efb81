#pragma once

#include "model/core/ModelID.h"
#include "model/live/ResolvedSlide.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"

#include <QHashFunctions>

#include <optional>

namespace qm {

struct SectionRepeat;

// One step of the live run order. Entries are told apart by their slide's identifier:
// a presentation slide under its own, a section repeat's copy under an identifier
// derived from the source slide and the repeat, so it is the same on every rebuild.
// Lives in memory only while a presentation is live.
struct RunEntry
{
    // Where a repeated entry comes from.
    struct RepeatSource
    {
        ModelID<SectionRepeat> repeatID;
        ModelID<Slide> originalSlideID; // the presentation slide the entry copies

        friend bool operator==(const RepeatSource&, const RepeatSource&) = default;
    };

    Slide slide;
    bool isSkipped = false;                   // passed over by the live run, but kept in the list
    std::optional<RepeatSource> repeatSource; // only on entries a section repeat added

    // The slide with its style. A repeated entry's own identifier is unknown to the
    // presentation, so its group theme comes from the group holding the source slide.
    // Never a credit line.
    [[nodiscard]] ResolvedSlide resolved(const Presentation& presentation) const;

    friend bool operator==(const RunEntry&, const RunEntry&) = default;
};

[[nodiscard]] size_t qHash(const RunEntry::RepeatSource& source, size_t seed = 0);
[[nodiscard]] size_t qHash(const RunEntry& entry, size_t seed = 0);

} // namespace qm
