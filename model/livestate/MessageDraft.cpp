/*
 * Hashes a message draft over the same two fields its equality compares.
 */
#include "model/livestate/MessageDraft.h"

namespace qm {

size_t qHash(const MessageDraft& draft, size_t seed)
{
    return qHashMulti(seed, draft.text, draft.style);
}

} // namespace qm
