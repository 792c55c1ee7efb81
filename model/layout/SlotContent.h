#pragma once

#include "model/content/ContentSlot.h"
#include "model/content/MediaContent.h"
#include "model/content/ScriptureContent.h"
#include "model/content/SlideContent.h"
#include "model/content/SongSlideContent.h"
#include "model/songs/ChordedLine.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm {

// What a slide's content shows in each slot: the text a generated text layer draws
// and the media a generated media layer shows.
namespace SlotContent {

// The text for a slot of the content's own kind, an empty one included; none for
// every other pairing, every media slot, and media and blank contents.
[[nodiscard]] std::optional<QString> text(const SlideContent& content, const ContentSlot& slot);
// For the media slot with index 0 only: a text content's picture or a media content
// itself.
[[nodiscard]] std::optional<MediaContent> media(const SlideContent& content, const ContentSlot& slot);
// The kind's text slots in order; empty for media and blank.
[[nodiscard]] QList<ContentSlot> textSlots(const SlideContent& content);

// The title when there is one (even an empty one), else "John 3:16 KJV": the book's
// name ("Psalm" for the Psalms, the code for a book the canon does not know), the
// chapter, the verse label and the translation.
[[nodiscard]] QString referenceLabel(const ScriptureContent& content);

// Each shown line taken apart into words and chords.
[[nodiscard]] QList<ChordedLine> chordLines(const SongSlideContent& content);
// The words of the shown lines without chords, one line feed between lines.
[[nodiscard]] QString audienceText(const SongSlideContent& content);

} // namespace SlotContent

} // namespace qm
