#pragma once

#include "model/content/MediaRef.h"

#include <QList>
#include <QString>

namespace qm {

struct Slide;

// What a copied slide takes along beyond itself: the media files it shows and its
// words for other programs.
namespace SlideCopy {

// The slide's own background picture or video, then its content's picture or media,
// then its picture and video layers, once per content hash. Media the slide has only
// from its theme are not listed.
[[nodiscard]] QList<MediaRef> mediaReferences(const Slide& slide);

// One line each: a text content's non-empty heading, body and footer; a scripture
// content's verse text, even when empty; a song content's lines, empty ones too; then
// the non-empty texts of the text layers bound to no slot (the bound ones show the
// content already listed).
[[nodiscard]] QString plainText(const Slide& slide);

} // namespace SlideCopy

} // namespace qm
