#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"

#include <QString>

#include <optional>

namespace qm {

// What a group's caption prints: the passage's book and chapter-and-verse text for a
// scripture group, else the group's name without a reference.
struct GroupCaptionTitle
{
    QString title;
    std::optional<QString> reference;

    friend bool operator==(const GroupCaptionTitle&, const GroupCaptionTitle&) = default;
};

// The texts a slide-list row or group caption prints. Fixed English words assembled
// here; nothing is stored.
namespace SlideListText {

// The row's title: the heading, verse label, section label, media file name, or the
// kind's word where there is nothing better.
[[nodiscard]] QString listLabel(const Slide& slide);
// Whether the label names a section rather than a bare verse number.
[[nodiscard]] bool listLabelIsSection(const Slide& slide);
// The row's one line of content; empty for media and blank slides.
[[nodiscard]] QString listSnippet(const Slide& slide);
[[nodiscard]] bool isSplitVerse(const Slide& slide);

// "4 slides", "3 sections · 8 slides", "1 verse".
[[nodiscard]] QString listSummary(const SlideGroup& group);
// "2 / 5" for the second of five; absent for a slide the group does not hold.
[[nodiscard]] std::optional<QString> listPosition(const SlideGroup& group, const ModelID<Slide>& slideID);
[[nodiscard]] GroupCaptionTitle captionTitle(const SlideGroup& group);

} // namespace SlideListText

} // namespace qm
