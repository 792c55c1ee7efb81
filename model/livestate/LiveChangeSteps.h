#pragma once

#include "model/core/ModelID.h"
#include "model/livestate/LiveAction.h"
#include "model/livestate/LiveAddMemory.h"
#include "model/livestate/RunSteps.h"

#include <QList>

#include <optional>

namespace qm {

struct LiveState;
struct Slide;

// What changes reaching a running show do to it: slides added while live, a new
// presentation or run overlay, new copyright settings. The reducer calls these on its
// own copy of the state.
//
// Each change that can take the operator's slide out of the run order compares the
// run before with the run after and moves the position by one rule, so the operator
// lands where the show was rather than at its start.
namespace LiveChangeSteps {

void apply(LiveState& state, const LiveAction::SetCopyright& action);
void apply(LiveState& state, const LiveAction::PresentationChanged& action);
void apply(LiveState& state, const LiveAction::SetRunOverlay& action);
void apply(LiveState& state, const LiveAction::Added& action);

// Where to go when `missing`, the operator's slide, has dropped out of the run: the
// slide it was added from while live if that is still in the new run; for a slide added
// while live, else the nearest earlier entry of the old run that the new run still
// holds; otherwise nothing.
[[nodiscard]] std::optional<ModelID<Slide>> replacementSlide(
        const LiveAddMemory& liveAdds,
        const ModelID<Slide>& missing,
        const QList<RunSteps::Step>& oldRun,
        const QList<RunSteps::Step>& newRun);

// Moves the operator's slide, when the new run no longer holds it, to the live-add
// fall-back, else to the entry at the same place of the new run (its last entry when
// the run got shorter), else to nothing when the new run is empty.
void resolvePosition(
        std::optional<ModelID<Slide>>& operatorPosition,
        const LiveAddMemory& liveAdds,
        const QList<RunSteps::Step>& oldRun,
        const QList<RunSteps::Step>& newRun);

} // namespace LiveChangeSteps

} // namespace qm
