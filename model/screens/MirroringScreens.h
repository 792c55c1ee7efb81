#pragma once

#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DisplayID.h"
#include "model/screens/MirroringScreen.h"
#include "model/screens/ScreenSetup.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm::MirroringScreens {

// "A display": the name of a mirroring display that nothing else names.
[[nodiscard]] QString unnamed();

// Every display that mirrors the operator's display (or, with no operator display
// known, every mirroring display), in the order of `displays`. A nameless mirror is
// attributed to the one remembered wireless screen that is missing, when there is
// exactly one: that is how a wireless receiver mirroring the screen shows up.
[[nodiscard]] QList<MirroringScreen> detect(
        const QList<DisplayDescriptor>& displays,
        const ScreenSetup& setup,
        std::optional<DisplayID> operatorDisplay);

} // namespace qm::MirroringScreens
