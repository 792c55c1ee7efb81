#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// What stays the same about a display when it is unplugged and plugged in again or
// given another run-time number. The numbers are 0 when the system reports none.
struct DisplayIdentity
{
    // The persistent display UUID in its canonical text form.
    std::optional<QString> uuid;
    quint32 vendor = 0;
    quint32 model = 0;
    quint32 serial = 0;
    // As the system reports it, connection suffix included; see displayName.
    QString name;

    [[nodiscard]] bool hasModel() const { return vendor != 0 && model != 0; }
    // The model number is not consulted.
    [[nodiscard]] bool hasSerial() const { return vendor != 0 && serial != 0; }
    [[nodiscard]] QString displayName() const { return cleanedName(name); }

    // The one rule for showing and comparing display names: trimmed (spaces and tabs,
    // not line breaks), one trailing "(AirPlay)" or "(Sidecar)" removed, trimmed again.
    [[nodiscard]] static QString cleanedName(const QString& name);

    friend bool operator==(const DisplayIdentity&, const DisplayIdentity&) = default;

    // Lenient: every key but "name" may be missing or null.
    [[nodiscard]] static Decoded<DisplayIdentity> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const DisplayIdentity& identity, size_t seed = 0);

} // namespace qm
