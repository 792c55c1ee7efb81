/*
 * Sets or clears the shadows of several shape layers on one slide as a single command. The shadow
 * values are tested first, without looking at the presentation; then `changeSlide` runs a callback
 * that checks the kind of each layer and only afterwards writes. The first failing check ends the
 * command with its error.
 */
#include "model/commands/SetShapeShadows.h"

#include "model/commands/CommandSteps.h"
#include "model/commands/SetShapeShadow.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

DropShadow shapeDefaultShadow()
{
    return DropShadow{RGBAColor{0, 0, 0, 0.5}, 12, 0, 4};
}

SetShapeShadows::SetShapeShadows(
        QHash<ModelID<Layer>, std::optional<DropShadow>> values,
        ModelID<Slide> slide)
    : slideID(std::move(slide))
    , shadows(std::move(values))
{}

QString SetShapeShadows::name() const
{
    const bool anyShadow =
            std::any_of(shadows.cbegin(), shadows.cend(), [](const auto& s) { return s.has_value(); });
    return anyShadow ? u"Change Shadow"_s : u"Remove Shadow"_s;
}

PresentationEditResult SetShapeShadows::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (shadows.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // `QHash` has no fixed order, so with two bad shadows either one's error may be returned.
    for (const std::optional<DropShadow>& shadow : shadows) {
        if (auto checked = checkShapeShadow(shadow); !checked) {
            return std::unexpected(std::move(checked.error()));
        }
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        // Checking the kinds inside the write loop instead could leave some layers changed when a
        // later key turns out not to be a shape.
        if (auto kinds = CommandSteps::checkLayerKinds<ShapeLayer>(shadows.keys(), slide); !kinds) {
            return kinds;
        }
        for (auto it = shadows.cbegin(); it != shadows.cend(); ++it) {
            auto shaded =
                    CommandSteps::updateLayerOfKind<ShapeLayer>(slide, it.key(), [&it](ShapeLayer& shape) {
                        // An absent value is assigned like any other, which clears the layer's
                        // shadow.
                        shape.shadow = it.value();
                    });
            if (!shaded) {
                return shaded;
            }
        }
        return {};
    });
}

} // namespace qm
