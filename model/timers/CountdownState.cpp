/*
 * Counts down to a fixed end moment and picks the slide to show meanwhile. The constructor sets
 * the first shown seconds and zero state, and tick then works them out again from the moment it is
 * given, together with the loop index that announcement reads. tick only moves the state out of
 * Counting; what follows, such as Blocked, is set through setZero. Changing the end alone leaves
 * the shown seconds as they are until a tick made while still counting.
 */
#include "model/timers/CountdownState.h"

#include "model/content/OptionalHash.h"
#include "model/timers/SpeakerTimer.h"
#include "model/timers/TimeMath.h"

#include <algorithm>

namespace qm {

namespace {

CountdownState::Zero reachedZero(CountdownState::AtZero atZero)
{
    return atZero == CountdownState::AtZero::HoldAtZero ? CountdownState::Zero::holding()
                                                        : CountdownState::Zero::checking();
}

} // namespace

// The shown seconds are computed from the members, since the parameters have been moved from by
// then, and m_zero in turn reads m_shownSeconds. This relies on the order in which the members are
// declared.
CountdownState::CountdownState(
        QDateTime startedAt,
        QDateTime endsAt,
        AtZero atZero,
        std::optional<ResolvedSlide> backdrop,
        std::optional<RGBAColor> textColor,
        AnnouncementLoop loop)
    : m_startedAt(std::move(startedAt))
    , m_endsAt(std::move(endsAt))
    , m_atZero(atZero)
    , m_backdrop(std::move(backdrop))
    , m_textColor(textColor)
    , m_loop(std::move(loop))
    , m_shownSeconds(
              std::max<qint64>(0, TimeMath::roundedUp(TimeMath::secondsBetween(m_startedAt, m_endsAt))))
    , m_zero(m_shownSeconds > 0 ? Zero::counting() : reachedZero(atZero))
{}

bool CountdownState::tick(const QDateTime& now)
{
    // Comes before the return below, or the announcements would stop turning once zero is reached.
    m_loopIndex = m_loop.index(TimeMath::secondsBetween(m_startedAt, now));
    if (!m_zero.is<Zero::Counting>()) {
        return false;
    }
    // Recomputed from the end moment, never counted down: ticks come at any rate.
    const qint64 left = TimeMath::roundedUp(TimeMath::secondsBetween(now, m_endsAt));
    // As the time left is rounded up, a last fraction of a second still shows 1, and zero comes
    // only when nothing is left.
    if (left > 0) {
        m_shownSeconds = left;
        return false;
    }
    m_shownSeconds = 0;
    m_zero = reachedZero(m_atZero);
    return true;
}

double CountdownState::remaining(const QDateTime& now) const
{
    const double left = TimeMath::secondsBetween(now, m_endsAt);
    return left > 0 ? left : 0;
}

std::optional<QString> CountdownState::blockedReason() const
{
    if (const auto* blocked = std::get_if<Zero::Blocked>(&m_zero.value)) {
        return blocked->reason;
    }
    return std::nullopt;
}

std::optional<ResolvedSlide> CountdownState::announcement() const
{
    // Also covers an empty loop, where index 0 is already past the end.
    if (m_loopIndex < 0 || m_loopIndex >= m_loop.slides.size()) {
        return std::nullopt;
    }
    return m_loop.slides.at(m_loopIndex);
}

std::optional<ResolvedSlide> CountdownState::visibleSlide() const
{
    if (auto shown = announcement()) {
        return shown;
    }
    return m_backdrop;
}

bool CountdownState::needsTicks() const
{
    // At zero a single slide has nothing to take turns with, so ticks would change nothing.
    return m_zero.is<Zero::Counting>() || m_loop.slides.size() > 1;
}

QString CountdownState::clockText(qint64 seconds)
{
    return SpeakerTimer::clockText(std::max<qint64>(0, seconds));
}

size_t qHash(const CountdownState::Zero& zero, size_t seed)
{
    seed = qHashMulti(seed, zero.value.index());
    if (const auto* blocked = std::get_if<CountdownState::Zero::Blocked>(&zero.value)) {
        seed = qHashMulti(seed, blocked->reason);
    }
    return seed;
}

size_t qHash(const CountdownState& state, size_t seed)
{
    seed = qHashMulti(seed, state.m_startedAt, state.m_endsAt, int(state.m_atZero));
    seed = detail::qHashOptional(state.m_backdrop, seed);
    seed = detail::qHashOptional(state.m_textColor, seed);
    return qHashMulti(seed, state.m_loop, state.m_shownSeconds, state.m_loopIndex, state.m_zero);
}

} // namespace qm
