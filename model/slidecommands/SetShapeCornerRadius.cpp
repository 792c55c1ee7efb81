/*
 * Sets the corner radius of one shape layer, with the value adjusted at construction and checked
 * again in `apply`.
 */
#include "model/slidecommands/SetShapeCornerRadius.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

// The comparison is false for a value that is not a number, which therefore becomes 0 just as -5
// does. Infinity passes it and is left for `checkLength` to refuse.
SetShapeCornerRadius::SetShapeCornerRadius(double radius, ModelID<Layer> layer, ModelID<Slide> in)
    : slideID(std::move(in))
    , layerID(std::move(layer))
    , cornerRadius(radius >= 0 ? radius : 0)
{}

QString SetShapeCornerRadius::name() const
{
    return u"Change Corner Radius"_s;
}

PresentationEditResult SetShapeCornerRadius::apply(Presentation& presentation) const
{
    if (auto length = CommandSteps::checkLength(cornerRadius, u"cornerRadius"_s); !length) {
        return std::unexpected(std::move(length.error()));
    }
    return CommandSteps::updateLayerOfKind<ShapeLayer>(
            presentation,
            slideID,
            layerID,
            [this](ShapeLayer& shape) { shape.cornerRadius = cornerRadius; });
}

} // namespace qm
