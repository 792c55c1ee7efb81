#include "model/livestate/LiveChangeSteps.h"

#include "model/livestate/LiveState.h"

namespace qm::LiveChangeSteps {

// Not handled yet; until they are, these leave the state as it was.
void apply(LiveState&, const LiveAction::SetCopyright&) {}
void apply(LiveState&, const LiveAction::PresentationChanged&) {}
void apply(LiveState&, const LiveAction::SetRunOverlay&) {}
void apply(LiveState&, const LiveAction::Added&) {}

} // namespace qm::LiveChangeSteps
