/*
 * Builds identities, displays and remembered screens with plain default values and converts them
 * from and to JSON text, so that a test spells out only what it depends on. The builders stack: a
 * name becomes an identity, an identity becomes a wired display, and that display can be turned
 * into a built-in main one.
 */
#pragma once

#include "model/coding/JsonCoding.h"
#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DisplayIdentity.h"
#include "model/screens/RememberedScreen.h"

#include <QString>

#include <optional>

namespace qm::screentest {

// The defaults leave an identity with nothing but its name, which is what the tests use for weak
// or ambiguous matches.
inline DisplayIdentity identity(
        const QString& name,
        quint32 vendor = 0,
        quint32 model = 0,
        quint32 serial = 0,
        std::optional<QString> uuid = std::nullopt)
{
    return DisplayIdentity{std::move(uuid), vendor, model, serial, name};
}

// A wired 1920 × 1080 display placed left to right by its number.
inline DisplayDescriptor display(quint32 id, const DisplayIdentity& identity)
{
    DisplayDescriptor d;
    d.id = DisplayID{id};
    d.identity = identity;
    d.connection = DisplayConnection::Wired;
    // Number 1 starts at x = 1920 and number 2 at 3840, so displays with different numbers never
    // overlap.
    d.frame = DisplayRect{double(id) * 1920, 0, 1920, 1080};
    d.pixelWidth = 1920;
    d.pixelHeight = 1080;
    d.scale = 1;
    return d;
}

inline DisplayDescriptor display(quint32 id, const QString& name)
{
    return display(id, identity(name));
}

inline DisplayDescriptor mainPanel(quint32 id, const QString& name = QStringLiteral("Built-in Display"))
{
    DisplayDescriptor d = display(id, name);
    // Only the connection and the two flags change; position and size still follow from the
    // number.
    d.connection = DisplayConnection::BuiltIn;
    d.isBuiltIn = true;
    d.isMain = true;
    return d;
}

inline RememberedScreen remembered(
        const DisplayIdentity& identity,
        ScreenRole role = ScreenRole::Audience,
        DisplayConnection connection = DisplayConnection::Wired,
        SoundRouting routing = SoundRouting::ThisMac)
{
    return RememberedScreen{identity, role, connection, routing};
}

template<class T>
Decoded<T> decodeText(const char* json)
{
    return decodeJson<T>(QByteArray(json));
}

template<class T>
QByteArray compactJson(const T& value)
{
    return encodeJson(value, JsonFormat::Compact).value();
}

} // namespace qm::screentest
