#include "model/live/RunEntry.h"

#include "model/content/OptionalHash.h"
#include "model/live/LiveLookup.h"
#include "model/styling/StyleResolution.h"

namespace qm {

ResolvedSlide RunEntry::resolved(const Presentation& presentation) const
{
    if (!repeatSource) {
        return ResolvedSlide::of(slide, presentation);
    }
    std::optional<ModelID<Theme>> groupThemeID;
    if (const SlideGroup* group = LiveLookup::groupContaining(presentation, repeatSource->originalSlideID)) {
        groupThemeID = group->themeID;
    }
    return ResolvedSlide{
            slide,
            StyleResolution::resolveWithGroupTheme(slide, groupThemeID, presentation),
            std::nullopt,
    };
}

size_t qHash(const RunEntry::RepeatSource& source, size_t seed)
{
    return qHashMulti(seed, source.repeatID, source.originalSlideID);
}

size_t qHash(const RunEntry& entry, size_t seed)
{
    seed = qHashMulti(seed, entry.slide, entry.isSkipped);
    return detail::qHashOptional(entry.repeatSource, seed);
}

} // namespace qm
