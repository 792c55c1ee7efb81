#pragma once

#include "model/live/ResolvedSlide.h"
#include "model/live/SlideCounter.h"
#include "model/livestate/HoldKind.h"
#include "model/livestate/LiveMessage.h"
#include "model/livestate/LivePhase.h"
#include "model/livestate/SongMap.h"
#include "model/timers/SpeakerTimer.h"
#include "model/timers/StageCue.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// What the stage display and the up-next monitor get from the live show: the
// operator's slides, which follow the operator even while the audience is held, and
// what the audience is shown instead. Derived from the live state on every read.
struct StageFrame
{
    LivePhase phase;
    std::optional<ResolvedSlide> current;
    std::optional<ResolvedSlide> upNext; // where the next-slide key would go
    std::optional<SlideCounter> slideCounter;
    std::optional<HoldKind> audienceHold;
    // Live, and the audience does not see the operator's slide as it is.
    bool audienceDiffersFromOperator = false;
    std::optional<LiveMessage> message; // only while the audience sees it
    std::optional<StageCue> cue;
    SpeakerTimer speakerTimer;
    std::optional<SongMap> songMap;
    std::optional<QString> currentGroupName;
    std::optional<QString> upNextGroupName;

    friend bool operator==(const StageFrame&, const StageFrame&) = default;
};

[[nodiscard]] size_t qHash(const StageFrame& frame, size_t seed = 0);

} // namespace qm
