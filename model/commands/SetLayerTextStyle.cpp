/*
 * Replaces the style of one text layer as a whole, after checking that the new style can be saved.
 */
#include "model/commands/SetLayerTextStyle.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetLayerTextStyle::SetLayerTextStyle(TextStyle value, ModelID<Layer> layer, ModelID<Slide> slide)
    : slideID(std::move(slide))
    , layerID(std::move(layer))
    , style(std::move(value))
{}

QString SetLayerTextStyle::name() const
{
    return u"Change Text Style"_s;
}

PresentationEditResult SetLayerTextStyle::apply(Presentation& presentation) const
{
    // This comes before the lookup, so a style that fails is refused whether or not the slide and
    // the layer exist. The text layer is then not touched at all.
    if (auto savable = CommandSteps::checkSavable(style, u"style"); !savable) {
        return std::unexpected(std::move(savable.error()));
    }
    return CommandSteps::updateLayerOfKind<TextLayer>(
            presentation,
            slideID,
            layerID,
            [this](TextLayer& text) { text.style = style; });
}

} // namespace qm
