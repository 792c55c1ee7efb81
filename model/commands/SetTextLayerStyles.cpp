/*
 * Gives several text layers of one slide their styles as a single command. Each style must pass
 * the savable check before the slide is reached; inside `changeSlide` the kinds of all the layers
 * are checked, and then the styles are written.
 */
#include "model/commands/SetTextLayerStyles.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

SetTextLayerStyles::SetTextLayerStyles(QHash<ModelID<Layer>, TextStyle> values, ModelID<Slide> slide)
    : slideID(std::move(slide))
    , styles(std::move(values))
{}

QString SetTextLayerStyles::name() const
{
    return u"Change Text Style"_s;
}

PresentationEditResult SetTextLayerStyles::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    // An empty map is refused here, since both loops below would pass over it and report success
    // for a command that does nothing.
    if (styles.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    for (const TextStyle& style : styles) {
        if (auto savable = CommandSteps::checkSavable(style, u"style"); !savable) {
            return std::unexpected(std::move(savable.error()));
        }
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        if (auto kinds = CommandSteps::checkLayerKinds<TextLayer>(styles.keys(), slide); !kinds) {
            return kinds;
        }
        for (auto it = styles.cbegin(); it != styles.cend(); ++it) {
            auto styled = CommandSteps::updateLayerOfKind<TextLayer>(slide, it.key(), [&it](TextLayer& text) {
                // The whole style is replaced; nothing of the layer's former style is merged in.
                text.style = it.value();
            });
            if (!styled) {
                return styled;
            }
        }
        return {};
    });
}

} // namespace qm
