#pragma once

#include "model/screens/DisplayConnection.h"
#include "model/screens/DisplayDescriptor.h"
#include "model/screens/DisplayID.h"
#include "model/screens/DisplayIdentity.h"
#include "model/screens/ScreenRole.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// An output display that disappeared while live, kept so it can be recognised when
// it comes back.
struct DroppedScreen
{
    enum class Role {
        // The first audience display.
        Main,
        // A further audience display.
        Mirror,
        StageDisplay,
    };

    // The display's number when it was lost.
    DisplayID id;
    DisplayIdentity identity;
    // The role it had just before it was lost.
    Role role = Role::Main;
    DisplayConnection connection = DisplayConnection::Unknown;

    [[nodiscard]] static DroppedScreen fromDisplay(const DisplayDescriptor& display, Role role);

    [[nodiscard]] QString name() const { return identity.displayName(); }

    friend bool operator==(const DroppedScreen&, const DroppedScreen&) = default;
};

[[nodiscard]] ScreenRole screenRole(DroppedScreen::Role role);

inline size_t qHash(DroppedScreen::Role role, size_t seed = 0)
{
    return ::qHash(int(role), seed);
}

[[nodiscard]] size_t qHash(const DroppedScreen& screen, size_t seed = 0);

} // namespace qm
