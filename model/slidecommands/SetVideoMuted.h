#pragma once

#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QString>

namespace qm {

struct Layer;

// Turns a video layer's sound off or on; how the video plays otherwise stays.
struct SetVideoMuted final : PresentationCommand
{
    SetVideoMuted(bool muted, ModelID<Layer> layer, ModelID<Slide> in);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    bool isMuted = false;

    // "Mute Video" or "Unmute Video".
    [[nodiscard]] QString name() const override;
    // `slideNotFound`, `layerNotFound`, `notAVideoLayer`; nothing changes on failure.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
