#pragma once

#include "model/core/ModelID.h"
#include "model/live/SongSectionRun.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"

#include <QHash>
#include <QList>

#include <optional>

namespace qm {

// Where a song slide sits: its group as it stood when the index was built (the slide
// lists are shared, not copied) and the run that holds it.
struct SectionRunLocation
{
    SlideGroup group;
    SongSectionRun run;

    friend bool operator==(const SectionRunLocation&, const SectionRunLocation&) = default;
};

// Every slide of every song section run of a presentation, by identifier. Built once
// per operation by callers that look up many slides.
using SectionRunIndex = QHash<ModelID<Slide>, SectionRunLocation>;

// The top-level groups in node order; a slide identifier held twice keeps its last
// place. Top-level slides and non-song slides have no entry.
[[nodiscard]] SectionRunIndex sectionRunsBySlideID(const Presentation& presentation);

// The whole run that holds the slide, from its first slide, whichever slide of it is
// named; nothing for a slide without an entry.
[[nodiscard]] std::optional<QList<Slide>> sectionRunSlides(
        const ModelID<Slide>& slideID,
        const SectionRunIndex& index);

} // namespace qm
