#pragma once

#include "model/coding/JsonCoding.h"
#include "model/layers/Layer.h"
#include "model/theme/TextStyle.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// The part of a layer's appearance that Copy Style takes and Paste Style gives to
// other layers: a text layer's own style and any layer's opacity. Text, geometry,
// name, flags, slot and the media or shape are never part of it.
struct LayerStyle
{
    std::optional<TextStyle> textStyle; // present when taken from a text layer
    double opacity = 1;                 // stored as given

    // The type under which the style travels on the style pasteboard.
    [[nodiscard]] static QString pasteboardType();

    // The text layer's own style as it is (not resolved against the theme), and the
    // opacity.
    [[nodiscard]] static LayerStyle of(const Layer& layer);

    friend bool operator==(const LayerStyle&, const LayerStyle&) = default;

    // The payload comes from the clipboard, so from any program: read strictly.
    // "opacity" is required and clamped into 0...1; "textStyle" may be missing or
    // null; other keys are ignored. A number that is not finite refuses the payload.
    [[nodiscard]] static Decoded<LayerStyle> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const LayerStyle& style, size_t seed = 0);

} // namespace qm
