/*
 * Hashes an audio output over the same four fields its equality compares.
 */
#include "model/screens/AudioOutputDevice.h"

namespace qm {

size_t qHash(const AudioOutputDevice& d, size_t seed)
{
    return qHashMulti(seed, d.uid, d.name, int(d.transport), d.isDefault);
}

} // namespace qm
