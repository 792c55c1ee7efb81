/*
 * Decides which output plays the sound of video on the audience screens. The first decide picks
 * the display and its remembered routing, then passes both to the second, which checks them
 * against the list of audio devices. For the Screen routing that one asks airPlayDevice for the
 * receiver; otherwise it keeps the default output or looks for a local one.
 */
#include "model/screens/SoundRoutingResolver.h"

namespace qm::SoundRoutingResolver {

namespace {

using Transport = AudioOutputDevice::Transport;

// Both sides of a name comparison must pass through here, so that case and whatever cleanedName
// evens out do not matter.
QString nameKey(const QString& name)
{
    return DisplayIdentity::cleanedName(name).toLower();
}

} // namespace

SoundRoutingDecision decide(
        const QList<DisplayDescriptor>& audienceDisplays,
        const ScreenSetup& setup,
        const QList<AudioOutputDevice>& devices)
{
    for (const DisplayDescriptor& display : audienceDisplays) {
        if (display.connection != DisplayConnection::AirPlay) {
            continue;
        }
        const auto remembered = setup.screen(display.identity);
        const SoundRouting routing = remembered ? remembered->soundRouting : SoundRouting::ThisMac;
        return decide(routing, display.identity.displayName(), devices);
    }
    return SoundRoutingDecision::systemDefault();
}

SoundRoutingDecision decide(
        SoundRouting routing,
        const QString& screenName,
        const QList<AudioOutputDevice>& devices)
{
    if (routing == SoundRouting::Screen) {
        if (const auto device = airPlayDevice(screenName, devices)) {
            return SoundRoutingDecision::device(device->uid, device->name);
        }
        return SoundRoutingDecision::unavailable(SoundRouting::Screen, screenName);
    }
    // Breaks off when the default is a receiver. A list with no default device also falls through
    // to the search below.
    for (const AudioOutputDevice& device : devices) {
        if (device.isDefault) {
            if (device.transport != Transport::AirPlay) {
                return SoundRoutingDecision::systemDefault();
            }
            break;
        }
    }
    // The default output went to the receiver: pick a local one, never a receiver.
    for (const Transport wanted : {Transport::Other, Transport::BuiltIn, Transport::Display}) {
        // The transport's rank counts before the list order: if BuiltIn is listed ahead of Other,
        // the Other device is still taken.
        for (const AudioOutputDevice& device : devices) {
            if (device.transport == wanted) {
                return SoundRoutingDecision::device(device.uid, device.name);
            }
        }
    }
    return SoundRoutingDecision::unavailable(SoundRouting::ThisMac, screenName);
}

std::optional<AudioOutputDevice> airPlayDevice(const QString& named, const QList<AudioOutputDevice>& devices)
{
    QList<AudioOutputDevice> receivers;
    for (const AudioOutputDevice& device : devices) {
        if (device.transport == Transport::AirPlay) {
            receivers.append(device);
        }
    }
    const QString wanted = nameKey(named);
    for (const AudioOutputDevice& device : receivers) {
        if (nameKey(device.name) == wanted) {
            return device;
        }
    }
    // An empty key is kept out on both sides, because every string starts with the empty one. The
    // keys "lobby" and "lobby tv" match in either direction.
    if (!wanted.isEmpty()) {
        for (const AudioOutputDevice& device : receivers) {
            const QString key = nameKey(device.name);
            if (!key.isEmpty() && (wanted.startsWith(key) || key.startsWith(wanted))) {
                return device;
            }
        }
    }
    // A sole receiver is taken even though its name does not match.
    if (receivers.size() == 1) {
        return receivers.first();
    }
    return std::nullopt;
}

} // namespace qm::SoundRoutingResolver
