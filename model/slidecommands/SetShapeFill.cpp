/*
 * Replaces the fill of one shape layer, checking a given colour before the layer is looked up.
 */
#include "model/slidecommands/SetShapeFill.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetShapeFill::SetShapeFill(std::optional<RGBAColor> newFill, ModelID<Layer> layer, ModelID<Slide> in)
    : slideID(std::move(in))
    , layerID(std::move(layer))
    , fill(std::move(newFill))
{}

QString SetShapeFill::name() const
{
    return u"Change Fill"_s;
}

PresentationEditResult SetShapeFill::apply(Presentation& presentation) const
{
    // An absent fill has no colour to check and goes straight to the assignment below, where the
    // empty optional clears the shape's fill.
    if (fill) {
        if (auto savable = CommandSteps::checkSavable(*fill, u"fill"); !savable) {
            return std::unexpected(std::move(savable.error()));
        }
    }
    return CommandSteps::updateLayerOfKind<ShapeLayer>(
            presentation,
            slideID,
            layerID,
            [this](ShapeLayer& shape) { shape.fill = fill; });
}

} // namespace qm
