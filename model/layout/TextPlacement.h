#pragma once

#include "model/coding/JsonCoding.h"
#include "model/theme/TextStyle.h"

#include <QHashFunctions>

#include <optional>

namespace qm {

// How a layout sets the text of one slot.
struct TextPlacement
{
    double fontSize = 0; // design-canvas points
    TextStyle::Alignment alignment = TextStyle::Alignment::Center;
    double lineHeight = 1; // in the unit of TextStyle::lineHeight
    std::optional<double> letterSpacing;

    // The style of a generated text layer: only what the layout decides is set, the
    // rest is left for the theme and the slide's overrides.
    [[nodiscard]] TextStyle textStyle() const;

    friend bool operator==(const TextPlacement&, const TextPlacement&) = default;

    [[nodiscard]] static Decoded<TextPlacement> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const TextPlacement& placement, size_t seed = 0);

} // namespace qm
