#pragma once

#include <QHashFunctions>

namespace qm {

// Why the operator cannot use a hold right now.
enum class HoldUnavailableReason {
    NotLive,
    NoLogo,
    // Reported by the application while the operator edits the on-screen slide
    // privately; the live state never gives it.
    EditingPrivately,
};

inline size_t qHash(HoldUnavailableReason reason, size_t seed = 0)
{
    return ::qHash(int(reason), seed);
}

} // namespace qm
