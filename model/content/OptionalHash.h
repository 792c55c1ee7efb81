#pragma once

#include <QHashFunctions>

#include <optional>

namespace qm::detail {

// Qt 6.4 has no qHash for std::optional; presence is hashed first so an absent value
// and a present default value differ.
template<class T>
[[nodiscard]] size_t qHashOptional(const std::optional<T>& value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

} // namespace qm::detail
