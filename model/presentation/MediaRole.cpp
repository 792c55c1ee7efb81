/*
 * Names a media role for display and hashes it, both by testing which case its variant holds.
 */
#include "model/presentation/MediaRole.h"

using namespace Qt::StringLiterals;

namespace qm {

QString MediaRole::displayName() const
{
    if (const auto* background = std::get_if<Background>(&value)) {
        return u"background "_s + MediaRef::noun(background->mediaType);
    }
    if (const auto* layer = std::get_if<Layer>(&value)) {
        return MediaRef::noun(layer->mediaType) + u" layer"_s;
    }
    if (std::holds_alternative<MediaSlide>(value)) {
        return u"Media slide"_s;
    }
    // The announcement image is the one case left, so a case added to the variant would get this
    // text until it has a branch of its own.
    return u"Announcement image"_s;
}

size_t qHash(const MediaRole& role, size_t seed)
{
    // The index alone tells the media slide and the announcement image apart, since neither
    // carries data. The other two add their media type, so an image background and an image layer
    // still differ by index.
    seed = qHashMulti(seed, role.value.index());
    if (const auto* background = std::get_if<MediaRole::Background>(&role.value)) {
        return qHashMulti(seed, int(background->mediaType));
    }
    if (const auto* layer = std::get_if<MediaRole::Layer>(&role.value)) {
        return qHashMulti(seed, int(layer->mediaType));
    }
    return seed;
}

} // namespace qm
