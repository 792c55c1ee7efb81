/*
 * Compares two display snapshots and turns their differences into an ordered list of effects,
 * keeping the caller's list of pending dropped screens up to date. While both snapshots are live,
 * four passes run: losses add to the pending list, arrivals claim from it, the setup test prunes
 * it, and refits compare geometry without touching it. If either snapshot is not live, the passes
 * are skipped and the list is emptied.
 */
#include "model/screens/DisplayChanges.h"

#include "model/screens/ScreenMatcher.h"

#include <QHash>
#include <QSet>

namespace qm::DisplayChanges {

namespace {

using Effect = DisplayChangeEffect;

// Whether remembered identity x and display identity y are the same screen, and how
// strongly. With model numbers on both sides, differing UUIDs always separate them.
std::optional<ScreenMatcher::Strength> identityMatch(const DisplayIdentity& x, const DisplayIdentity& y)
{
    // The veto needs a model number and a UUID on both sides; if one is missing, the matcher alone
    // decides.
    if (x.hasModel() && y.hasModel() && x.uuid && y.uuid && *x.uuid != *y.uuid) {
        return std::nullopt;
    }
    return ScreenMatcher::strength(x, y);
}

void removeAllWithId(QList<DroppedScreen>& dropped, DisplayID id)
{
    dropped.removeIf([id](const DroppedScreen& s) { return s.id == id; });
}

QSet<DisplayID> idsOf(const QList<DisplayDescriptor>& displays)
{
    QSet<DisplayID> ids;
    for (const DisplayDescriptor& display : displays) {
        ids.insert(display.id);
    }
    return ids;
}

// Records each output display that is gone from the new snapshot. Its role is looked up in the old
// snapshot, the one that still resolved it; a display without a role there leaves no trace.
void lostDisplays(
        DisplayChangeState& state,
        const DisplayChangeSnapshot& from,
        const DisplayChangeSnapshot& to,
        QList<Effect>& effects)
{
    const QSet<DisplayID> present = idsOf(to.displays);
    for (const DisplayDescriptor& display : from.displays) {
        if (present.contains(display.id)) {
            continue;
        }
        const auto role = from.role(display.id);
        if (!role) {
            continue;
        }
        const DroppedScreen screen = DroppedScreen::fromDisplay(display, *role);
        // Removing before appending keeps each id at most once and moves a screen that dropped
        // again to the newest place.
        removeAllWithId(state.dropped, display.id);
        state.dropped.append(screen);
        std::optional<QString> promoted;
        // With audience displays A and B, losing A makes B first in the new resolution, so B's
        // name is reported as promoted. Losing B reports none, and so does losing A when no
        // audience display is left.
        if (*role == DroppedScreen::Role::Main && !to.resolution.audienceDisplays.isEmpty()) {
            promoted = to.resolution.audienceDisplays.first().name();
        }
        effects.append(Effect{Effect::Dropped{screen, promoted}});
    }
}

// Handles displays whose id was not in the old snapshot. Since losses are recorded first, a screen
// that changed its id within one step is dropped and then claimed here, giving Dropped followed by
// Resolved.
void arrivals(
        DisplayChangeState& state,
        const DisplayChangeSnapshot& from,
        const DisplayChangeSnapshot& to,
        QList<Effect>& effects)
{
    const QSet<DisplayID> before = idsOf(from.displays);
    for (const DisplayDescriptor& display : to.displays) {
        if (before.contains(display.id)) {
            continue;
        }
        // The strongest candidate; among equals the one dropped earliest.
        std::optional<DroppedScreen> claimed;
        std::optional<ScreenMatcher::Strength> best;
        for (const DroppedScreen& screen : state.dropped) {
            const auto strength = identityMatch(screen.identity, display.identity);
            if (strength && (!best || *strength > *best)) {
                best = strength;
                claimed = screen;
            }
        }
        if (claimed) {
            // A claimed screen leaves the list at once, so a second arrival in the same step
            // cannot claim it again.
            removeAllWithId(state.dropped, claimed->id);
            effects.append(Effect{Effect::Resolved{*claimed}});
        }
        const bool isOperator =
                to.resolution.operatorDisplay && to.resolution.operatorDisplay->id == display.id;
        // This is decided whether or not a screen was claimed, so one arrival can give Resolved
        // and then Returned. A display without a role gives no effect if it mirrors another or is
        // the operator's.
        if (const auto role = to.role(display.id)) {
            effects.append(Effect{Effect::Returned{display, screenRole(*role)}});
        } else if (!display.mirrors && !isOperator) {
            effects.append(Effect{Effect::Offer{display}});
        }
    }
}

void setupTest(DisplayChangeState& state, const DisplayChangeSnapshot& to, QList<Effect>& effects)
{
    // Without a chosen setup nothing can stop describing a screen.
    if (to.resolution.usedDefaultRule) {
        return;
    }
    // The loop removes entries from the state's list, so it walks a copy.
    const QList<DroppedScreen> pending = state.dropped;
    for (const DroppedScreen& screen : pending) {
        bool described = false;
        for (const ScreenMatch& match : to.resolution.matches) {
            // Both roles are compared as ScreenRole, and a match of whatever strength is enough to
            // keep the screen pending.
            if (match.screen.role == screenRole(screen.role)
                && identityMatch(match.screen.identity, screen.identity)) {
                described = true;
                break;
            }
        }
        if (!described) {
            removeAllWithId(state.dropped, screen.id);
            effects.append(Effect{Effect::Resolved{screen}});
        }
    }
}

// Gives true exactly when the snapshot's role() would return a role for this id.
bool isOutput(const DisplayChangeSnapshot& snapshot, DisplayID id)
{
    for (const DisplayDescriptor& display : snapshot.resolution.audienceDisplays) {
        if (display.id == id) {
            return true;
        }
    }
    const auto stage = snapshot.resolution.stageDisplay.display();
    return stage && stage->id == id;
}

// Reports outputs present in both snapshots whose geometry differs. The role is tested in the new
// snapshot only, so a display that has just become an output counts too.
void refits(const DisplayChangeSnapshot& from, const DisplayChangeSnapshot& to, QList<Effect>& effects)
{
    QHash<DisplayID, qsizetype> before;
    for (qsizetype i = 0; i < from.displays.size(); ++i) {
        // When an id occurs twice the first descriptor counts.
        if (!before.contains(from.displays.at(i).id)) {
            before.insert(from.displays.at(i).id, i);
        }
    }
    for (const DisplayDescriptor& display : to.displays) {
        const auto found = before.constFind(display.id);
        if (found == before.cend() || !isOutput(to, display.id)) {
            continue;
        }
        const DisplayDescriptor& old = from.displays.at(*found);
        // The comparison is exact, and a change of name or main flag alone does not count. Going
        // from 1920 to 3840 pixels wide gives one Refit, however many other values changed with
        // it.
        const bool changed = old.frame.x != display.frame.x || old.frame.y != display.frame.y
                             || old.frame.width != display.frame.width
                             || old.frame.height != display.frame.height
                             || old.pixelWidth != display.pixelWidth || old.pixelHeight != display.pixelHeight
                             || old.scale != display.scale;
        if (changed) {
            effects.append(Effect{Effect::Refit{display}});
        }
    }
}

} // namespace

QList<DisplayChangeEffect> reduce(
        DisplayChangeState& state,
        const DisplayChangeSnapshot& from,
        const DisplayChangeSnapshot& to)
{
    QList<Effect> effects;
    // Tested first, so pending screens are resolved even when neither snapshot is live.
    if (!to.isLive) {
        for (const DroppedScreen& screen : state.dropped) {
            effects.append(Effect{Effect::Resolved{screen}});
        }
        state.dropped.clear();
        return effects;
    }
    if (!from.isLive) {
        state.dropped.clear();
        return effects;
    }
    // The passes share the state and append to one list, so their order is also the order of the
    // effects.
    lostDisplays(state, from, to, effects);
    arrivals(state, from, to, effects);
    setupTest(state, to, effects);
    refits(from, to, effects);
    return effects;
}

} // namespace qm::DisplayChanges
