/*
 * Filters the summary's entries for the interface and hashes them. The queries walk the one
 * entries list in order and return copies, so their results keep the list's order and do not
 * follow later changes to it.
 */
#include "model/screens/ScreensSummary.h"

namespace qm {

QList<ScreensSummary::Entry> ScreensSummary::audienceScreens() const
{
    QList<Entry> result;
    for (const Entry& entry : entries) {
        if (entry.role == Role::Audience) {
            result.append(entry);
        }
    }
    return result;
}

std::optional<ScreensSummary::Entry> ScreensSummary::stageDisplay() const
{
    // If several entries have this role, the first in the list is returned.
    for (const Entry& entry : entries) {
        if (entry.role == Role::StageDisplay) {
            return entry;
        }
    }
    return std::nullopt;
}

QList<ScreensSummary::Entry> ScreensSummary::notConnected() const
{
    QList<Entry> result;
    for (const Entry& entry : entries) {
        if (!entry.isConnected) {
            result.append(entry);
        }
    }
    return result;
}

bool ScreensSummary::hasConnectedAudienceScreen() const
{
    for (const Entry& entry : entries) {
        if (entry.role == Role::Audience && entry.isConnected && !entry.isOperatorScreen) {
            return true;
        }
    }
    return false;
}

size_t qHash(const ScreensSummary::Entry& e, size_t seed)
{
    seed = qHashMulti(seed, e.name, rawText(e.role), rawText(e.connection), e.isConnected);
    // A presence flag goes in ahead of the name, so a missing display name and an empty one are
    // hashed differently.
    seed = e.displayName ? qHashMulti(seed, true, *e.displayName) : ::qHash(false, seed);
    return ::qHash(e.isOperatorScreen, seed);
}

size_t qHash(const ScreensSummary& summary, size_t seed)
{
    // Entries are chained in list order, matching the equality of the lists.
    seed = ::qHash(summary.entries.size(), seed);
    for (const ScreensSummary::Entry& entry : summary.entries) {
        seed = qHash(entry, seed);
    }
    return seed;
}

} // namespace qm
