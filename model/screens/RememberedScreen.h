#pragma once

#include "model/coding/JsonCoding.h"
#include "model/screens/DisplayConnection.h"
#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DisplayIdentity.h"
#include "model/screens/ScreenRole.h"
#include "model/screens/SoundRouting.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// A display the operator gave a role, as it was last seen.
struct RememberedScreen
{
    DisplayIdentity identity;
    ScreenRole role = ScreenRole::Audience;
    DisplayConnection connection = DisplayConnection::Unknown;
    SoundRouting soundRouting = SoundRouting::ThisMac;

    // Copies the display's identity and connection.
    [[nodiscard]] static RememberedScreen fromDisplay(
            const DisplayDescriptor& display,
            ScreenRole role,
            SoundRouting soundRouting);

    [[nodiscard]] const DisplayIdentity& id() const { return identity; }
    [[nodiscard]] QString name() const { return identity.displayName(); }

    friend bool operator==(const RememberedScreen&, const RememberedScreen&) = default;

    // Lenient: only "identity" is required; the others read their defaults when missing.
    [[nodiscard]] static Decoded<RememberedScreen> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const RememberedScreen& screen, size_t seed = 0);

} // namespace qm
