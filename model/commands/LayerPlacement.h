#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/SlideRect.h"

#include <QHashFunctions>

namespace qm {

struct Layer;

// Where a layer stands: its frame and its rotation, as alignment computes them and
// SetLayerPlacements applies them.
struct LayerPlacement
{
    SlideRect frame;
    double rotation = 0; // degrees, as the layer stores it

    [[nodiscard]] static LayerPlacement of(const Layer& layer);

    friend bool operator==(const LayerPlacement&, const LayerPlacement&) = default;
    friend size_t qHash(const LayerPlacement& p, size_t seed = 0)
    {
        return qHashMulti(seed, p.frame, p.rotation);
    }

    [[nodiscard]] static Decoded<LayerPlacement> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
