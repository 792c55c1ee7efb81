/*
 * Declares the value type for a drawn shape, with its nested outline type, equality, hashing and
 * JSON conversion. The defaults describe a plain rectangle with no fill, outline or shadow, and
 * the shape's texts are supplied through a separate overload at the end.
 */
#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/RGBAColor.h"
#include "model/theme/DropShadow.h"

#include <QHashFunctions>
#include <QList>

#include <array>
#include <optional>
#include <type_traits>

namespace qm {

// A rectangle or ellipse, filled and stroked as set; nothing set draws nothing.
struct ShapeLayer
{
    // A new enumerator must also be added to allShapes and rawTexts, which list the values by
    // hand.
    enum class Shape {
        Rectangle,
        Ellipse,
    };

    struct Stroke
    {
        RGBAColor color;
        double width = 0; // points

        friend bool operator==(const Stroke&, const Stroke&) = default;
        friend size_t qHash(const Stroke& s, size_t seed = 0) { return qHashMulti(seed, s.color, s.width); }

        [[nodiscard]] static Decoded<Stroke> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    Shape shape = Shape::Rectangle;
    std::optional<RGBAColor> fill; // absent: not filled
    std::optional<Stroke> stroke;  // absent: no outline
    double cornerRadius = 0;       // a rectangle's corners, in points
    std::optional<DropShadow> shadow;

    [[nodiscard]] static QList<Shape> allShapes() { return {Shape::Rectangle, Shape::Ellipse}; }

    // Memberwise, so a field added later is compared at once; qHash lists its fields by hand and
    // has to be extended separately.
    friend bool operator==(const ShapeLayer&, const ShapeLayer&) = default;

    [[nodiscard]] static Decoded<ShapeLayer> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const ShapeLayer& layer, size_t seed = 0);

// The argument carries only a type, so the overload is chosen without needing a Shape value.
constexpr auto rawTexts(std::type_identity<ShapeLayer::Shape>)
{
    using Shape = ShapeLayer::Shape;
    return std::to_array<RawText<Shape>>({{Shape::Rectangle, u"rectangle"}, {Shape::Ellipse, u"ellipse"}});
}

} // namespace qm
