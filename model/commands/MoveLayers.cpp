/*
 * Shifts a set of layers on one slide by a common offset. The offsets are checked before the slide
 * is looked up, then all the layers are checked to exist, and only then do the frames change, one
 * by one. A sum can still overflow after earlier layers have moved, so the rule that a failed
 * command changes nothing rests on changeSlide not keeping a slide whose callback failed.
 */
#include "model/commands/MoveLayers.h"

using namespace Qt::StringLiterals;

namespace qm {

QString MoveLayers::name() const
{
    return CommandSteps::countedTitle(u"Move", layerIDs.size(), CommandSteps::CountedNoun::Layer);
}

PresentationEditResult MoveLayers::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (layerIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    if (auto x = CommandSteps::checkFinite(offsetX, u"offsetX"_s); !x) {
        return std::unexpected(std::move(x.error()));
    }
    if (auto y = CommandSteps::checkFinite(offsetY, u"offsetY"_s); !y) {
        return std::unexpected(std::move(y.error()));
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        if (auto exist = CommandSteps::checkLayersExist(layerIDs, slide); !exist) {
            return exist;
        }
        for (const ModelID<Layer>& id : layerIDs) {
            auto moved = CommandSteps::updateLayer(slide, id, [this](Layer& layer) -> Checked {
                // Two large finite numbers can still add up to infinity.
                const double x = layer.frame.x + offsetX;
                const double y = layer.frame.y + offsetY;
                if (auto finite = CommandSteps::checkFinite(x, u"offsetX"_s); !finite) {
                    return finite;
                }
                if (auto finite = CommandSteps::checkFinite(y, u"offsetY"_s); !finite) {
                    return finite;
                }
                // Both sums are checked before either is stored, so a layer never gets a new x
                // with an old y. With offsetX -30 a frame at x 100 goes to 70.
                layer.frame.x = x;
                layer.frame.y = y;
                return {};
            });
            if (!moved) {
                return moved;
            }
        }
        return {};
    });
}

} // namespace qm
