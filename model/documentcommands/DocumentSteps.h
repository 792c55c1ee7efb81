#pragma once

#include "model/commands/CommandSteps.h"
#include "model/content/ImageFill.h"
#include "model/content/VideoFill.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/presentation/SlideNode.h"
#include "model/theme/Background.h"

#include <QString>

#include <concepts>
#include <type_traits>
#include <variant>

namespace qm {

// Steps that the document-wide commands (grouping, guides, media, themes) share.
namespace DocumentSteps {

// Every slide in document order, top level and grouped, read or changed in place.
// Unlike repeated `updateSlide` calls this reaches each slide once, also when
// identifiers repeat.
template<class P, class Visit>
requires std::same_as<std::remove_const_t<P>, Presentation>
void forEachSlide(P& presentation, Visit visit)
{
    for (auto& node : presentation.nodes) {
        if (auto* slide = std::get_if<Slide>(&node.value)) {
            visit(*slide);
        } else {
            for (auto& grouped : std::get<SlideGroup>(node.value).slides) {
                visit(grouped);
            }
        }
    }
}

// The first top-level group with the identifier, or null.
[[nodiscard]] SlideGroup* findGroup(Presentation& presentation, const ModelID<SlideGroup>& id);
[[nodiscard]] const SlideGroup* findGroup(const Presentation& presentation, const ModelID<SlideGroup>& id);

// Keeps, in their order, only the embedded themes that the presentation or one of its
// groups names.
void dropUnreferencedThemes(Presentation& presentation);

// A guide position must be finite; it has no range.
[[nodiscard]] CommandSteps::Checked checkGuidePosition(double position);

// Media is matched by content hash alone.
[[nodiscard]] inline bool shows(const ImageFill& fill, const QString& contentHash)
{
    return fill.media.contentHash == contentHash;
}
[[nodiscard]] inline bool shows(const VideoFill& fill, const QString& contentHash)
{
    return fill.media.contentHash == contentHash;
}
// A picture or video fill with the hash; colour, gradient and scene fills show none.
[[nodiscard]] bool shows(const Background& background, const QString& contentHash);

} // namespace DocumentSteps

} // namespace qm
