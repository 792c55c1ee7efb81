/*
 * Finds the slide for a typed number, keeping both the number as typed and the position used.
 */
#include "model/stage/GoToSlideTarget.h"

#include <algorithm>

namespace qm {

std::optional<GoToSlideTarget> GoToSlideTarget::find(qint64 number, const Presentation& presentation)
{
    const QList<Slide> slides = presentation.slides();
    if (slides.isEmpty()) {
        return std::nullopt;
    }
    // With 12 slides, 15 becomes position 12 at index 11, and 0 becomes 1.
    const qint64 position = std::clamp<qint64>(number, 1, slides.size());
    return GoToSlideTarget{number, position, slides.at(position - 1)};
}

size_t qHash(const GoToSlideTarget& target, size_t seed)
{
    return qHashMulti(seed, target.typedNumber, target.number, target.slide);
}

} // namespace qm
