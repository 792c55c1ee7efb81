#pragma once

#include "model/core/ModelID.h"
#include "model/live/KeepSectionRepeat.h"
#include "model/live/RepeatPlacement.h"
#include "model/live/RunEntry.h"
#include "model/live/SectionRepeat.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QtGlobal>

#include <optional>

namespace qm {

struct RepeatKeeping;

// This service's changes to the running order, made while live and never saved:
// skips, unskips and section repeats. `apply` turns it and a presentation into the run
// order, rebuilt by every reader; nothing is cached.
struct RunOverlay
{
    // Repeats sharing an identifier can chain into themselves and grow the run order
    // exponentially with each level. Past these bounds a run order gets no further
    // repeated entries; every slide of the presentation keeps its entry.
    static constexpr qsizetype kMaxRepeatedEntries = 10'000;
    static constexpr qsizetype kMaxRepeatPlays = 10'000;

    // Passed over whatever the slide's own flag says; wins over `unskippedSlideIDs`.
    QSet<ModelID<Slide>> skippedSlideIDs;
    // Shown although the slide is marked to be passed over while presenting.
    QSet<ModelID<Slide>> unskippedSlideIDs;
    // In the order added, which orders repeats that share a placement.
    QList<SectionRepeat> repeats;

    // One entry per slide of the presentation in tree order, skipped or not, with the
    // repeats' copies after the song section runs they are placed after.
    [[nodiscard]] QList<RunEntry> apply(const Presentation& presentation) const;

    // Appends without checking the slide or the identifier; returns `id`.
    ModelID<SectionRepeat> addRepeat(
            const ModelID<Slide>& sectionSlideID,
            const RepeatPlacement& after,
            const ModelID<SectionRepeat>& id);
    // The command that keeps the first repeat with that identifier in the presentation,
    // after the run its placement chain starts from, and the overlay that applies once
    // the command is done: without that repeat, and with the repeats that played after
    // its copies placed after the kept copies. Nothing when the repeat, a link of its
    // chain or either run is missing. This overlay stays as it is.
    [[nodiscard]] std::optional<RepeatKeeping> keeping(
            const ModelID<SectionRepeat>& id,
            const Presentation& presentation) const;
    // Removes every repeat with that identifier; the repeats placed after it take its
    // placement.
    void removeRepeat(const ModelID<SectionRepeat>& id);
    // Whether every slide named is passed over. False for an empty list, and for an
    // identifier naming no slide unless it is in `skippedSlideIDs`.
    [[nodiscard]] bool isSkipped(const QList<ModelID<Slide>>& slideIDs, const Presentation& presentation)
            const;
    // Un-skips what is skipped, else skips what is shown; never removes from
    // `unskippedSlideIDs`.
    void toggleSkip(const QList<ModelID<Slide>>& slideIDs, const Presentation& presentation);

    // Whether the live run passes over this slide of the presentation.
    [[nodiscard]] bool isEffectivelySkipped(const Slide& slide) const;

    // The identifier of a repeat's copy of a slide: the byte-wise exclusive or of the
    // two UUIDs in RFC 4122 byte order, with no version or variant bits set. Symmetric
    // and stable, so a position on a repeated entry survives rebuilding.
    [[nodiscard]] static ModelID<Slide> repeatSlideID(
            const ModelID<Slide>& slideID,
            const ModelID<SectionRepeat>& repeatID);

    friend bool operator==(const RunOverlay&, const RunOverlay&) = default;
};

[[nodiscard]] size_t qHash(const RunOverlay& overlay, size_t seed = 0);

// What keeping a repeat gives: the edit for the presentation editor, and the overlay to
// hand to the live show afterwards.
struct RepeatKeeping
{
    KeepSectionRepeat command;
    RunOverlay overlay;
};

} // namespace qm
