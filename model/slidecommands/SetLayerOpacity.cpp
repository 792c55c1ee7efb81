/*
 * Gives several layers of one slide the same opacity. The constructor limits the value through
 * `clampedOpacity`, and `apply` checks it before editing the slide inside `changeSlide`.
 */
#include "model/slidecommands/SetLayerOpacity.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qm {

// Both comparisons are false for a value that is not a number, so it falls through unchanged.
// Infinity becomes 1 and -0.2 becomes 0.
double SetLayerOpacity::clampedOpacity(double value)
{
    if (value < 0) {
        return 0;
    }
    if (value > 1) {
        return 1;
    }
    return value;
}

QString SetLayerOpacity::name() const
{
    return u"Change Opacity"_s;
}

PresentationEditResult SetLayerOpacity::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (layerIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    if (auto finite = CommandSteps::checkFinite(opacity, u"opacity"_s); !finite) {
        return std::unexpected(std::move(finite.error()));
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        // Every layer is checked before the loop, so an unknown one is refused before the first
        // opacity is set.
        if (auto exist = CommandSteps::checkLayersExist(layerIDs, slide); !exist) {
            return exist;
        }
        for (const ModelID<Layer>& id : layerIDs) {
            auto changed =
                    CommandSteps::updateLayer(slide, id, [this](Layer& layer) { layer.opacity = opacity; });
            if (!changed) {
                return changed;
            }
        }
        return {};
    });
}

} // namespace qm
