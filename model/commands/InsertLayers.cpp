/*
 * Inserts a block of layers into one slide, keeping their order. What can be judged from the
 * command alone, namely emptiness, repeated identifiers and unsavable numbers, is checked before
 * the slide is looked up; clashes with existing layers and the gap need the slide and are checked
 * inside the change.
 */
#include "model/commands/InsertLayers.h"

#include "model/commands/CommandSteps.h"

#include <QSet>

namespace qm {

// The title is counted from the member, since the parameter has already been moved from; this
// relies on layers being declared before m_name. It is fixed here and does not follow later
// changes to layers.
InsertLayers::InsertLayers(
        QList<Layer> newLayers,
        ModelID<Slide> slide,
        std::optional<qint64> at,
        std::optional<QString> name)
    : slideID(std::move(slide))
    , layers(std::move(newLayers))
    , index(at)
    , m_name(name ? std::move(*name)
                  : CommandSteps::countedTitle(u"Add", this->layers.size(), CommandSteps::CountedNoun::Layer))
{}

PresentationEditResult InsertLayers::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (layers.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    QSet<ModelID<Layer>> ids;
    for (const Layer& layer : layers) {
        if (ids.contains(layer.id)) {
            return std::unexpected(PresentationEditError::duplicateID());
        }
        ids.insert(layer.id);
    }
    if (auto savable = CommandSteps::checkSavable(layers, u"layers"); !savable) {
        return std::unexpected(std::move(savable.error()));
    }
    return CommandSteps::changeSlide(presentation, slideID, [&](Slide& slide) -> Checked {
        for (const Layer& existing : slide.layers) {
            if (ids.contains(existing.id)) {
                return std::unexpected(PresentationEditError::duplicateID());
            }
        }
        const qint64 position = index.value_or(slide.layers.size());
        // first() and sliced() below need a position within the list. The layer count itself is
        // allowed and appends at the end.
        if (position < 0 || position > slide.layers.size()) {
            return std::unexpected(PresentationEditError::layerIndexOutOfRange(position));
        }
        QList<Layer> result;
        result.reserve(slide.layers.size() + layers.size());
        // Inserting x, y at gap 1 of a, b, c gives a, x, y, b, c.
        result.append(slide.layers.first(position));
        result.append(layers);
        result.append(slide.layers.sliced(position));
        slide.layers = std::move(result);
        return {};
    });
}

} // namespace qm
