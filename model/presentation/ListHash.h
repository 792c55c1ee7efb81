#pragma once

#include <QHashFunctions>
#include <QList>

namespace qm::detail {

// A list is hashed as its count and then each element, so that moving an element
// across a list boundary changes the hash.
template<class T>
[[nodiscard]] size_t qHashList(const QList<T>& values, size_t seed)
{
    seed = qHashMulti(seed, values.size());
    for (const T& value : values) {
        seed = qHashMulti(seed, value);
    }
    return seed;
}

} // namespace qm::detail
