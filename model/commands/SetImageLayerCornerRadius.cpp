/*
 * Sets the corner radius of one image layer, with the number checked before updateLayerOfKind is
 * asked for the slide and the layer.
 */
#include "model/commands/SetImageLayerCornerRadius.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetImageLayerCornerRadius::SetImageLayerCornerRadius(double value, ModelID<Layer> layer, ModelID<Slide> slide)
    : slideID(std::move(slide))
    , layerID(std::move(layer))
    , cornerRadius(value)
{}

QString SetImageLayerCornerRadius::name() const
{
    return u"Change Corner Radius"_s;
}

PresentationEditResult SetImageLayerCornerRadius::apply(Presentation& presentation) const
{
    // Zero passes. If the radius is negative and the slide is missing too, the caller gets the
    // radius error, because this check returns first.
    if (auto length = CommandSteps::checkLength(cornerRadius, u"cornerRadius"_s); !length) {
        return std::unexpected(std::move(length.error()));
    }
    return CommandSteps::updateLayerOfKind<ImageLayer>(
            presentation,
            slideID,
            layerID,
            [this](ImageLayer& image) { image.cornerRadius = cornerRadius; });
}

} // namespace qm
