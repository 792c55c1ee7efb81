#pragma once

#include "model/screens/SoundRouting.h"

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

// Where video sound plays: the system's default output, one named device, or
// nowhere that can be found (the caller then plays through the default output).
struct SoundRoutingDecision
{
    struct SystemDefault
    {
        friend bool operator==(const SystemDefault&, const SystemDefault&) = default;
    };
    struct Device
    {
        QString uid;
        QString name;
        friend bool operator==(const Device&, const Device&) = default;
    };
    struct Unavailable
    {
        SoundRouting routing = SoundRouting::ThisMac;
        QString screenName;
        friend bool operator==(const Unavailable&, const Unavailable&) = default;
    };

    std::variant<SystemDefault, Device, Unavailable> value = SystemDefault{};

    [[nodiscard]] static SoundRoutingDecision systemDefault() { return {SystemDefault{}}; }
    [[nodiscard]] static SoundRoutingDecision device(const QString& uid, const QString& name)
    {
        return {Device{uid, name}};
    }
    [[nodiscard]] static SoundRoutingDecision unavailable(SoundRouting routing, const QString& screenName)
    {
        return {Unavailable{routing, screenName}};
    }

    // The uid of a device decision.
    [[nodiscard]] std::optional<QString> deviceUID() const;

    friend bool operator==(const SoundRoutingDecision&, const SoundRoutingDecision&) = default;
};

[[nodiscard]] size_t qHash(const SoundRoutingDecision& decision, size_t seed = 0);

} // namespace qm
