/*
 * Snapshots a display as a dropped screen, hashes it, and reduces its role to a screen role.
 */
#include "model/screens/DroppedScreen.h"

namespace qm {

DroppedScreen DroppedScreen::fromDisplay(const DisplayDescriptor& display, Role role)
{
    return DroppedScreen{display.id, display.identity, role, display.connection};
}

ScreenRole screenRole(DroppedScreen::Role role)
{
    // Main and Mirror both become Audience, so the result cannot tell them apart.
    return role == DroppedScreen::Role::StageDisplay ? ScreenRole::StageDisplay : ScreenRole::Audience;
}

size_t qHash(const DroppedScreen& s, size_t seed)
{
    return qHashMulti(seed, s.id, s.identity, s.role, s.connection);
}

} // namespace qm
