/*
 * Gives each image layer named in a hash its own corner radius. The radii are checked first, then
 * the kinds of all the layers, and the values are written last.
 */
#include "model/commands/SetImageLayerCornerRadii.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetImageLayerCornerRadii::SetImageLayerCornerRadii(QHash<ModelID<Layer>, double> values, ModelID<Slide> slide)
    : slideID(std::move(slide))
    , radii(std::move(values))
{}

QString SetImageLayerCornerRadii::name() const
{
    return u"Change Corner Radius"_s;
}

PresentationEditResult SetImageLayerCornerRadii::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (radii.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // One bad radius refuses the whole command: with 8 for one layer and -1 for another, neither
    // changes.
    for (double radius : radii) {
        if (auto length = CommandSteps::checkLength(radius, u"cornerRadius"_s); !length) {
            return std::unexpected(std::move(length.error()));
        }
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        // Covers every key before the first write, so a layer of another kind stops the command
        // while the slide is still as it was.
        if (auto kinds = CommandSteps::checkLayerKinds<ImageLayer>(radii.keys(), slide); !kinds) {
            return kinds;
        }
        // The hash has no defined order, which does not matter because each key names a different
        // layer.
        for (auto it = radii.cbegin(); it != radii.cend(); ++it) {
            auto rounded =
                    CommandSteps::updateLayerOfKind<ImageLayer>(slide, it.key(), [&it](ImageLayer& image) {
                        image.cornerRadius = it.value();
                    });
            if (!rounded) {
                return rounded;
            }
        }
        return {};
    });
}

} // namespace qm
