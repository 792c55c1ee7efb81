/*
 * Renames one layer by its position in the slide's list. The name is trimmed and checked first,
 * and the layer is searched for only inside the changeSlide callback.
 */
#include "model/commands/RenameLayer.h"

#include "model/commands/CommandSteps.h"

using namespace Qt::StringLiterals;

namespace qm {

RenameLayer::RenameLayer(ModelID<Layer> layer, ModelID<Slide> slide, QString name)
    : slideID(std::move(slide))
    , layerID(std::move(layer))
    , newName(std::move(name))
{}

QString RenameLayer::name() const
{
    return u"Rename Layer"_s;
}

PresentationEditResult RenameLayer::apply(Presentation& presentation) const
{
    auto trimmed = CommandSteps::trimmedName(newName);
    if (!trimmed) {
        return std::unexpected(std::move(trimmed.error()));
    }
    return CommandSteps::changeSlide(presentation, slideID, [&](Slide& slide) -> CommandSteps::Checked {
        // A negative index means that no layer matched, and it must be caught before it serves as
        // a subscript.
        const qsizetype index = CommandSteps::layerIndex(slide, layerID);
        if (index < 0) {
            return std::unexpected(PresentationEditError::layerNotFound(layerID, slide.id));
        }
        // Only this checked copy reaches the layer; newName keeps its outer white space.
        slide.layers[index].name = *trimmed;
        return {};
    });
}

} // namespace qm
