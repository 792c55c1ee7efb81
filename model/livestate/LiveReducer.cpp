#include "model/livestate/LiveReducer.h"

#include "model/livestate/LiveChangeSteps.h"
#include "model/livestate/RunNavigation.h"
#include "model/livestate/RunSteps.h"
#include "model/presentation/SlideGroup.h"
#include "model/timers/SpeakerTimerReducer.h"
#include "model/timers/TimeMath.h"

#include <QList>

#include <variant>

namespace qm::LiveReducer {

namespace {

using A = LiveAction;

// Takes the message off screen; its text and style stay readable.
void hide(LiveMessage& message)
{
    message.isVisible = false;
    message.autoHideAt.reset();
}

// Going live, the countdown, the tick and ending.

void goLive(LiveState& state, const QDateTime& now)
{
    if (state.phase.is<LivePhase::Live>()) {
        return;
    }
    state.phase = LivePhase::live(now);
    // Dropping a freeze here is no release by the operator: no cross-fade mark.
    state.hold = LiveHold::none();
    hide(state.message);
    const RunSteps::Run run = RunSteps::of(state);
    if (state.operatorPosition && run.indexOf(*state.operatorPosition)) {
        return;
    }
    state.operatorPosition = run.firstPlayable();
}

void apply(LiveState& state, const A::GoLive& action)
{
    goLive(state, action.now);
}

void apply(LiveState& state, const A::EndLive&)
{
    if (state.phase.is<LivePhase::Idle>()) {
        return;
    }
    // The position, the draft, the speaker timer and the copyright settings outlast
    // the show; everything this service changed goes.
    state.phase = LivePhase::idle();
    state.hold = LiveHold::none();
    state.message = LiveMessage{};
    state.runOverlay = RunOverlay{};
    state.cue.reset();
    state.liveAdds = LiveAddMemory{};
    state.anchor = AnchorMemory{};
}

void apply(LiveState& state, const A::StartCountdown& action)
{
    if (state.phase.is<LivePhase::Live>()) {
        return;
    }
    state.phase = LivePhase::countdown(action.countdown);
}

void apply(LiveState& state, const A::CancelCountdown&)
{
    if (!state.phase.is<LivePhase::Countdown>()) {
        return;
    }
    state.phase = LivePhase::idle();
    state.message = LiveMessage{};
}

void apply(LiveState& state, const A::Tick& action)
{
    const QDateTime& now = action.now;
    if (state.message.autoHideAt && now >= *state.message.autoHideAt) {
        hide(state.message);
    }
    if (state.cue && state.cue->isExpired(now)) {
        state.cue.reset();
    }
    if (auto* countdown = state.phase.as<LivePhase::Countdown>()) {
        countdown->state.tick(now);
    }
    SpeakerTimerReducer::tick(state.speakerTimer, now);
}

void apply(LiveState& state, const A::CountdownChecked& action)
{
    const auto* countdown = state.phase.as<LivePhase::Countdown>();
    if (!countdown || !countdown->state.zero().is<CountdownState::Zero::Checking>()) {
        return;
    }
    if (action.blockedBy) {
        CountdownState blocked = countdown->state;
        blocked.setZero(CountdownState::Zero::blocked(*action.blockedBy));
        state.phase = LivePhase::countdown(std::move(blocked));
        return;
    }
    // The show starts at the countdown's scheduled end, not when the checks answered.
    const QDateTime endsAt = countdown->state.endsAt();
    const bool showsLogo = countdown->state.atZero() == CountdownState::AtZero::ShowLogo;
    goLive(state, endsAt);
    if (showsLogo) {
        state.hold = LiveHold::logo();
    }
}

// Navigation works in every phase and never changes the phase or the hold: under a
// freeze the operator moves privately. It runs on the run's steps, copying no slide.

void moveTo(LiveState& state, const std::optional<ModelID<Slide>>& target)
{
    if (target) {
        state.operatorPosition = target;
    }
}

// The operator's slide, in the run or not, else the first playable one.
std::optional<ModelID<Slide>> startSlide(const LiveState& state, const RunSteps::Run& run)
{
    return state.operatorPosition ? state.operatorPosition : run.firstPlayable();
}

enum class Direction {
    Forward,
    Backward
};

void step(LiveState& state, Direction direction)
{
    const RunSteps::Run run = RunSteps::of(state);
    const std::optional<ModelID<Slide>> start = startSlide(state, run);
    if (!start) {
        return;
    }
    const std::optional<qsizetype> target = direction == Direction::Forward
                                                    ? RunNavigation::nextFrom(state, run.steps, *start)
                                                    : RunNavigation::previousFrom(state, run.steps, *start);
    if (target) {
        state.operatorPosition = run.steps.at(*target).slideID;
    }
}

void apply(LiveState& state, const A::Next&)
{
    step(state, Direction::Forward);
}

void apply(LiveState& state, const A::Previous&)
{
    step(state, Direction::Backward);
}

void apply(LiveState& state, const A::First&)
{
    moveTo(state, RunSteps::of(state).firstPlayable());
}

void apply(LiveState& state, const A::Last&)
{
    moveTo(state, RunSteps::of(state).lastPlayable());
}

void apply(LiveState& state, const A::GoTo& action)
{
    // A skipped entry can be gone to; a slide the run does not hold cannot.
    if (RunSteps::of(state).indexOf(action.slideID)) {
        state.operatorPosition = action.slideID;
    }
}

// The anchor.

void apply(LiveState& state, const A::ReturnToAnchor&)
{
    moveTo(state, state.anchorReturnID());
}

void apply(LiveState& state, const A::MarkSupporting& action)
{
    // Identifiers are taken as given; nothing removes one until the show ends.
    for (const ModelID<Slide>& slideID : action.slideIDs) {
        state.anchor.supportingSlideIDs.insert(slideID);
    }
}

// Holds.

LiveHold holdOfKind(HoldKind kind, const LiveState& state, const QDateTime& now)
{
    switch (kind) {
    case HoldKind::Blank:
        return LiveHold::blank();
    case HoldKind::Logo:
        return LiveHold::logo();
    case HoldKind::Freeze:
        // What the audience sees now, under whatever hold is still up.
        return LiveHold::freeze(FrozenFrame{state.audienceContent(), now});
    case HoldKind::ClearText:
        return LiveHold::clearText();
    }
    return LiveHold::none();
}

void apply(LiveState& state, const A::ToggleHold& action)
{
    if (!state.phase.is<LivePhase::Live>()) {
        return;
    }
    if (state.hold.kind() == action.kind) {
        state.hold = LiveHold::none();
        state.isLeavingFreeze = action.kind == HoldKind::Freeze;
        return;
    }
    state.hold = holdOfKind(action.kind, state, action.now);
}

void apply(LiveState& state, const A::ReleaseHold&)
{
    state.isLeavingFreeze = state.hold.is<LiveHold::Freeze>();
    state.hold = LiveHold::none();
}

void apply(LiveState& state, const A::RestoreFreeze& action)
{
    if (!state.phase.is<LivePhase::Live>()) {
        return;
    }
    state.hold = LiveHold::freeze(action.frame);
}

// Messages and cues.

void apply(LiveState& state, const A::SetMessage& action)
{
    state.messageDraft = MessageDraft{action.text, action.style};
}

void apply(LiveState& state, const A::ShowMessage& action)
{
    // White space is a message; only no text at all is none.
    if (action.text.isEmpty() || state.phase.is<LivePhase::Idle>()) {
        return;
    }
    std::optional<QDateTime> autoHideAt;
    if (action.autoHideAfter) {
        // Saturates for huge or infinite spans; not a number hides at the next tick.
        autoHideAt = TimeMath::adding(action.now, *action.autoHideAfter);
    }
    state.message = LiveMessage{action.text, action.style, true, std::move(autoHideAt)};
}

void apply(LiveState& state, const A::HideMessage&)
{
    hide(state.message);
}

void apply(LiveState& state, const A::SendCue& action)
{
    if (std::optional<StageCue> cue = StageCue::sending(action.text, action.now, action.duration)) {
        state.cue = std::move(cue);
    }
}

void apply(LiveState& state, const A::ClearCue&)
{
    state.cue.reset();
}

void apply(LiveState& state, const A::UndoCue& action)
{
    // A newer cue, or one already cleared or lapsed, is never undone.
    if (!state.cue || *state.cue != action.sent) {
        return;
    }
    if (!action.restoring || action.restoring->isExpired(action.now)) {
        state.cue.reset();
        return;
    }
    state.cue = action.restoring;
}

void apply(LiveState& state, const A::SpeakerTimerChange& action)
{
    SpeakerTimerReducer::reduce(state.speakerTimer, action.action);
}

// Changes reaching the show from outside.
void apply(LiveState& state, const A::SetCopyright& action)
{
    LiveChangeSteps::apply(state, action);
}
void apply(LiveState& state, const A::PresentationChanged& action)
{
    LiveChangeSteps::apply(state, action);
}
void apply(LiveState& state, const A::SetRunOverlay& action)
{
    LiveChangeSteps::apply(state, action);
}
void apply(LiveState& state, const A::Added& action)
{
    LiveChangeSteps::apply(state, action);
}

} // namespace

LiveState reduce(const LiveState& state, const LiveAction& action)
{
    LiveState next = state;
    next.isLeavingFreeze = false;
    std::visit([&next](const auto& payload) { apply(next, payload); }, action.value);
    forgetStaleLiveAddReturns(next.operatorPosition, next.liveAdds);
    rememberAnchorReturnPoint(next);
    return next;
}

void forgetStaleLiveAddReturns(const std::optional<ModelID<Slide>>& operatorPosition, LiveAddMemory& liveAdds)
{
    if (liveAdds.returns.isEmpty()) {
        return;
    }
    const auto own =
            operatorPosition ? liveAdds.returns.constFind(*operatorPosition) : liveAdds.returns.cend();
    if (own == liveAdds.returns.cend()) {
        liveAdds.returns.clear();
        return;
    }
    const ModelID<Slide> target = own.value();
    // Written only when something goes, so an unchanged memory stays shared.
    bool allReturnThere = true;
    for (auto it = liveAdds.returns.cbegin(); it != liveAdds.returns.cend(); ++it) {
        allReturnThere = allReturnThere && it.value() == target;
    }
    if (!allReturnThere) {
        liveAdds.returns.removeIf([&target](const auto& entry) { return entry.value() != target; });
    }
}

void rememberAnchorReturnPoint(LiveState& state)
{
    if (!state.operatorPosition) {
        return;
    }
    const SlideGroup* anchor = RunNavigation::anchorGroup(state);
    if (!anchor) {
        return;
    }
    for (const Slide& slide : anchor->slides) {
        if (slide.id == *state.operatorPosition) {
            state.anchor.returnPointID = state.operatorPosition;
            return;
        }
    }
}

} // namespace qm::LiveReducer
