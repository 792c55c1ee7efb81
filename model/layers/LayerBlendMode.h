#pragma once

#include "model/coding/JsonCoding.h"

#include <QList>

#include <array>
#include <type_traits>

namespace qm {

// How an image layer is composited over what lies below it: the standard separable
// blend modes of these names; normal is plain source-over.
enum class LayerBlendMode {
    Normal,
    Multiply,
    Screen,
    Darken,
    Lighten,
};

[[nodiscard]] inline QList<LayerBlendMode> allLayerBlendModes()
{
    return {LayerBlendMode::Normal,
            LayerBlendMode::Multiply,
            LayerBlendMode::Screen,
            LayerBlendMode::Darken,
            LayerBlendMode::Lighten};
}

constexpr auto rawTexts(std::type_identity<LayerBlendMode>)
{
    return std::to_array<RawText<LayerBlendMode>>({
            {LayerBlendMode::Normal, u"normal"},
            {LayerBlendMode::Multiply, u"multiply"},
            {LayerBlendMode::Screen, u"screen"},
            {LayerBlendMode::Darken, u"darken"},
            {LayerBlendMode::Lighten, u"lighten"},
    });
}

} // namespace qm
