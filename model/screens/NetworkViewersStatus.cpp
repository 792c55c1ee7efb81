/*
 * Reads the viewer count from the server status and hashes whichever state it holds.
 */
#include "model/screens/NetworkViewersStatus.h"

namespace qm {

qint64 NetworkViewersStatus::viewerCount() const
{
    if (const auto* running = std::get_if<Running>(&value)) {
        return running->viewerCount;
    }
    return 0;
}

size_t qHash(const NetworkViewersStatus& status, size_t seed)
{
    // The state's index goes in first, so states without further data, such as Off, still
    // contribute to the hash; Running and Failed add their fields after it.
    seed = ::qHash(status.value.index(), seed);
    if (const auto* running = std::get_if<NetworkViewersStatus::Running>(&status.value)) {
        seed = qHashMulti(seed, running->viewerCount, running->totalConnections);
        return running->address ? qHashMulti(seed, true, *running->address) : ::qHash(false, seed);
    }
    if (const auto* failed = std::get_if<NetworkViewersStatus::Failed>(&status.value)) {
        return qHash(failed->message, seed);
    }
    return seed;
}

} // namespace qm
