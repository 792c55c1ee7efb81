/*
 * Hashes one use of a media item from the slide, the role and whether the theme supplies it.
 */
#include "model/presentation/MediaUse.h"

namespace qm {

size_t qHash(const MediaUse& use, size_t seed)
{
    return qHashMulti(seed, use.slideID, use.role, use.isFromTheme);
}

} // namespace qm
