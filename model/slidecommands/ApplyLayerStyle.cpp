/*
 * Pastes a copied style onto chosen layers of one slide. An empty set or an unsavable style is
 * turned away first; the rest runs as an edit passed to `changeSlide`.
 */
#include "model/slidecommands/ApplyLayerStyle.h"

using namespace Qt::StringLiterals;

namespace qm {

QString ApplyLayerStyle::name() const
{
    return u"Paste Style"_s;
}

PresentationEditResult ApplyLayerStyle::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (layerIDs.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    if (auto savable = CommandSteps::checkSavable(style, {}); !savable) {
        return std::unexpected(std::move(savable.error()));
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        // Checked for the whole set before the loop, so a missing layer is reported before another
        // has been restyled.
        if (auto exist = CommandSteps::checkLayersExist(layerIDs, slide); !exist) {
            return exist;
        }
        for (const ModelID<Layer>& id : layerIDs) {
            auto restyled = CommandSteps::updateLayer(slide, id, [this](Layer& layer) {
                layer.opacity = style.opacity;
                // Without a text style in the paste, a text layer keeps its own.
                if (auto* text = layer.kind.as<TextLayer>(); text && style.textStyle) {
                    text->style = *style.textStyle;
                }
            });
            if (!restyled) {
                return restyled;
            }
        }
        return {};
    });
}

} // namespace qm
