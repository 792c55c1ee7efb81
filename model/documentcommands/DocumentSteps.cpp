/*
 * Small helpers shared by the document commands: finding a group, removing unused themes, checking
 * a guide position and testing whether a background shows given media.
 */
#include "model/documentcommands/DocumentSteps.h"

#include "model/styling/PresentationThemes.h"

#include <cmath>

namespace qm::DocumentSteps {

namespace {

// One body serves the const and the non-const lookup. Only top-level nodes are searched; the first
// match wins, and null means there is none.
template<class P, class G>
G* findGroupIn(P& presentation, const ModelID<SlideGroup>& id)
{
    for (auto& node : presentation.nodes) {
        auto* group = std::get_if<SlideGroup>(&node.value);
        if (group && group->id == id) {
            return group;
        }
    }
    return nullptr;
}

} // namespace

SlideGroup* findGroup(Presentation& presentation, const ModelID<SlideGroup>& id)
{
    return findGroupIn<Presentation, SlideGroup>(presentation, id);
}

const SlideGroup* findGroup(const Presentation& presentation, const ModelID<SlideGroup>& id)
{
    return findGroupIn<const Presentation, const SlideGroup>(presentation, id);
}

void dropUnreferencedThemes(Presentation& presentation)
{
    // Callers must update the theme references first, or a theme about to be used would be removed
    // here.
    const QList<ModelID<Theme>> referenced = PresentationThemes::referencedThemeIDs(presentation);
    presentation.themes.removeIf(
            [&referenced](const Theme& theme) { return !referenced.contains(theme.id); });
}

CommandSteps::Checked checkGuidePosition(double position)
{
    // Only infinities and not-a-number are refused; negative or very large positions pass.
    if (!std::isfinite(position)) {
        return std::unexpected(PresentationEditError::invalidGuidePosition());
    }
    return {};
}

// Only image and video fills can match the hash; another kind of fill gives false.
bool shows(const Background& background, const QString& contentHash)
{
    if (const auto* image = std::get_if<ImageFill>(&background.fill.value)) {
        return shows(*image, contentHash);
    }
    if (const auto* video = std::get_if<VideoFill>(&background.fill.value)) {
        return shows(*video, contentHash);
    }
    return false;
}

} // namespace qm::DocumentSteps
