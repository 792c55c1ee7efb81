#pragma once

#include "model/content/TransitionSettings.h"
#include "model/live/VideoIntent.h"
#include "model/livestate/AudienceContent.h"
#include "model/livestate/HoldKind.h"
#include "model/livestate/LiveMessage.h"
#include "model/livestate/LivePhase.h"

#include <QHashFunctions>
#include <QList>

#include <optional>

namespace qm {

// The fade the audience output uses where nothing better is set, and always when
// leaving a freeze whose settings name a cut.
inline constexpr TransitionSettings kStandardFade{TransitionSettings::Kind::Crossfade, 0.3};

// The whole audience picture of one live state: every audience output, the network
// viewers and the program monitor show this.
struct AudienceFrame
{
    LivePhase phase;
    AudienceContent content;
    std::optional<HoldKind> hold;
    std::optional<LiveMessage> message; // only while it reaches the outputs
    TransitionSettings transition;
    QList<VideoIntent> videoIntents; // background, then content, then layers in layer order

    friend bool operator==(const AudienceFrame&, const AudienceFrame&) = default;
};

[[nodiscard]] size_t qHash(const AudienceFrame& frame, size_t seed = 0);

} // namespace qm
