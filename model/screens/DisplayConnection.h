#pragma once

#include "model/coding/JsonCoding.h"
#include "model/screens/ScreensSummary.h"

#include <QString>

#include <array>

namespace qm {

// How a display is attached.
enum class DisplayConnection {
    BuiltIn,
    Wired,
    AirPlay,
    Sidecar,
    Unknown,
};

constexpr auto rawTexts(std::type_identity<DisplayConnection>)
{
    return std::to_array<RawText<DisplayConnection>>({
            {DisplayConnection::BuiltIn, u"builtIn"},
            {DisplayConnection::Wired, u"wired"},
            {DisplayConnection::AirPlay, u"airPlay"},
            {DisplayConnection::Sidecar, u"sidecar"},
            {DisplayConnection::Unknown, u"unknown"},
    });
}

// In declaration order.
constexpr std::array<DisplayConnection, 5> allDisplayConnections()
{
    return {DisplayConnection::BuiltIn,
            DisplayConnection::Wired,
            DisplayConnection::AirPlay,
            DisplayConnection::Sidecar,
            DisplayConnection::Unknown};
}

// The word shown to the operator ("Built-in", "HDMI/USB-C", ...).
[[nodiscard]] QString label(DisplayConnection connection);
[[nodiscard]] ScreensSummary::Connection summaryConnection(DisplayConnection connection);

inline size_t qHash(DisplayConnection connection, size_t seed = 0)
{
    return ::qHash(int(connection), seed);
}

// Lenient: remembered screens written by another build may name a connection this
// one does not know, and the screen must still be read. Only a value that is not
// text fails.
template<>
struct JsonCoding<DisplayConnection>
{
    static Decoded<DisplayConnection> decode(const JsonReader& in);
    static QJsonValue encode(DisplayConnection value, JsonWriter& out);
};

} // namespace qm
