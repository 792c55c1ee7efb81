/*
 * Checks how the output device for sound is decided from the displays, the remembered screens and
 * the available audio devices. One form of decide() picks the display that matters and its
 * remembered routing; the other takes the routing and a screen name directly, which lets the
 * tables test the choice of device alone. The outcome is the system default, a particular device,
 * or unavailable together with the routing and screen name that could not be served.
 */
#include "model/screens/SoundRoutingResolver.h"

#include "model/tests/screens/ScreenTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using screentest::display;
using screentest::identity;
using screentest::remembered;
using Transport = AudioOutputDevice::Transport;

// The identifier is derived from the name, for example "uid-Lobby", so an expected decision can be
// written without looking up the device.
AudioOutputDevice device(const QString& name, Transport transport, bool isDefault = false)
{
    return AudioOutputDevice{u"uid-"_s + name, name, transport, isDefault};
}

DisplayDescriptor airPlayDisplay(quint32 id, const QString& name)
{
    DisplayDescriptor d = display(id, name);
    d.connection = DisplayConnection::AirPlay;
    return d;
}

TEST(SoundRoutingResolver, TheFirstWirelessAudienceDisplayDecides)
{
    const DisplayDescriptor wired = display(1, u"Projector"_s);
    const DisplayDescriptor lobby = airPlayDisplay(2, u"Lobby (AirPlay)"_s);
    const DisplayDescriptor hall = airPlayDisplay(3, u"Hall"_s);
    // The wired projector is remembered with routing to the screen as well, to show that this has
    // no effect on a wired display.
    const ScreenSetup setup(
            {remembered(wired.identity, ScreenRole::Audience, wired.connection, SoundRouting::Screen),
             remembered(lobby.identity, ScreenRole::Audience, lobby.connection, SoundRouting::Screen)},
            false,
            false,
            false,
            false);
    const QList<AudioOutputDevice> devices = {
            device(u"Speakers"_s, Transport::BuiltIn, true),
            device(u"Lobby"_s, Transport::AirPlay),
            device(u"Hall"_s, Transport::AirPlay)};

    // Without a wireless display there is no receiver to follow or avoid, so the system keeps its
    // default.
    EXPECT_EQ(SoundRoutingResolver::decide({wired}, setup, devices), SoundRoutingDecision::systemDefault());
    // Lobby comes before Hall and is remembered as following its screen. Its name loses the "
    // (AirPlay)" suffix before it is compared, which leads to the device "Lobby".
    EXPECT_EQ(
            SoundRoutingResolver::decide({wired, lobby, hall}, setup, devices),
            SoundRoutingDecision::device(u"uid-Lobby"_s, u"Lobby"_s));
    // Hall is not remembered, so it routes as this computer: the default output is local.
    EXPECT_EQ(
            SoundRoutingResolver::decide({hall, lobby}, setup, devices),
            SoundRoutingDecision::systemDefault());
}

