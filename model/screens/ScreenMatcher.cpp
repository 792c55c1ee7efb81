/*
 * Pairs remembered screens with connected displays by the strength of the evidence. The strength
 * function grades one pair, returning only the strongest level that fits. Matching sorts the
 * displays by arrangement, then makes one pass per level and removes each paired display from the
 * pool.
 */
#include "model/screens/ScreenMatcher.h"

namespace qm::ScreenMatcher {

std::optional<Strength> strength(const DisplayIdentity& remembered, const DisplayIdentity& display)
{
    const DisplayIdentity& r = remembered;
    const DisplayIdentity& d = display;
    const bool bothHaveUuid = r.uuid && d.uuid;
    if (bothHaveUuid && *r.uuid == *d.uuid) {
        return Strength::Uuid;
    }
    // Zero means unreported, so two unknown numbers must not count as agreement.
    const bool modelsAgree = r.vendor != 0 && r.model != 0 && r.vendor == d.vendor && r.model == d.model;
    if (modelsAgree && r.serial != 0 && r.serial == d.serial) {
        return Strength::Serial;
    }
    // Equal UUIDs have returned above, so these differ. If either side has a serial, names are not
    // consulted; with no serials, the same model and name still give ModelAndName.
    if (bothHaveUuid && (r.hasSerial() || d.hasSerial())) {
        return std::nullopt;
    }
    if (r.hasSerial() && d.hasSerial() && r.serial != d.serial) {
        return std::nullopt;
    }
    if (r.displayName() != d.displayName()) {
        return std::nullopt;
    }
    return modelsAgree ? Strength::ModelAndName : Strength::Name;
}

bool arrangementOrder(const DisplayDescriptor& a, const DisplayDescriptor& b)
{
    if (a.frame.x != b.frame.x) {
        return a.frame.x < b.frame.x;
    }
    if (a.frame.y != b.frame.y) {
        return a.frame.y < b.frame.y;
    }
    return a.id.rawValue < b.id.rawValue;
}

QList<ScreenMatch> match(const ScreenSetup& setup, const QList<DisplayDescriptor>& displays)
{
    QList<ScreenMatch> matches;
    matches.reserve(setup.screens().size());
    for (const RememberedScreen& screen : setup.screens()) {
        matches.append(ScreenMatch{screen, std::nullopt, std::nullopt});
    }
    // A stable insertion: displays the order cannot tell apart keep the monitor's
    // order, and a frame holding NaN (no strict weak order) cannot upset a sort.
    QList<DisplayDescriptor> pool;
    pool.reserve(displays.size());
    for (const DisplayDescriptor& display : displays) {
        qsizetype at = pool.size();
        // Frames at x 1920, 0 and 1440 build up as [1920], [0, 1920], [0, 1440, 1920].
        while (at > 0 && arrangementOrder(display, pool.at(at - 1))) {
            --at;
        }
        pool.insert(at, display);
    }

    // Levels form the outer loop so that strong evidence wins over setup order: if the first
    // screen fits a display by Name and the second by Uuid, the second gets it.
    for (const Strength level : {Strength::Uuid, Strength::Serial, Strength::ModelAndName, Strength::Name}) {
        for (ScreenMatch& m : matches) {
            if (m.display) {
                continue;
            }
            for (qsizetype i = 0; i < pool.size(); ++i) {
                if (strength(m.screen.identity, pool.at(i).identity) == level) {
                    m.display = pool.takeAt(i);
                    m.strength = level;
                    break;
                }
            }
        }
    }
    return matches;
}

} // namespace qm::ScreenMatcher
