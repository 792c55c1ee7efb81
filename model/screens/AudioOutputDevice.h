#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QString>

#include <array>

namespace qm {

// One audio output the system offers, as the audio output device monitor reports it.
struct AudioOutputDevice
{
    enum class Transport {
        BuiltIn,
        // A wireless receiver.
        AirPlay,
        // A display's audio over HDMI or DisplayPort.
        Display,
        Other,
    };

    // The system's stable identifier of the device.
    QString uid;
    QString name;
    Transport transport = Transport::Other;
    // The system's current default output.
    bool isDefault = false;

    [[nodiscard]] const QString& id() const { return uid; }

    friend bool operator==(const AudioOutputDevice&, const AudioOutputDevice&) = default;
};

constexpr auto rawTexts(std::type_identity<AudioOutputDevice::Transport>)
{
    using Transport = AudioOutputDevice::Transport;
    return std::to_array<RawText<Transport>>({
            {Transport::BuiltIn, u"builtIn"},
            {Transport::AirPlay, u"airPlay"},
            {Transport::Display, u"display"},
            {Transport::Other, u"other"},
    });
}

[[nodiscard]] size_t qHash(const AudioOutputDevice& device, size_t seed = 0);

} // namespace qm
