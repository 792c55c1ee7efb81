/*
 * Finds the displays that mirror the operator's display and gives each a name. Displays are first
 * split into mirrors and plain ones; the plain ones are matched against the setup to learn which
 * wireless screens are missing. Each mirror then takes its name from its remembered screen, its
 * own name, a missing wireless screen or the fallback, in that order.
 */
#include "model/screens/MirroringScreens.h"

#include "model/screens/ScreenMatcher.h"
#include "model/screens/ScreenResolver.h"

using namespace Qt::StringLiterals;

namespace qm::MirroringScreens {

QString unnamed()
{
    return u"A display"_s;
}

QList<MirroringScreen> detect(
        const QList<DisplayDescriptor>& displays,
        const ScreenSetup& setup,
        std::optional<DisplayID> operatorDisplay)
{
    const std::optional<DisplayDescriptor> operatorScreen =
            detail::findOperatorDisplay(displays, operatorDisplay);
    QList<DisplayDescriptor> mirroring;
    QList<DisplayDescriptor> plain;
    for (const DisplayDescriptor& display : displays) {
        if (!display.mirrors) {
            plain.append(display);
        } else if (!operatorScreen || *display.mirrors == operatorScreen->id) {
            mirroring.append(display);
        }
    }
    if (mirroring.isEmpty()) {
        return {};
    }

    // A remembered screen whose display is now a mirror stays unpaired here.
    QList<RememberedScreen> absentAirPlay;
    // Only plain displays are offered to the matcher, so a mirror cannot make a remembered screen
    // count as present.
    for (const ScreenMatch& match : ScreenMatcher::match(setup, plain)) {
        if (!match.display && match.screen.connection == DisplayConnection::AirPlay) {
            absentAirPlay.append(match.screen);
        }
    }

    QList<DisplayIdentity> claimed;
    QList<MirroringScreen> result;
    for (const DisplayDescriptor& mirror : mirroring) {
        const bool mirrorIsAirPlay = mirror.connection == DisplayConnection::AirPlay;
        if (const auto remembered = setup.screen(mirror.identity)) {
            claimed.append(remembered->identity);
            result.append(MirroringScreen{
                    remembered->name(),
                    mirror,
                    remembered,
                    remembered->connection == DisplayConnection::AirPlay || mirrorIsAirPlay});
            continue;
        }
        const QString ownName = mirror.name();
        if (!ownName.isEmpty()) {
            result.append(MirroringScreen{ownName, mirror, std::nullopt, mirrorIsAirPlay});
            continue;
        }
        const RememberedScreen* candidate = nullptr;
        int candidates = 0;
        for (const RememberedScreen& screen : absentAirPlay) {
            if (!claimed.contains(screen.identity)) {
                candidate = &screen;
                ++candidates;
            }
        }
        // The candidate pointer is used only when the count is 1, so it is the sole match. With
        // Hall and Lobby missing, a nameless mirror stays unnamed; if an earlier mirror has
        // claimed Hall, one candidate is left and the mirror becomes Lobby. Claiming it stops the
        // next nameless mirror from taking it too.
        if (candidates == 1) {
            claimed.append(candidate->identity);
            result.append(MirroringScreen{candidate->name(), mirror, *candidate, true});
        } else {
            result.append(MirroringScreen{unnamed(), mirror, std::nullopt, mirrorIsAirPlay});
        }
    }
    return result;
}

} // namespace qm::MirroringScreens
