#pragma once

#include "model/core/ModelID.h"
#include "model/live/ResolvedSlide.h"
#include "model/presentation/Slide.h"
#include "model/stage/StageLine.h"

#include <QHashFunctions>
#include <QList>

#include <optional>

namespace qm {

// The middle of the stage display: the current slide's text as lines, with chords for
// songs. Derived from the slide alone; nothing carries over between slides.
struct StageNow
{
    enum class Chords {
        Hidden,
        Shown,
    };

    std::optional<ModelID<Slide>> slideID; // absent without a current slide
    QList<StageLine> lines;                // top to bottom

    [[nodiscard]] static StageNow of(const std::optional<ResolvedSlide>& resolved, Chords chords);

    [[nodiscard]] bool hasChords() const;

    friend bool operator==(const StageNow&, const StageNow&) = default;
};

[[nodiscard]] size_t qHash(const StageNow& now, size_t seed = 0);

} // namespace qm
