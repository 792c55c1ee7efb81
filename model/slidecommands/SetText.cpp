/*
 * Puts a new text into one slide, addressed by content slot or by layer. The callback given to
 * changeSlide resolves the target: a slot goes straight to SlideText::setText, while a layer is
 * looked up first and, when it carries a slot, ends in that same function. Only a text layer
 * without a slot receives the text itself.
 */
#include "model/slidecommands/SetText.h"

#include "model/commands/CommandSteps.h"
#include "model/slidecommands/SlideText.h"

using namespace Qt::StringLiterals;

namespace qm {

SetText::SetText(QString newText, Target to, ModelID<Slide> in)
    : slideID(std::move(in))
    , target(std::move(to))
    , text(std::move(newText))
{}

SetText::SetText(QString newText, const ContentSlot& slot, ModelID<Slide> in)
    : SetText(std::move(newText), Target::slot(slot), std::move(in))
{}

SetText::SetText(QString newText, const ModelID<Layer>& layer, ModelID<Slide> in)
    : SetText(std::move(newText), Target::layer(layer), std::move(in))
{}

QString SetText::name() const
{
    return u"Edit Text"_s;
}

PresentationEditResult SetText::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        if (const auto* slot = std::get_if<ContentSlot>(&target.value)) {
            return SlideText::setText(slide, text, *slot);
        }
        const auto& layerID = std::get<ModelID<Layer>>(target.value);
        const qsizetype index = CommandSteps::layerIndex(slide, layerID);
        if (index < 0) {
            return std::unexpected(PresentationEditError::layerNotFound(layerID, slideID));
        }
        Layer& layer = slide.layers[index];
        // The kind is tested before the slot, so a layer of another kind is refused even when it
        // carries a slot whose text could be edited.
        auto* textLayer = layer.kind.as<TextLayer>();
        if (!textLayer) {
            return std::unexpected(PresentationEditError::notATextLayer(layerID));
        }
        if (layer.slot) {
            return SlideText::setText(slide, text, *layer.slot);
        }
        textLayer->text = text;
        return {};
    });
}

size_t qHash(const SetText::Target& target, size_t seed)
{
    if (const auto* slot = std::get_if<ContentSlot>(&target.value)) {
        // The leading 0, against 1 for a layer, is mixed in so that the two cases hash apart.
        return qHashMulti(seed, 0, *slot);
    }
    return qHashMulti(seed, 1, std::get<ModelID<Layer>>(target.value));
}

} // namespace qm
