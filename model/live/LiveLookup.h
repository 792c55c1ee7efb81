#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"

#include <QSet>

namespace qm {

// Walks of the slide tree that the live run needs; the first match in document order
// wins when an identifier is held twice.
namespace LiveLookup {

// The slide with that identifier, top-level or grouped, or null.
[[nodiscard]] const Slide* slide(const Presentation& presentation, const ModelID<Slide>& id);
// The first group in node order that holds a slide with that identifier, or null.
[[nodiscard]] const SlideGroup* groupContaining(const Presentation& presentation, const ModelID<Slide>& id);
// The identifiers of every slide of the presentation.
[[nodiscard]] QSet<ModelID<Slide>> slideIDs(const Presentation& presentation);

} // namespace LiveLookup

} // namespace qm
