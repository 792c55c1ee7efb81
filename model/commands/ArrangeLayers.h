#pragma once

#include "model/commands/ReorderLayers.h"
#include "model/core/ModelID.h"

#include <QSet>
#include <QString>

#include <optional>

namespace qm {

struct Slide;

// The four front-to-back arrange actions as layer reorders. Identifiers that name no
// layer of the slide are ignored when the target is computed but stay in the command,
// which then fails on them when applied.
namespace ArrangeLayers {

[[nodiscard]] QString bringForwardName(); // "Bring Forward"
[[nodiscard]] QString sendBackwardName(); // "Send Backward"
[[nodiscard]] QString bringToFrontName(); // "Bring to Front"
[[nodiscard]] QString sendToBackName();   // "Send to Back"

// Each gives nothing when the action would leave the order as it is.
// In front of the layer directly in front of the frontmost selected one.
[[nodiscard]] std::optional<ReorderLayers> bringForward(
        const QSet<ModelID<Layer>>& layerIDs,
        const Slide& slide);
// Behind the layer directly behind the backmost selected one.
[[nodiscard]] std::optional<ReorderLayers> sendBackward(
        const QSet<ModelID<Layer>>& layerIDs,
        const Slide& slide);
[[nodiscard]] std::optional<ReorderLayers> bringToFront(
        const QSet<ModelID<Layer>>& layerIDs,
        const Slide& slide);
[[nodiscard]] std::optional<ReorderLayers> sendToBack(
        const QSet<ModelID<Layer>>& layerIDs,
        const Slide& slide);

// The set names at least one of the slide's layers and not all of them.
[[nodiscard]] bool canArrange(const QSet<ModelID<Layer>>& layerIDs, const Slide& slide);

} // namespace ArrangeLayers

} // namespace qm
