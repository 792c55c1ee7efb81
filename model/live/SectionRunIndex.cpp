#include "model/live/SectionRunIndex.h"

#include <variant>

namespace qm {

SectionRunIndex sectionRunsBySlideID(const Presentation& presentation)
{
    SectionRunIndex index;
    for (const SlideNode& node : presentation.nodes) {
        const auto* group = std::get_if<SlideGroup>(&node.value);
        if (!group) {
            continue;
        }
        for (const SongSectionRun& run : songSectionRuns(*group)) {
            for (qint64 i = run.slides.lowerBound; i < run.slides.upperBound; ++i) {
                index.insert(group->slides.at(i).id, SectionRunLocation{*group, run});
            }
        }
    }
    return index;
}

std::optional<QList<Slide>> sectionRunSlides(const ModelID<Slide>& slideID, const SectionRunIndex& index)
{
    const auto found = index.constFind(slideID);
    if (found == index.constEnd()) {
        return std::nullopt;
    }
    const QList<Slide>& slides = found->group.slides;
    const SongSectionRun::Range& range = found->run.slides;
    // The range came from this very group, but an index is a plain value a caller
    // could assemble by hand: stay inside the list.
    const qint64 lower = qBound<qint64>(0, range.lowerBound, slides.size());
    const qint64 upper = qBound<qint64>(lower, range.upperBound, slides.size());
    return slides.mid(lower, upper - lower);
}

} // namespace qm
