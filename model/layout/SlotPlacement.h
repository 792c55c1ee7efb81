#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/ContentSlot.h"
#include "model/core/SlideRect.h"
#include "model/layout/MediaPlacement.h"
#include "model/layout/TextPlacement.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// One slot of a layout: where it sits on the design canvas and how its text or media
// is set there.
struct SlotPlacement
{
    ContentSlot slot;
    SlideRect frame;
    // The layout counts on this slot; validation reads it, the layout engine does not.
    bool isRequired = true;
    std::optional<TextPlacement> text;   // text slots only, in a valid layout
    std::optional<MediaPlacement> media; // media slots only, in a valid layout

    // "  heading  (96, 54) 1728×200  96pt center ×1.1", then "media r24" and
    // "optional" when they apply.
    [[nodiscard]] QString description() const;

    friend bool operator==(const SlotPlacement&, const SlotPlacement&) = default;

    // "slot" is the slot's layout key; a missing or null "required" means required.
    [[nodiscard]] static Decoded<SlotPlacement> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SlotPlacement& placement, size_t seed = 0);

} // namespace qm
