#include "model/timers/AnnouncementLoop.h"

#include "model/presentation/ListHash.h"
#include "model/timers/TimeMath.h"

#include <cmath>

namespace qm {

qint64 AnnouncementLoop::index(double elapsedSeconds) const
{
    if (slides.size() < 2 || !(interval > 0)) {
        return 0;
    }
    const double elapsed = std::isnan(elapsedSeconds) || elapsedSeconds < 0 ? 0 : elapsedSeconds;
    // An interval far below a second can make the quotient huge; it saturates.
    return TimeMath::truncated(elapsed / interval) % slides.size();
}

size_t qHash(const AnnouncementLoop& loop, size_t seed)
{
    return qHashMulti(detail::qHashList(loop.slides, seed), loop.interval);
}

} // namespace qm
