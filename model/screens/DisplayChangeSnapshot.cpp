/*
 * Finds the output role a display has in a snapshot and hashes the snapshot. The hash runs over
 * the displays in list order, as equality does, so a reordered list is a different snapshot.
 */
#include "model/screens/DisplayChangeSnapshot.h"

namespace qm {

std::optional<DroppedScreen::Role> DisplayChangeSnapshot::role(DisplayID id) const
{
    // The audience list is searched before the stage display, so a display found in both gets its
    // audience role.
    const QList<DisplayDescriptor>& audience = resolution.audienceDisplays;
    for (qsizetype i = 0; i < audience.size(); ++i) {
        if (audience.at(i).id == id) {
            return i == 0 ? DroppedScreen::Role::Main : DroppedScreen::Role::Mirror;
        }
    }
    if (const auto stage = resolution.stageDisplay.display(); stage && stage->id == id) {
        return DroppedScreen::Role::StageDisplay;
    }
    return std::nullopt;
}

size_t qHash(const DisplayChangeSnapshot& s, size_t seed)
{
    seed = qHashMulti(seed, s.isLive, s.displays.size());
    for (const DisplayDescriptor& display : s.displays) {
        seed = qHash(display, seed);
    }
    return qHash(s.resolution, seed);
}

} // namespace qm
