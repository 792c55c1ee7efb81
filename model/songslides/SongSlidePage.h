#pragma once

#include <QHashFunctions>
#include <QStringList>

namespace qm {

// One slide's worth of a section's lyric lines, in chord markup. Never holds lines of
// two runs.
struct SongSlidePage
{
    QStringList lines;
    // The first page of a run other than the section's first: the song editor marks
    // where a blank line began a new run.
    bool startsRun = false;

    friend bool operator==(const SongSlidePage&, const SongSlidePage&) = default;
    friend size_t qHash(const SongSlidePage& page, size_t seed = 0)
    {
        return qHashMulti(seed, page.lines, page.startsRun);
    }
};

} // namespace qm
