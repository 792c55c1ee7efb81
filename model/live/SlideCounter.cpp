/*
 * Works out a slide's place among the shown run entries in a single pass.
 */
#include "model/live/SlideCounter.h"

namespace qm {

std::optional<SlideCounter> SlideCounter::locate(
        const std::optional<ModelID<Slide>>& slideID,
        const QList<RunEntry>& runOrder)
{
    if (!slideID) {
        return std::nullopt;
    }
    qint64 shown = 0;
    std::optional<qint64> number;
    for (const RunEntry& entry : runOrder) {
        if (entry.isSkipped) {
            continue;
        }
        ++shown;
        // The first match fixes the number, but the loop goes on because `shown` must end as the
        // total: for a, skipped b, c, a, looking up c gives 2 of 3.
        if (!number && entry.slide.id == *slideID) {
            number = shown;
        }
    }
    if (!number) {
        return std::nullopt;
    }
    return SlideCounter{*number, shown};
}

size_t qHash(const SlideCounter& counter, size_t seed)
{
    return qHashMulti(seed, counter.number, counter.count);
}

} // namespace qm
