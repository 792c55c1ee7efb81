/*
 * Sets or removes the shadow of one shape layer. An empty optional means removal: it passes the
 * check, chooses the other undo title and, assigned like any other value, clears the layer's
 * shadow.
 */
#include "model/commands/SetShapeShadow.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

std::expected<void, PresentationEditError> checkShapeShadow(const std::optional<DropShadow>& shadow)
{
    if (!shadow) {
        return {};
    }
    // Blur is a length, so a value below zero is refused as well as one that is not finite. Being
    // checked first, its error wins over one in another part of the shadow.
    if (auto blur = CommandSteps::checkLength(shadow->blur, u"shadow.blur"_s); !blur) {
        return blur;
    }
    return CommandSteps::checkSavable(*shadow, u"shadow");
}

SetShapeShadow::SetShapeShadow(std::optional<DropShadow> value, ModelID<Layer> layer, ModelID<Slide> slide)
    : slideID(std::move(slide))
    , layerID(std::move(layer))
    , shadow(std::move(value))
{}

QString SetShapeShadow::name() const
{
    return shadow ? u"Change Shadow"_s : u"Remove Shadow"_s;
}

PresentationEditResult SetShapeShadow::apply(Presentation& presentation) const
{
    if (auto checked = checkShapeShadow(shadow); !checked) {
        return std::unexpected(std::move(checked.error()));
    }
    return CommandSteps::updateLayerOfKind<ShapeLayer>(
            presentation,
            slideID,
            layerID,
            [this](ShapeLayer& shape) { shape.shadow = shadow; });
}

} // namespace qm
