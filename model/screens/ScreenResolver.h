#pragma once

#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DisplayID.h"
#include "model/screens/ScreenResolution.h"
#include "model/screens/ScreenSetup.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm {

namespace detail {

// The display with the operator's window when it is connected, else the main display.
[[nodiscard]] std::optional<DisplayDescriptor> findOperatorDisplay(
        const QList<DisplayDescriptor>& displays,
        std::optional<DisplayID> operatorDisplay);

} // namespace detail

namespace ScreenResolver {

// "Windowed audience screen"
[[nodiscard]] QString windowedAudienceName();
// "Stage Display"
[[nodiscard]] QString stageDisplayName();

// The outputs for the setup and the displays connected now (in the display monitor's
// order); `operatorDisplay` names the display that shows the operator's window. The
// operator's display and mirrors never become outputs.
[[nodiscard]] ScreenResolution resolve(
        const ScreenSetup& setup,
        const QList<DisplayDescriptor>& displays,
        std::optional<DisplayID> operatorDisplay);

} // namespace ScreenResolver

} // namespace qm
