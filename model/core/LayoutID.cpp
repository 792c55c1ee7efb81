/*
 * Groups the named layouts by slide kind and reads a layout name from JSON. Reading passes on the
 * reader's error for a non-string and otherwise keeps the text unchecked, so a name outside these
 * lists still loads.
 */
#include "model/core/LayoutID.h"

namespace qm {

QList<LayoutID> LayoutID::builtIn(SlideKind kind)
{
    switch (kind) {
    case SlideKind::Text:
        return {titleCentered(), titleLeft(), titleBottom(), bodyCentered(), bodyTop(),
                bodyBottom(), quoteCentered(), quoteLeft(), lowerThird(), announcement()};
    case SlideKind::Scripture:
        return {referenceBelow(), referenceAbove(), referenceHidden(), scriptureTitleCard()};
    case SlideKind::Song:
        return {lyricsOnly(), lyricsWithSectionLabel()};
    case SlideKind::Media:
        return {fullScreen(), framed()};
    case SlideKind::Blank:
        break;
    }
    // Reached for Blank, and for a value that matches no enumerator.
    return {};
}

Decoded<LayoutID> LayoutID::fromJson(const JsonReader& in)
{
    auto text = in.readString();
    if (!text) {
        return std::unexpected(std::move(text.error()));
    }
    return LayoutID(std::move(*text));
}

} // namespace qm
