#pragma once

#include "model/live/SongSectionKey.h"
#include "model/presentation/SlideGroup.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace qm {

// One appearance of a song section inside a group: consecutive song slides of one
// section that store the same occurrence. Derived from the document on every read.
struct SongSectionRun
{
    // Indices into the group's slides; the upper bound is one past the run's last slide.
    struct Range
    {
        qint64 lowerBound = 0;
        qint64 upperBound = 0;

        friend bool operator==(const Range&, const Range&) = default;
    };

    SongSectionKey key;
    QString label; // the section label of the run's first slide
    Range slides;

    friend bool operator==(const SongSectionRun&, const SongSectionRun&) = default;
};

[[nodiscard]] size_t qHash(const SongSectionRun::Range& range, size_t seed = 0);
[[nodiscard]] size_t qHash(const SongSectionRun& run, size_t seed = 0);

// The group's runs in slide order, each covering at least one slide. Groups of every
// kind take part; slides that are not song slides end a run and belong to none.
[[nodiscard]] QList<SongSectionRun> songSectionRuns(const SlideGroup& group);

} // namespace qm
