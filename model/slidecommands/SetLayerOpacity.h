#pragma once

#include "model/commands/CommandSteps.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QSet>
#include <QString>

namespace qm {

// Sets the opacity of layers of any kind on one slide.
struct SetLayerOpacity final : PresentationCommand
{
    // The opacity is brought into 0...1 here only; one not a number is kept and
    // refused by `apply`.
    template<IDSequence<Layer> R>
    SetLayerOpacity(double value, const R& layers, ModelID<Slide> in)
        : slideID(std::move(in))
        , layerIDs(CommandSteps::idSet<Layer>(layers))
        , opacity(clampedOpacity(value))
    {}

    ModelID<Slide> slideID;
    QSet<ModelID<Layer>> layerIDs;
    double opacity = 1;

    // "Change Opacity".
    [[nodiscard]] QString name() const override;
    // `nothingToChange`; `valueOutOfRange` "opacity" when it is not finite;
    // `slideNotFound`; `layerNotFound`; all before any change.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;

private:
    [[nodiscard]] static double clampedOpacity(double value);
};

} // namespace qm
