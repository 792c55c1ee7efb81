/*
 * Hashes a live action in two steps: the variant's case index goes into the seed, then
 * `std::visit` picks the `payloadHash` overload for the held case. Cases with fields each have
 * their own overload, while the empty ones share one template.
 */
#include "model/livestate/LiveAction.h"

#include "model/content/OptionalHash.h"

namespace qm {

namespace {

using A = LiveAction;

// The payload of each case, its elements in order; cases without one add nothing.
size_t payloadHash(const A::GoLive& a, size_t seed)
{
    return qHashMulti(seed, a.now);
}
size_t payloadHash(const A::StartCountdown& a, size_t seed)
{
    return qHash(a.countdown, seed);
}
size_t payloadHash(const A::Tick& a, size_t seed)
{
    return qHashMulti(seed, a.now);
}
size_t payloadHash(const A::CountdownChecked& a, size_t seed)
{
    return detail::qHashOptional(a.blockedBy, seed);
}
size_t payloadHash(const A::GoTo& a, size_t seed)
{
    return qHashMulti(seed, a.slideID);
}
size_t payloadHash(const A::ToggleHold& a, size_t seed)
{
    return qHashMulti(seed, a.kind, a.now);
}
size_t payloadHash(const A::RestoreFreeze& a, size_t seed)
{
    return qHash(a.frame, seed);
}
size_t payloadHash(const A::SetMessage& a, size_t seed)
{
    return qHashMulti(seed, a.text, a.style);
}
size_t payloadHash(const A::ShowMessage& a, size_t seed)
{
    // The inner call runs first, so the optional hide time is mixed in last, as in the field
    // order.
    return detail::qHashOptional(a.autoHideAfter, qHashMulti(seed, a.text, a.style, a.now));
}
size_t payloadHash(const A::SendCue& a, size_t seed)
{
    return detail::qHashOptional(a.duration, qHashMulti(seed, a.text, a.now));
}
size_t payloadHash(const A::UndoCue& a, size_t seed)
{
    // Read from the inside out: the sent cue, then the cue to restore, then the moment.
    return qHashMulti(detail::qHashOptional(a.restoring, qHash(a.sent, seed)), a.now);
}
size_t payloadHash(const A::SpeakerTimerChange& a, size_t seed)
{
    return qHash(a.action, seed);
}
size_t payloadHash(const A::SetCopyright& a, size_t seed)
{
    return qHash(a.copyright, seed);
}
size_t payloadHash(const A::PresentationChanged& a, size_t seed)
{
    return qHash(a.presentation, seed);
}
size_t payloadHash(const A::SetRunOverlay& a, size_t seed)
{
    return qHash(a.overlay, seed);
}
size_t payloadHash(const A::Added& a, size_t seed)
{
    return qHashMulti(seed, a.slideIDs, a.show);
}
size_t payloadHash(const A::MarkSupporting& a, size_t seed)
{
    return qHashMulti(seed, a.slideIDs);
}
// The constraint admits only cases without fields, so a new case with fields fails to compile
// until it gets its own overload, instead of silently hashing without its payload.
template<class Case>
requires std::is_empty_v<Case> size_t payloadHash(const Case&, size_t seed)
{
    return seed;
}

} // namespace

size_t qHash(const LiveAction& action, size_t seed)
{
    // Without the index, Next and Previous would hash alike, and so would GoLive and Tick with the
    // same moment.
    seed = qHashMulti(seed, action.value.index());
    return std::visit([seed](const auto& payload) { return payloadHash(payload, seed); }, action.value);
}

} // namespace qm
