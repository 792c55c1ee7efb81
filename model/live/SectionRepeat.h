#pragma once

#include "model/core/ModelID.h"
#include "model/live/RepeatPlacement.h"

#include <QHashFunctions>

namespace qm {

struct Slide;

// One song section run played once more in this service. The whole run that holds
// `sectionSlideID` plays, from its first slide.
struct SectionRepeat
{
    ModelID<SectionRepeat> id; // never changed once made
    ModelID<Slide> sectionSlideID;
    RepeatPlacement after;

    friend bool operator==(const SectionRepeat&, const SectionRepeat&) = default;
};

[[nodiscard]] size_t qHash(const SectionRepeat& sectionRepeat, size_t seed = 0);

} // namespace qm
