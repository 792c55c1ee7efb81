/*
 * Toggles one mirror flag of an image layer. The constructor stores the target and the axis, and
 * `apply` passes a small edit to `CommandSteps::updateLayerOfKind`, whose result it returns
 * unchanged.
 */
#include "model/slidecommands/FlipImageLayer.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

FlipImageLayer::FlipImageLayer(ModelID<Layer> layer, ModelID<Slide> in, Axis flipAxis)
    : slideID(std::move(in))
    , layerID(std::move(layer))
    , axis(flipAxis)
{}

QString FlipImageLayer::name() const
{
    return axis == Axis::Vertical ? u"Flip Vertically"_s : u"Flip Horizontally"_s;
}

PresentationEditResult FlipImageLayer::apply(Presentation& presentation) const
{
    return CommandSteps::updateLayerOfKind<ImageLayer>(
            presentation,
            slideID,
            layerID,
            [this](ImageLayer& image) {
                // The two flags are independent, so a vertical flip leaves an existing horizontal
                // one in place.
                if (axis == Axis::Vertical) {
                    image.isFlippedVertically = !image.isFlippedVertically;
                } else {
                    image.isFlippedHorizontally = !image.isFlippedHorizontally;
                }
            });
}

} // namespace qm
