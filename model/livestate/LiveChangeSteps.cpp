#include "model/livestate/LiveChangeSteps.h"

#include "model/live/LiveLookup.h"
#include "model/livestate/LiveState.h"

#include <QSet>

#include <algorithm>

namespace qm::LiveChangeSteps {

namespace {

QSet<ModelID<Slide>> slideIDsOf(const QList<RunSteps::Step>& run)
{
    QSet<ModelID<Slide>> ids;
    ids.reserve(run.size());
    for (const RunSteps::Step& step : run) {
        ids.insert(step.slideID);
    }
    return ids;
}

// Written only when something goes, so an unchanged set stays shared.
void keepOnly(QSet<ModelID<Slide>>& set, const QSet<ModelID<Slide>>& kept)
{
    bool allKept = true;
    for (const ModelID<Slide>& id : set) {
        allKept = allKept && kept.contains(id);
    }
    if (!allKept) {
        set.removeIf([&kept](const ModelID<Slide>& id) { return !kept.contains(id); });
    }
}

} // namespace

std::optional<ModelID<Slide>> replacementSlide(
        const LiveAddMemory& liveAdds,
        const ModelID<Slide>& missing,
        const QList<RunSteps::Step>& oldRun,
        const QList<RunSteps::Step>& newRun)
{
    const QSet<ModelID<Slide>> surviving = slideIDsOf(newRun);
    const auto returnPoint = liveAdds.returns.constFind(missing);
    if (returnPoint != liveAdds.returns.cend() && surviving.contains(returnPoint.value())) {
        return returnPoint.value();
    }
    if (!liveAdds.addedSlideIDs.contains(missing)) {
        return std::nullopt;
    }
    const std::optional<qsizetype> index = RunSteps::indexOf(oldRun, missing);
    if (!index) {
        return std::nullopt;
    }
    for (qsizetype i = *index - 1; i >= 0; --i) {
        if (surviving.contains(oldRun.at(i).slideID)) {
            return oldRun.at(i).slideID;
        }
    }
    return std::nullopt;
}

void resolvePosition(
        std::optional<ModelID<Slide>>& operatorPosition,
        const LiveAddMemory& liveAdds,
        const QList<RunSteps::Step>& oldRun,
        const QList<RunSteps::Step>& newRun)
{
    if (!operatorPosition || RunSteps::indexOf(newRun, *operatorPosition)) {
        return;
    }
    if (std::optional<ModelID<Slide>> replacement =
                replacementSlide(liveAdds, *operatorPosition, oldRun, newRun)) {
        operatorPosition = replacement;
        return;
    }
    if (newRun.isEmpty()) {
        operatorPosition.reset();
        return;
    }
    // The same place in the run, counted from its start.
    const qsizetype place = RunSteps::indexOf(oldRun, *operatorPosition).value_or(0);
    operatorPosition = newRun.at(std::min(place, newRun.size() - 1)).slideID;
}

void apply(LiveState& state, const LiveAction::SetCopyright& action)
{
    // An unchanged setting changes nothing, even for a position the run does not hold.
    if (state.copyright == action.copyright) {
        return;
    }
    const RunSteps::Run oldRun = RunSteps::of(state);
    state.copyright = action.copyright;
    const RunSteps::Run newRun = RunSteps::of(state);
    resolvePosition(state.operatorPosition, state.liveAdds, oldRun.steps, newRun.steps);
}

void apply(LiveState& state, const LiveAction::PresentationChanged& action)
{
    const RunSteps::Run oldRun = RunSteps::of(state);
    state.presentation = action.presentation;
    // Repeats stay; one whose section is gone plays no copies.
    RunOverlay& overlay = state.runOverlay;
    if (!overlay.skippedSlideIDs.isEmpty() || !overlay.unskippedSlideIDs.isEmpty()) {
        const QSet<ModelID<Slide>> existing = LiveLookup::slideIDs(state.presentation);
        keepOnly(overlay.skippedSlideIDs, existing);
        keepOnly(overlay.unskippedSlideIDs, existing);
    }
    const RunSteps::Run newRun = RunSteps::of(state);
    resolvePosition(state.operatorPosition, state.liveAdds, oldRun.steps, newRun.steps);
}

void apply(LiveState& state, const LiveAction::SetRunOverlay& action)
{
    const RunSteps::Run oldRun = RunSteps::of(state);
    state.runOverlay = action.overlay;
    const RunSteps::Run newRun = RunSteps::of(state);
    const std::optional<ModelID<Slide>>& position = state.operatorPosition;
    if (!position || newRun.indexOf(*position)) {
        return;
    }
    // A position the old run did not hold either is left where it is.
    const std::optional<qsizetype> from = oldRun.indexOf(*position);
    if (!from) {
        return;
    }
    // Dropping the operator's entry moves on, the way the run was going, to the next
    // entry that the new run still plays.
    QSet<ModelID<Slide>> playable;
    playable.reserve(newRun.steps.size());
    for (const RunSteps::Step& step : newRun.steps) {
        if (!step.isSkipped) {
            playable.insert(step.slideID);
        }
    }
    for (qsizetype i = *from; i < oldRun.steps.size(); ++i) {
        if (playable.contains(oldRun.steps.at(i).slideID)) {
            state.operatorPosition = oldRun.steps.at(i).slideID;
            return;
        }
    }
    resolvePosition(state.operatorPosition, state.liveAdds, oldRun.steps, newRun.steps);
}

void apply(LiveState& state, const LiveAction::Added& action)
{
    for (const ModelID<Slide>& id : action.slideIDs) {
        state.liveAdds.addedSlideIDs.insert(id);
    }
    if (!action.show) {
        return;
    }
    const QSet<ModelID<Slide>> inRun = slideIDsOf(RunSteps::of(state).steps);
    std::optional<ModelID<Slide>> shown;
    for (const ModelID<Slide>& id : action.slideIDs) {
        if (inRun.contains(id)) {
            shown = id;
            break;
        }
    }
    if (!shown) {
        return;
    }
    // Coming from a slide outside what is being added, every added slide remembers it,
    // those the run does not hold yet included.
    const std::optional<ModelID<Slide>> from = state.operatorPosition;
    if (from && !action.slideIDs.contains(*from)) {
        for (const ModelID<Slide>& id : action.slideIDs) {
            state.liveAdds.returns.insert(id, *from);
        }
    }
    state.operatorPosition = shown;
    // Showing added slides releases any hold, as releasing it by hand does.
    state.isLeavingFreeze = state.hold.is<LiveHold::Freeze>();
    state.hold = LiveHold::none();
}

} // namespace qm::LiveChangeSteps
