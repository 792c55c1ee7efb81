/*
 * Writes new frames, rotations and font sizes to the layers of one slide as a single command. The
 * numbers are checked before the slide is touched; inside changeSlide the layers are checked for
 * existence, then placements and font sizes are written in turn. An error at any point is returned
 * at once and ends the work.
 */
#include "model/slidecommands/TransformLayers.h"

#include "model/commands/CommandSteps.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qm {

// The default title counts the placements member, not the parameter, which has been moved from by
// then. This relies on placements being declared before m_name. Font sizes don't count: two
// placements and three font sizes give "Resize 2 Layers".
TransformLayers::TransformLayers(
        QHash<ModelID<Layer>, LayerPlacement> newPlacements,
        QHash<ModelID<Layer>, double> newFontSizes,
        ModelID<Slide> in,
        std::optional<QString> title)
    : slideID(std::move(in))
    , placements(std::move(newPlacements))
    , fontSizes(std::move(newFontSizes))
    , m_name(title ? std::move(*title) : resizeName(placements.size()))
{}

QString TransformLayers::resizeName(qsizetype count)
{
    return CommandSteps::countedTitle(u"Resize", count, CommandSteps::CountedNoun::Layer);
}

QString TransformLayers::rotateName(qsizetype count)
{
    return CommandSteps::countedTitle(u"Rotate", count, CommandSteps::CountedNoun::Layer);
}

PresentationEditResult TransformLayers::apply(Presentation& presentation) const
{
    using CommandSteps::Checked;
    if (placements.isEmpty() && fontSizes.isEmpty()) {
        return std::unexpected(PresentationEditError::nothingToChange());
    }
    // Checked ahead of the slide lookup, so a bad number is reported even when the slide does not
    // exist.
    for (const LayerPlacement& placement : placements) {
        if (auto savable = CommandSteps::checkSavable(placement, {}); !savable) {
            return std::unexpected(std::move(savable.error()));
        }
    }
    for (const double size : fontSizes) {
        if (auto finite = CommandSteps::checkFinite(size, u"fontSize"_s); !finite) {
            return std::unexpected(std::move(finite.error()));
        }
    }
    return CommandSteps::changeSlide(presentation, slideID, [this](Slide& slide) -> Checked {
        // A layer may appear in both hashes; the set holds it once.
        QSet<ModelID<Layer>> named(placements.keyBegin(), placements.keyEnd());
        named.unite(QSet<ModelID<Layer>>(fontSizes.keyBegin(), fontSizes.keyEnd()));
        if (auto exist = CommandSteps::checkLayersExist(named, slide); !exist) {
            return exist;
        }
        // A font size refused after the placements were written leaves them on this
        // copy of the slide only: it is stored back when everything succeeded.
        for (auto it = placements.cbegin(); it != placements.cend(); ++it) {
            auto placed = CommandSteps::updateLayer(slide, it.key(), [&it](Layer& layer) {
                layer.frame = it.value().frame;
                layer.rotation = it.value().rotation;
            });
            if (!placed) {
                return placed;
            }
        }
        // QHash has no fixed order, so with several layers of a wrong kind it is open which one
        // the error names.
        for (auto it = fontSizes.cbegin(); it != fontSizes.cend(); ++it) {
            auto sized = CommandSteps::updateLayerOfKind<TextLayer>(slide, it.key(), [&it](TextLayer& text) {
                text.style.fontSize = it.value();
            });
            if (!sized) {
                return sized;
            }
        }
        return {};
    });
}

} // namespace qm
