/*
 * Replaces the outline of one shape layer. The constructor passes the stroke through `normalised`,
 * so `apply` sees either none or one with a width above 0.
 */
#include "model/slidecommands/SetShapeStroke.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// A width of 0 or -2 gives no stroke, while an infinite width is above 0 and is kept, to be
// refused by `checkSavable` in `apply`.
std::optional<ShapeLayer::Stroke> normalised(std::optional<ShapeLayer::Stroke> stroke)
{
    // `!(width > 0)` also catches a width that is not a number.
    if (stroke && !(stroke->width > 0)) {
        return std::nullopt;
    }
    return stroke;
}

} // namespace

SetShapeStroke::SetShapeStroke(
        std::optional<ShapeLayer::Stroke> newStroke,
        ModelID<Layer> layer,
        ModelID<Slide> in)
    : slideID(std::move(in))
    , layerID(std::move(layer))
    , stroke(normalised(std::move(newStroke)))
{}

QString SetShapeStroke::name() const
{
    return u"Change Stroke"_s;
}

PresentationEditResult SetShapeStroke::apply(Presentation& presentation) const
{
    // With no stroke there is nothing to check, and the assignment below removes the outline.
    if (stroke) {
        if (auto savable = CommandSteps::checkSavable(*stroke, u"stroke"); !savable) {
            return std::unexpected(std::move(savable.error()));
        }
    }
    return CommandSteps::updateLayerOfKind<ShapeLayer>(
            presentation,
            slideID,
            layerID,
            [this](ShapeLayer& shape) { shape.stroke = stroke; });
}

} // namespace qm
