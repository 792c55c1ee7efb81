#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// The identifier of one of the interface's commands, a kebab-case text such as
// "go-live". Any text is kept as it is, so bindings saved for a command this build
// does not have survive a save.
struct ActionID
{
    QString rawValue;

    ActionID() = default;
    explicit ActionID(QString raw)
        : rawValue(std::move(raw))
    {}

    friend bool operator==(const ActionID&, const ActionID&) = default;
    friend bool operator<(const ActionID& a, const ActionID& b) { return a.rawValue < b.rawValue; }
    friend size_t qHash(const ActionID& id, size_t seed = 0) { return qHash(id.rawValue, seed); }

    [[nodiscard]] static Decoded<ActionID> fromJson(const JsonReader& in)
    {
        auto text = in.readString();
        if (!text) {
            return std::unexpected(std::move(text.error()));
        }
        return ActionID(std::move(*text));
    }
    [[nodiscard]] QJsonValue toJson(JsonWriter&) const { return rawValue; }
};

} // namespace qm