// A receiver is sought by equal names first, then by one name beginning with the other, and
// finally by being the only AirPlay device. If none of these settles it, the decision is
// unavailable.
TEST(SoundRoutingResolver, FollowingTheScreenFindsItsReceiver)
{
    const struct
    {
        const char* name;
        QString screenName;
        // The cases that match by name list two AirPlay devices, so the rule for a single receiver
        // cannot produce the expected result by accident. Where a single one is expected, Speakers
        // does not count as a receiver.
        QList<AudioOutputDevice> devices;
        // An unavailable decision carries the screen name as it was passed in. A device with
        // Display transport does not qualify even when its name equals the screen's.
        SoundRoutingDecision decision;
    } cases[] = {
            {"cleaned names compared ignoring case",
             u"Living Room TV (AirPlay)"_s,
             {device(u"Kitchen"_s, Transport::AirPlay), device(u"living room tv"_s, Transport::AirPlay)},
             SoundRoutingDecision::device(u"uid-living room tv"_s, u"living room tv"_s)},
            {"one name begins with the other",
             u"Sanctuary"_s,
             {device(u"Lobby"_s, Transport::AirPlay), device(u"Sanctuary Apple TV"_s, Transport::AirPlay)},
             SoundRoutingDecision::device(u"uid-Sanctuary Apple TV"_s, u"Sanctuary Apple TV"_s)},
            {"the device name is the shorter one",
             u"Sanctuary TV"_s,
             {device(u"Lobby"_s, Transport::AirPlay), device(u"Sanctuary"_s, Transport::AirPlay)},
             SoundRoutingDecision::device(u"uid-Sanctuary"_s, u"Sanctuary"_s)},
            {"the only receiver",
             u"Balcony"_s,
             {device(u"Speakers"_s, Transport::BuiltIn), device(u"Lobby"_s, Transport::AirPlay)},
             SoundRoutingDecision::device(u"uid-Lobby"_s, u"Lobby"_s)},
            {"two receivers, neither named",
             u"Balcony"_s,
             {device(u"Lobby"_s, Transport::AirPlay), device(u"Hall"_s, Transport::AirPlay)},
             SoundRoutingDecision::unavailable(SoundRouting::Screen, u"Balcony"_s)},
            {"an empty name never matches by prefix",
             u""_s,
             {device(u"Lobby"_s, Transport::AirPlay), device(u"Hall"_s, Transport::AirPlay)},
             SoundRoutingDecision::unavailable(SoundRouting::Screen, u""_s)},
            {"a local device is never the screen's receiver",
             u"Lobby"_s,
             {device(u"Lobby"_s, Transport::Display)},
             SoundRoutingDecision::unavailable(SoundRouting::Screen, u"Lobby"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SoundRoutingResolver::decide(SoundRouting::Screen, c.screenName, c.devices), c.decision);
    }
}

// Keeping sound on this computer means leaving the default alone if it is local, and otherwise
// naming a local device explicitly.
TEST(SoundRoutingResolver, StayingOnThisComputerAvoidsTheReceiver)
{
    // The same receiver exists twice, here as the default output and below as idleReceiver without
    // that mark, since only a default receiver forces a switch.
    const AudioOutputDevice receiver = device(u"Lobby"_s, Transport::AirPlay, true);
    const AudioOutputDevice builtIn = device(u"Speakers"_s, Transport::BuiltIn);
    const AudioOutputDevice displayAudio = device(u"Monitor"_s, Transport::Display);
    const AudioOutputDevice usb = device(u"USB interface"_s, Transport::Other);
    const AudioOutputDevice localDefault = device(u"Speakers"_s, Transport::BuiltIn, true);
    const AudioOutputDevice idleReceiver = device(u"Lobby"_s, Transport::AirPlay);
    const struct
    {
        const char* name;
        // The preference is Other, then BuiltIn, then Display, whatever the order of the list.
        // With receiver, builtIn, displayAudio and usb, the last one is chosen. A list without a
        // default also gets an explicit device, since no local default can be assumed.
        QList<AudioOutputDevice> devices;
        SoundRoutingDecision decision;
    } cases[] = {
            {"the default is already local",
             {idleReceiver, localDefault},
             SoundRoutingDecision::systemDefault()},
            {"the default is the receiver: other first",
             {receiver, builtIn, displayAudio, usb},
             SoundRoutingDecision::device(usb.uid, usb.name)},
            {"then built-in",
             {receiver, displayAudio, builtIn},
             SoundRoutingDecision::device(builtIn.uid, builtIn.name)},
            {"then display audio",
             {receiver, displayAudio},
             SoundRoutingDecision::device(displayAudio.uid, displayAudio.name)},
            {"no default device", {builtIn}, SoundRoutingDecision::device(builtIn.uid, builtIn.name)},
            {"only the receiver",
             {receiver},
             SoundRoutingDecision::unavailable(SoundRouting::ThisMac, u"Lobby"_s)},
            {"no devices at all", {}, SoundRoutingDecision::unavailable(SoundRouting::ThisMac, u"Lobby"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decision = SoundRoutingResolver::decide(SoundRouting::ThisMac, u"Lobby"_s, c.devices);
        EXPECT_EQ(decision, c.decision);
        // A UID must be present exactly when the decision names a device; the system default and
        // unavailable both leave it empty.
        EXPECT_EQ(
                decision.deviceUID().has_value(),
                std::holds_alternative<SoundRoutingDecision::Device>(decision.value));
    }
    EXPECT_EQ(SoundRoutingDecision::device(u"u"_s, u"n"_s).deviceUID(), u"u"_s);
    EXPECT_EQ(SoundRoutingDecision::systemDefault().deviceUID(), std::nullopt);
    EXPECT_EQ(SoundRoutingDecision::unavailable(SoundRouting::Screen, u"x"_s).deviceUID(), std::nullopt);
}

// Reading a transport has no fallback, and upper and lower case count: "AirPlay" is not "airPlay".
TEST(SoundRoutingResolver, TransportTextsAreExact)
{
    EXPECT_EQ(enumFromRawText<Transport>(u"airPlay"), Transport::AirPlay);
    EXPECT_EQ(enumFromRawText<Transport>(u"AirPlay"), std::nullopt);
    EXPECT_EQ(rawText(Transport::BuiltIn), u"builtIn");
    EXPECT_EQ(rawText(Transport::Display), u"display");
    EXPECT_EQ(rawText(Transport::Other), u"other");
}

} // namespace
} // namespace qm
