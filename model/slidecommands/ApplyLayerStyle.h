#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"
#include "model/slidecommands/LayerStyle.h"

#include <QSet>
#include <QString>

namespace qm {

// Paste Style for layers of one slide: every layer takes the style's opacity; a text
// layer also takes its text style whole (fields absent in it become absent) when the
// style has one. Layers of other kinds take the opacity only.
struct ApplyLayerStyle final : PresentationCommand
{
    template<IDSequence<Layer> R>
    ApplyLayerStyle(LayerStyle pasted, const R& to, ModelID<Slide> in)
        : slideID(std::move(in))
        , layerIDs(CommandSteps::idSet<Layer>(to))
        , style(std::move(pasted))
    {}

    ModelID<Slide> slideID;
    QSet<ModelID<Layer>> layerIDs;
    LayerStyle style; // stored as given; the opacity is not clamped

    // "Paste Style".
    [[nodiscard]] QString name() const override;
    // `nothingToChange`; `valueOutOfRange` for a number that could not be saved;
    // `slideNotFound`; `layerNotFound`; all before any change. The change lists the
    // slide, also when no layer changed.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

} // namespace qm
