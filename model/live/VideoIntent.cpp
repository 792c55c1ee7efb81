/*
 * Hashes a video intent from its role and its video.
 */
#include "model/live/VideoIntent.h"

namespace qm {

size_t qHash(const VideoIntent::Role& role, size_t seed)
{
    // Background and Content carry no payload, so the case index alone tells them apart.
    seed = qHashMulti(seed, role.value.index());
    if (const auto* layer = std::get_if<VideoIntent::Role::Layer>(&role.value)) {
        return qHashMulti(seed, layer->layerID);
    }
    return seed;
}

size_t qHash(const VideoIntent& intent, size_t seed)
{
    return qHashMulti(seed, intent.role, intent.video);
}

} // namespace qm
