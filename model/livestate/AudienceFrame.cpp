/*
 * Chains every compared field of the frame into one hash, each step seeding the next, with
 * optionals going through `qHashOptional`.
 */
#include "model/livestate/AudienceFrame.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const AudienceFrame& frame, size_t seed)
{
    seed = qHashMulti(seed, frame.phase, frame.content);
    seed = detail::qHashOptional(frame.hold, seed);
    seed = detail::qHashOptional(frame.message, seed);
    return qHashMulti(seed, frame.transition, frame.videoIntents);
}

} // namespace qm
