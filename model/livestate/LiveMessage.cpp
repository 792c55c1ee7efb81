/*
 * Hashes a message over the same four fields that its defaulted equality compares.
 */
#include "model/livestate/LiveMessage.h"

#include "model/content/OptionalHash.h"

namespace qm {

size_t qHash(const LiveMessage& message, size_t seed)
{
    seed = qHashMulti(seed, message.text, message.style, message.isVisible);
    return detail::qHashOptional(message.autoHideAt, seed);
}

} // namespace qm
