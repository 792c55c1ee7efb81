#pragma once

#include "model/coding/JsonCoding.h"
#include "model/commands/PresentationCommand.h"
#include "model/core/ModelID.h"

#include <QString>

#include <array>
#include <type_traits>

namespace qm {

struct Layer;

// Mirrors a picture layer: turns one of its two flip flags over, so the same command
// applied twice restores the layer.
struct FlipImageLayer final : PresentationCommand
{
    enum class Axis {
        Horizontal,
        Vertical,
    };

    FlipImageLayer(ModelID<Layer> layer, ModelID<Slide> in, Axis flipAxis);

    ModelID<Slide> slideID;
    ModelID<Layer> layerID;
    Axis axis = Axis::Horizontal;

    // "Flip Vertically" or "Flip Horizontally".
    [[nodiscard]] QString name() const override;
    // `slideNotFound`, `layerNotFound`, `notAnImageLayer`; nothing changes on failure.
    [[nodiscard]] PresentationEditResult apply(Presentation& presentation) const override;
};

constexpr auto rawTexts(std::type_identity<FlipImageLayer::Axis>)
{
    using Axis = FlipImageLayer::Axis;
    return std::to_array<RawText<Axis>>({{Axis::Horizontal, u"horizontal"}, {Axis::Vertical, u"vertical"}});
}

} // namespace qm
