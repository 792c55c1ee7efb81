/*
 * Sets the sound flag of one video layer. The command speaks of muting while the layer stores
 * whether it plays sound, so the value is inverted on writing.
 */
#include "model/slidecommands/SetVideoMuted.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetVideoMuted::SetVideoMuted(bool muted, ModelID<Layer> layer, ModelID<Slide> in)
    : slideID(std::move(in))
    , layerID(std::move(layer))
    , isMuted(muted)
{}

QString SetVideoMuted::name() const
{
    return isMuted ? u"Mute Video"_s : u"Unmute Video"_s;
}

PresentationEditResult SetVideoMuted::apply(Presentation& presentation) const
{
    // The flag is assigned, not toggled: applying the command twice leaves the same state.
    return CommandSteps::updateLayerOfKind<VideoLayer>(
            presentation,
            slideID,
            layerID,
            [this](VideoLayer& video) { video.video.playback.playsSound = !isMuted; });
}

} // namespace qm
