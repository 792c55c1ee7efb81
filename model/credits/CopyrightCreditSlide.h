#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Slide.h"

#include <QHashFunctions>
#include <QList>
#include <QUuid>

#include <optional>

namespace qm {

struct Theme;

// A credit slide the live show inserts after a credited run of slides.
struct CopyrightCreditSlide
{
    Slide slide;
    ModelID<Slide> followsSlideID;              // the run's last slide
    QList<ModelID<Slide>> sourceSlideIDs;       // every slide of the run, in order
    std::optional<ModelID<Theme>> groupThemeID; // the theme of the run's last group

    friend bool operator==(const CopyrightCreditSlide&, const CopyrightCreditSlide&) = default;
};

[[nodiscard]] size_t qHash(const CopyrightCreditSlide& credit, size_t seed = 0);

// The identifier of the credit slide following a run: the run's UUID with every bit
// inverted. The same on every call, so the live show's position survives a
// recomputation; applying it twice gives the run's UUID back.
[[nodiscard]] ModelID<Slide> copyrightSlideID(const QUuid& following);

} // namespace qm
