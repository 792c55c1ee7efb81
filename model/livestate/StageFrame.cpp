/*
 * Hashes a stage frame by folding its fields into one seed, each result seeding the next.
 */
#include "model/livestate/StageFrame.h"

#include "model/content/OptionalHash.h"

namespace qm {

// Covers the same fields as the defaulted equality, in declaration order. A field added to the
// struct must be added here by hand; otherwise frames differing only in that field would share a
// hash.
size_t qHash(const StageFrame& frame, size_t seed)
{
    seed = qHash(frame.phase, seed);
    seed = detail::qHashOptional(frame.current, seed);
    seed = detail::qHashOptional(frame.upNext, seed);
    seed = detail::qHashOptional(frame.slideCounter, seed);
    seed = detail::qHashOptional(frame.audienceHold, seed);
    seed = qHashMulti(seed, frame.audienceDiffersFromOperator);
    seed = detail::qHashOptional(frame.message, seed);
    seed = detail::qHashOptional(frame.cue, seed);
    seed = qHash(frame.speakerTimer, seed);
    seed = detail::qHashOptional(frame.songMap, seed);
    seed = detail::qHashOptional(frame.currentGroupName, seed);
    return detail::qHashOptional(frame.upNextGroupName, seed);
}

} // namespace qm
