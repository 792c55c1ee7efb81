#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/ContentSlot.h"
#include "model/core/ModelID.h"
#include "model/core/SlideRect.h"
#include "model/layers/ImageLayer.h"
#include "model/layers/ShapeLayer.h"
#include "model/layers/TextLayer.h"
#include "model/layers/VideoLayer.h"

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <variant>

namespace qm {

// One layer of a slide. A layer with a slot was generated for a layout and belongs to
// the layout engine; one without is the user's. Nothing is validated: any rotation,
// opacity or frame is kept as it comes.
struct Layer
{
    // What the layer shows: {"text": {"_0": {...}}} and so on.
    struct Kind
    {
        std::variant<TextLayer, ImageLayer, VideoLayer, ShapeLayer> value;

        [[nodiscard]] static Kind text(TextLayer layer) { return {std::move(layer)}; }
        [[nodiscard]] static Kind image(ImageLayer layer) { return {std::move(layer)}; }
        [[nodiscard]] static Kind video(VideoLayer layer) { return {std::move(layer)}; }
        [[nodiscard]] static Kind shape(ShapeLayer layer) { return {std::move(layer)}; }

        // The payload of one case, or null.
        template<class Case>
        [[nodiscard]] const Case* as() const
        {
            return std::get_if<Case>(&value);
        }
        template<class Case>
        [[nodiscard]] Case* as()
        {
            return std::get_if<Case>(&value);
        }

        friend bool operator==(const Kind&, const Kind&) = default;

        [[nodiscard]] static Decoded<Kind> fromJson(const JsonReader& in);
        [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
    };

    ModelID<Layer> id;
    QString name;
    Kind kind;
    SlideRect frame;
    double rotation = 0; // degrees about the frame's centre
    double opacity = 1;
    bool isHidden = false;
    bool isLocked = false; // cannot be selected on the canvas
    std::optional<ContentSlot> slot;

    friend bool operator==(const Layer&, const Layer&) = default;

    [[nodiscard]] static Decoded<Layer> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const Layer::Kind& kind, size_t seed = 0);
[[nodiscard]] size_t qHash(const Layer& layer, size_t seed = 0);

} // namespace qm
