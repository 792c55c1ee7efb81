#include "model/livestate/LiveState.h"
#include "model/livestate/StageFrame.h"

namespace qm {

StageFrame LiveState::stageFrame() const
{
    StageFrame frame;
    frame.current = currentSlide();
    const std::optional<Slide> next = upNext();
    if (next) {
        frame.upNext = resolved(*next);
    }
    frame.phase = phase;
    frame.slideCounter = slideCounter();
    frame.audienceHold = hold.kind();
    if (phase.is<LivePhase::Live>()) {
        // A freeze taken on the slide the operator still stands on shows the same picture.
        frame.audienceDiffersFromOperator =
                !frame.current || audienceContent(frame.current) != AudienceContent::slide(*frame.current);
    }
    if (isMessageShowing()) {
        frame.message = message;
    }
    frame.cue = cue;
    frame.speakerTimer = speakerTimer;
    frame.songMap = songMap();
    if (operatorPosition) {
        frame.currentGroupName = groupName(*operatorPosition);
    }
    if (next) {
        frame.upNextGroupName = groupName(next->id);
    }
    return frame;
}

std::optional<QString> LiveState::groupName(const ModelID<Slide>& slideID) const
{
    ModelID<Slide> lookedUp = slideID;
    // Only a section repeat's copies carry identifiers of their own that no group holds;
    // without repeats the run order need not be built.
    if (!runOverlay.repeats.isEmpty()) {
        const QList<RunEntry> entries = runOrder();
        for (const RunEntry& entry : entries) {
            if (entry.slide.id == slideID) {
                if (entry.repeatSource) {
                    lookedUp = entry.repeatSource->originalSlideID;
                }
                break;
            }
        }
    }
    if (std::optional<SlideGroup> group = presentation.groupContaining(lookedUp)) {
        return group->name;
    }
    return std::nullopt;
}

} // namespace qm
