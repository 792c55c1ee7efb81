#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

// The network viewer server as the interface reports it: off, running with its
// viewers, or failed with the message shown to the operator.
struct NetworkViewersStatus
{
    struct Off
    {
        friend bool operator==(const Off&, const Off&) = default;
    };
    struct Running
    {
        qint64 viewerCount = 0;
        // Connections made since the server started.
        qint64 totalConnections = 0;
        // What viewers open.
        std::optional<QString> address;
        friend bool operator==(const Running&, const Running&) = default;
    };
    struct Failed
    {
        QString message;
        friend bool operator==(const Failed&, const Failed&) = default;
    };

    std::variant<Off, Running, Failed> value = Off{};

    [[nodiscard]] static NetworkViewersStatus off() { return {Off{}}; }
    [[nodiscard]] static NetworkViewersStatus running(const Running& running) { return {running}; }
    [[nodiscard]] static NetworkViewersStatus failed(const QString& message) { return {Failed{message}}; }

    [[nodiscard]] bool isRunning() const { return std::holds_alternative<Running>(value); }
    // 0 unless running.
    [[nodiscard]] qint64 viewerCount() const;

    friend bool operator==(const NetworkViewersStatus&, const NetworkViewersStatus&) = default;
};

[[nodiscard]] size_t qHash(const NetworkViewersStatus& status, size_t seed = 0);

} // namespace qm
