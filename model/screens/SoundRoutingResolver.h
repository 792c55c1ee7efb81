#pragma once

#include "model/screens/AudioOutputDevice.h"
#include "model/screens/DisplayDescriptor.h"
#include "model/screens/ScreenSetup.h"
#include "model/screens/SoundRouting.h"
#include "model/screens/SoundRoutingDecision.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm::SoundRoutingResolver {

// Only the first wireless audience display decides; without one the sound stays on
// the system's default output. A display the setup does not remember routes as ThisMac.
[[nodiscard]] SoundRoutingDecision decide(
        const QList<DisplayDescriptor>& audienceDisplays,
        const ScreenSetup& setup,
        const QList<AudioOutputDevice>& devices);

[[nodiscard]] SoundRoutingDecision decide(
        SoundRouting routing,
        const QString& screenName,
        const QList<AudioOutputDevice>& devices);

// The wireless receiver for a screen name: by cleaned, lower-cased name, then by one
// name beginning with the other, then the only receiver there is.
[[nodiscard]] std::optional<AudioOutputDevice> airPlayDevice(
        const QString& named,
        const QList<AudioOutputDevice>& devices);

} // namespace qm::SoundRoutingResolver
