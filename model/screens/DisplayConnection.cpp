/*
 * Maps a display's connection to operator text, to the summary's own enum and to and from JSON.
 * Both switches list every enumerator without a default, so a compiler can warn when a new one is
 * not handled; Unknown breaks out to the fallback after the switch.
 */
#include "model/screens/DisplayConnection.h"

namespace qm {

QString label(DisplayConnection connection)
{
    switch (connection) {
    case DisplayConnection::BuiltIn:
        return QStringLiteral("Built-in");
    case DisplayConnection::Wired:
        return QStringLiteral("HDMI/USB-C");
    case DisplayConnection::AirPlay:
        return QStringLiteral("AirPlay");
    case DisplayConnection::Sidecar:
        return QStringLiteral("Sidecar");
    case DisplayConnection::Unknown:
        break;
    }
    return QStringLiteral("Display");
}

ScreensSummary::Connection summaryConnection(DisplayConnection connection)
{
    using Summary = ScreensSummary::Connection;
    switch (connection) {
    case DisplayConnection::BuiltIn:
        return Summary::BuiltIn;
    case DisplayConnection::Wired:
        return Summary::Wired;
    case DisplayConnection::AirPlay:
        return Summary::AirPlay;
    case DisplayConnection::Sidecar:
        return Summary::Sidecar;
    case DisplayConnection::Unknown:
        break;
    }
    return Summary::Unknown;
}

Decoded<DisplayConnection> JsonCoding<DisplayConnection>::decode(const JsonReader& in)
{
    auto text = in.readString();
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    // Text that names no connection becomes Unknown instead of an error, so "other" reads as
    // Unknown. It is then written back as "unknown", and the original text is lost.
    return enumFromRawText<DisplayConnection>(*text).value_or(DisplayConnection::Unknown);
}

QJsonValue JsonCoding<DisplayConnection>::encode(DisplayConnection value, JsonWriter&)
{
    return rawText(value);
}

} // namespace qm
