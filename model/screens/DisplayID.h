#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// The operating system's number for a connected display. It is valid only while the
// display stays connected: a display is recognised again by its DisplayIdentity.
struct DisplayID
{
    quint32 rawValue = 0;

    // "#" and the decimal number.
    [[nodiscard]] QString description() const;

    friend bool operator==(const DisplayID&, const DisplayID&) = default;
    friend bool operator<(const DisplayID& a, const DisplayID& b) { return a.rawValue < b.rawValue; }
    friend size_t qHash(const DisplayID& id, size_t seed = 0) { return ::qHash(id.rawValue, seed); }

    [[nodiscard]] static Decoded<DisplayID> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
