#pragma once

#include "model/screens/DisplayChangeEffect.h"
#include "model/screens/DisplayChangeSnapshot.h"
#include "model/screens/DisplayChangeState.h"

#include <QList>

namespace qm::DisplayChanges {

// The effects of going from one snapshot to the next, in order: lost output displays,
// arrivals (a returning dropped screen is claimed first), pending screens the chosen
// setup no longer describes, and refits of output displays that moved or resized.
// Leaving live resolves everything pending; going live forgets it silently. Timing
// and debouncing are the caller's.
[[nodiscard]] QList<DisplayChangeEffect> reduce(
        DisplayChangeState& state,
        const DisplayChangeSnapshot& from,
        const DisplayChangeSnapshot& to);

} // namespace qm::DisplayChanges
