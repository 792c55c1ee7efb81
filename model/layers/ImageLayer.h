/*
 * Holds a picture layer's own settings as a plain value; position, rotation and opacity belong to
 * the enclosing Layer.
 */
#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/ImageFill.h"
#include "model/layers/LayerBlendMode.h"

#include <QHashFunctions>

namespace qm {

// A picture placed by the user.
struct ImageLayer
{
    ImageFill image;
    bool isFlippedHorizontally = false;
    bool isFlippedVertically = false;
    double cornerRadius = 0; // points
    LayerBlendMode blendMode = LayerBlendMode::Normal;

    // A new field joins this comparison by itself, but qHash, fromJson and toJson list the fields
    // by hand.
    friend bool operator==(const ImageLayer&, const ImageLayer&) = default;

    [[nodiscard]] static Decoded<ImageLayer> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const ImageLayer& layer, size_t seed = 0);

} // namespace qm
