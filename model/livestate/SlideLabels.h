#pragma once

#include <QString>

namespace qm {

struct Slide;

// Short names of a slide for the operator's views and the return line.
namespace SlideLabels {

// Book, chapter and verse of a scripture slide, such as "John 3:16" or "Psalm 23:1";
// any other slide, a passage title card included, gives its list label.
[[nodiscard]] QString shortReference(const Slide& slide);
// Chapter and verse of a scripture slide, such as "3:16a"; else its list label.
[[nodiscard]] QString chapterVerseLabel(const Slide& slide);

} // namespace SlideLabels

} // namespace qm
