#pragma once

#include "model/content/ContentSlot.h"
#include "model/core/SlideKind.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

namespace qm {

// What layouts know about content slots: the keys that name them in layout files, the
// slide kinds they belong to and the names of the layers generated for them.
namespace ContentSlotLayout {

// "heading", "verseText" ... and "media" followed by the index in decimal ("media0").
[[nodiscard]] QString layoutKey(const ContentSlot& slot);
// The inverse of layoutKey: the seven fixed keys exactly, or "media" followed by an
// optional sign and decimal digits giving an index from 0 to the largest 64-bit
// integer ("media01" is index 1). Anything else names no slot.
[[nodiscard]] std::optional<ContentSlot> fromLayoutKey(QStringView key);
// The slide kinds whose layouts may place the slot.
[[nodiscard]] QSet<SlideKind> kinds(const ContentSlot& slot);
// Every slot but media holds text.
[[nodiscard]] bool isText(const ContentSlot& slot);
// "Heading" ... "Media" for media0, "Media 2" for media1.
[[nodiscard]] QString layerName(const ContentSlot& slot);

} // namespace ContentSlotLayout

} // namespace qm
