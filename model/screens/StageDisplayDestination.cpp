/*
 * Reads the display out of a stage display destination and hashes the destination.
 */
#include "model/screens/StageDisplayDestination.h"

namespace qm {

std::optional<DisplayDescriptor> StageDisplayDestination::display() const
{
    if (const auto* onDisplay = std::get_if<Display>(&value)) {
        return onDisplay->display;
    }
    return std::nullopt;
}

size_t qHash(const StageDisplayDestination& destination, size_t seed)
{
    // None and Windowed carry no data, so the index alone tells them apart.
    seed = ::qHash(destination.value.index(), seed);
    if (const auto* onDisplay = std::get_if<StageDisplayDestination::Display>(&destination.value)) {
        seed = qHash(onDisplay->display, seed);
    }
    return seed;
}

} // namespace qm
