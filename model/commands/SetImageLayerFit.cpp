/*
 * Changes the fit of one image layer. The fit is a member of the image value inside the layer, so
 * only that member is written and the rest of the image value stays; errors from updateLayerOfKind
 * are passed on unchanged.
 */
#include "model/commands/SetImageLayerFit.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetImageLayerFit::SetImageLayerFit(MediaFit value, ModelID<Layer> layer, ModelID<Slide> slide)
    : slideID(std::move(slide))
    , layerID(std::move(layer))
    , fit(value)
{}

QString SetImageLayerFit::name() const
{
    return u"Change Image Fit"_s;
}

PresentationEditResult SetImageLayerFit::apply(Presentation& presentation) const
{
    return CommandSteps::updateLayerOfKind<ImageLayer>(
            presentation,
            slideID,
            layerID,
            [this](ImageLayer& image) { image.image.fit = fit; });
}

} // namespace qm
