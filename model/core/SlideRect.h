#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/SlideSize.h"

#include <QHashFunctions>

namespace qm {

// A position and size on the slide's design canvas, in points. Nothing is checked:
// zero, negative and non-finite values are kept; `isPositive` tells a usable one.
struct SlideRect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static SlideRect covering(const SlideSize& size) { return {0, 0, size.width, size.height}; }

    [[nodiscard]] double minX() const { return x; }
    [[nodiscard]] double minY() const { return y; }
    [[nodiscard]] double maxX() const { return x + width; }
    [[nodiscard]] double maxY() const { return y + height; }
    [[nodiscard]] bool isPositive() const { return width > 0 && height > 0; }
    // Edges may coincide: a rectangle contains itself.
    [[nodiscard]] bool contains(const SlideRect& other) const;
    // Rectangles that only touch do not overlap.
    [[nodiscard]] bool overlaps(const SlideRect& other) const;
    [[nodiscard]] SlideSize size() const { return {width, height}; }
    // "(96, 54) 1728×972"
    [[nodiscard]] QString description() const;

    friend bool operator==(const SlideRect&, const SlideRect&) = default;
    friend size_t qHash(const SlideRect& r, size_t seed = 0)
    {
        return qHashMulti(seed, r.x, r.y, r.width, r.height);
    }

    [[nodiscard]] static Decoded<SlideRect> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
