/*
 * Sets the blend mode of one image layer. The value needs no check of its own here, so the whole
 * edit is a single updateLayerOfKind call: it is given the identifiers and the expected kind, and
 * its result, success or error, is returned as it is.
 */
#include "model/commands/SetImageLayerBlendMode.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetImageLayerBlendMode::SetImageLayerBlendMode(
        LayerBlendMode value,
        ModelID<Layer> layer,
        ModelID<Slide> slide)
    : slideID(std::move(slide))
    , layerID(std::move(layer))
    , blendMode(value)
{}

QString SetImageLayerBlendMode::name() const
{
    return u"Change Blend Mode"_s;
}

PresentationEditResult SetImageLayerBlendMode::apply(Presentation& presentation) const
{
    return CommandSteps::updateLayerOfKind<ImageLayer>(
            presentation,
            slideID,
            layerID,
            [this](ImageLayer& image) { image.blendMode = blendMode; });
}

} // namespace qm
