/*
 * Splits a group's slides into song section runs in one pass, and hashes the runs.
 */
#include "model/live/SongSectionRun.h"

#include <QHash>

#include <optional>

namespace qm {

size_t qHash(const SongSectionRun::Range& range, size_t seed)
{
    return qHashMulti(seed, range.lowerBound, range.upperBound);
}

size_t qHash(const SongSectionRun& run, size_t seed)
{
    return qHashMulti(seed, run.key, run.label, run.slides);
}

QList<SongSectionRun> songSectionRuns(const SlideGroup& group)
{
    QList<SongSectionRun> runs;
    QHash<ModelID<SongSection>, qint64> runsPerSection;
    const SongSlideContent* previous = nullptr;
    for (qsizetype i = 0; i < group.slides.size(); ++i) {
        const SongSlideContent* song = group.slides.at(i).content.as<SongSlideContent>();
        if (!song) {
            // Forgetting the previous slide makes the same section open a new run after the gap.
            previous = nullptr;
            continue;
        }
        // Only the section and the stored occurrence join slides into one appearance.
        if (previous && previous->sectionID == song->sectionID && previous->occurrence == song->occurrence) {
            // `previous` is set only once a run has been appended, so `runs` is not empty here.
            runs.last().slides.upperBound = i + 1;
        } else {
            // A section met for the first time starts at 0. Slides of one section storing 1, 1, 3
            // give the ranges [0, 2) and [2, 3) with key occurrences 0 and 1.
            qint64& count = runsPerSection[song->sectionID];
            runs.append(SongSectionRun{
                    SongSectionKey{group.id, song->sectionID, count},
                    song->sectionLabel,
                    SongSectionRun::Range{i, i + 1},
            });
            ++count;
        }
        previous = song;
    }
    return runs;
}

} // namespace qm
