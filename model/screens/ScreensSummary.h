#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qm {

// The outputs of the current screen arrangement as the interface lists them; the
// screen resolver fills it.
struct ScreensSummary
{
    enum class Role {
        Audience,
        StageDisplay,
    };

    enum class Connection {
        Wired,
        AirPlay,
        Sidecar,
        BuiltIn,
        // An output shown as a window on the operator's screen; no display has it.
        Windowed,
        Unknown,
    };

    struct Entry
    {
        // A display's cleaned name, or a fixed name for a windowed output or the stage display.
        QString name;
        Role role = Role::Audience;
        Connection connection = Connection::Unknown;
        bool isConnected = false;
        // The physical display behind the output.
        std::optional<QString> displayName;
        bool isOperatorScreen = false;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    QList<Entry> entries;

    [[nodiscard]] QList<Entry> audienceScreens() const;
    [[nodiscard]] std::optional<Entry> stageDisplay() const;
    [[nodiscard]] QList<Entry> notConnected() const;
    // An audience output the audience can see: connected and not on the operator's screen.
    [[nodiscard]] bool hasConnectedAudienceScreen() const;

    friend bool operator==(const ScreensSummary&, const ScreensSummary&) = default;
};

[[nodiscard]] size_t qHash(const ScreensSummary::Entry& entry, size_t seed = 0);
[[nodiscard]] size_t qHash(const ScreensSummary& summary, size_t seed = 0);

constexpr auto rawTexts(std::type_identity<ScreensSummary::Role>)
{
    using Role = ScreensSummary::Role;
    return std::to_array<RawText<Role>>(
            {{Role::Audience, u"audience"}, {Role::StageDisplay, u"stageDisplay"}});
}

constexpr auto rawTexts(std::type_identity<ScreensSummary::Connection>)
{
    using Connection = ScreensSummary::Connection;
    return std::to_array<RawText<Connection>>({
            {Connection::Wired, u"wired"},
            {Connection::AirPlay, u"airPlay"},
            {Connection::Sidecar, u"sidecar"},
            {Connection::BuiltIn, u"builtIn"},
            {Connection::Windowed, u"windowed"},
            {Connection::Unknown, u"unknown"},
    });
}

} // namespace qm
