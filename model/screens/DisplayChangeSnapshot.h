#pragma once

#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DisplayID.h"
#include "model/screens/DroppedScreen.h"
#include "model/screens/ScreenResolution.h"

#include <QHashFunctions>
#include <QList>

#include <optional>

namespace qm {

// What the interface knew at one moment: live or not, the connected displays in the
// display monitor's order, and the outputs resolved for them.
struct DisplayChangeSnapshot
{
    bool isLive = false;
    QList<DisplayDescriptor> displays;
    ScreenResolution resolution;

    // The output role of a display: Main for the first audience display, Mirror for a
    // later one, StageDisplay for the stage display's display; absent otherwise.
    [[nodiscard]] std::optional<DroppedScreen::Role> role(DisplayID id) const;

    friend bool operator==(const DisplayChangeSnapshot&, const DisplayChangeSnapshot&) = default;
};

[[nodiscard]] size_t qHash(const DisplayChangeSnapshot& snapshot, size_t seed = 0);

} // namespace qm
