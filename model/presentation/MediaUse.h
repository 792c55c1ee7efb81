#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/MediaRole.h"

#include <QHashFunctions>

namespace qm {

struct Slide;

// One use of a media item on one slide. Never stored.
struct MediaUse
{
    ModelID<Slide> slideID;
    MediaRole role;
    bool isFromTheme = false; // a theme's background, not the slide's own value

    friend bool operator==(const MediaUse&, const MediaUse&) = default;
};

[[nodiscard]] size_t qHash(const MediaUse& use, size_t seed = 0);

} // namespace qm
