#pragma once

#include "model/screens/DisplayDescriptor.h"
#include "model/screens/RememberedScreen.h"
#include "model/screens/ScreenMatch.h"
#include "model/screens/ScreensSummary.h"
#include "model/screens/StageDisplayDestination.h"

#include <QHashFunctions>
#include <QList>

#include <optional>

namespace qm {

// The plan for the outputs: the screen setup applied to the displays connected now.
struct ScreenResolution
{
    // In priority order; the first is the main audience display.
    QList<DisplayDescriptor> audienceDisplays;
    // A window stands in for, or is added to, the audience screens.
    bool opensWindowedAudienceScreen = false;
    StageDisplayDestination stageDisplay;
    std::optional<DisplayDescriptor> operatorDisplay;
    // Every remembered screen, in setup order.
    QList<ScreenMatch> matches;
    // The setup was empty, so every free display became an audience display.
    bool usedDefaultRule = false;
    ScreensSummary summary;

    [[nodiscard]] std::optional<DisplayDescriptor> mainAudienceDisplay() const;
    // The remembered screens whose display was not found, in match order.
    [[nodiscard]] QList<RememberedScreen> notConnected() const;

    friend bool operator==(const ScreenResolution&, const ScreenResolution&) = default;
};

[[nodiscard]] size_t qHash(const ScreenResolution& resolution, size_t seed = 0);

} // namespace qm
