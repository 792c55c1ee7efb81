#pragma once

#include "model/content/ContentSlot.h"
#include "model/presentation/PresentationEditError.h"
#include "model/presentation/Slide.h"

#include <QList>
#include <QString>

#include <expected>
#include <optional>

namespace qm {

// The texts of a slide that the operator may edit, read and written through the slot
// that shows them. One table decides all three operations: a text content's heading,
// body and footer; a scripture content's verse text; a song content's lyrics. Every
// other pairing (reference, section label, media, and media and blank contents) has no
// editable text.
namespace SlideText {

// The slot's text, an empty one included; none outside the table. Lyrics read as the
// shown lines joined with line feeds, chords and all.
[[nodiscard]] std::optional<QString> text(const Slide& slide, const ContentSlot& slot);

// Writes the slot's text into the slide's content; `textNotEditable` with the slot
// outside the table, the slide unchanged. Only the shown text changes: a scripture
// slide keeps its source text, a song slide its source lines and section label.
[[nodiscard]] std::expected<void, PresentationEditError> setText(
        Slide& slide,
        const QString& text,
        const ContentSlot& slot);

// The editable slots in their fixed order: heading, body, footer for text; verse text
// for scripture; lyrics for song; none otherwise.
[[nodiscard]] QList<ContentSlot> editableTextSlots(const Slide& slide);

} // namespace SlideText

} // namespace qm
