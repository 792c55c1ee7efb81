#pragma once

#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DisplayIdentity.h"
#include "model/screens/ScreenMatch.h"
#include "model/screens/ScreenSetup.h"

#include <QList>

#include <optional>

namespace qm::ScreenMatcher {

// How strongly a remembered identity fits a connected display's identity; absent when
// it does not fit. A serial or UUID conflict always vetoes.
[[nodiscard]] std::optional<Strength> strength(
        const DisplayIdentity& remembered,
        const DisplayIdentity& display);

// Left to right, then by vertical position, then by identifier.
[[nodiscard]] bool arrangementOrder(const DisplayDescriptor& a, const DisplayDescriptor& b);

// One match per remembered screen of the setup, in setup order. Pairs strongest
// evidence first; among equals the earlier remembered screen chooses first and takes
// the display first in arrangement order. Each display is paired at most once.
[[nodiscard]] QList<ScreenMatch> match(const ScreenSetup& setup, const QList<DisplayDescriptor>& displays);

} // namespace qm::ScreenMatcher
