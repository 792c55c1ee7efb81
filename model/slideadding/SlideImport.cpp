/*
 * Prepares chosen slides of one presentation for insertion into another, changing neither. The
 * slides are picked from the source tree, the position is found in the destination, and each node
 * is then adapted to keep its look and duplicated. The position has to come first, because the
 * group it lies in supplies the theme that loose slides are compared against. Media references are
 * gathered afterwards from the finished nodes.
 */
#include "model/slideadding/SlideImport.h"

#include "model/clipboard/MediaReferenceList.h"
#include "model/clipboard/SlideCopy.h"
#include "model/slideadding/AddPlacement.h"
#include "model/slideadding/LookKeeping.h"
#include "model/styling/PresentationThemes.h"

#include <optional>

namespace qm {

namespace {

// Walks the source tree rather than the set, so the result has the source's order, and chosen
// identifiers that the source lacks have no effect.
QList<SlideNode> picked(const QSet<ModelID<Slide>>& chosen, const Presentation& source)
{
    QList<SlideNode> result;
    for (const SlideNode& node : source.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            if (chosen.contains(slide->id)) {
                result.append(node);
            }
            continue;
        }
        const auto& group = std::get<SlideGroup>(node.value);
        QList<Slide> slides;
        for (const Slide& slide : group.slides) {
            if (chosen.contains(slide.id)) {
                slides.append(slide);
            }
        }
        if (slides.isEmpty()) {
            continue;
        }
        SlideGroup taken = group;
        // Slides were only filtered out, so equal counts mean the whole group was chosen and it
        // keeps its kind. Three chosen out of five make a user group of three.
        if (slides.size() != group.slides.size()) {
            // A song or passage with slides left out no longer is that song or passage.
            taken.slides = std::move(slides);
            taken.kind = SlideGroup::Kind::user();
        }
        result.append(SlideNode{std::move(taken)});
    }
    return result;
}

// Kept when the identifier means the same theme on both sides, or nothing on both.
std::optional<ModelID<Theme>> importedGroupTheme(
        const std::optional<ModelID<Theme>>& themeID,
        const Presentation& source,
        const Presentation& destination)
{
    if (!themeID) {
        return std::nullopt;
    }
    // Compares what the identifier leads to on each side, because the same identifier may stand
    // for a differently edited theme in the destination.
    if (PresentationThemes::theme(source, *themeID) != PresentationThemes::theme(destination, *themeID)) {
        return std::nullopt;
    }
    return themeID;
}

} // namespace

SlideImport SlideImport::choosing(
        const QSet<ModelID<Slide>>& chosen,
        const Presentation& source,
        const Presentation& destination,
        const AddContext& context)
{
    SlideImport result;
    const QList<SlideNode> nodes = picked(chosen, source);
    result.position = AddPlacement::position(context, nodes, destination);

    // Stays empty for a top-level position, which is how the style resolution is told that no
    // group theme applies.
    std::optional<ModelID<Theme>> destinationGroupTheme;
    if (const std::optional<ModelID<SlideGroup>> groupID = AddPlacement::groupID(result.position)) {
        if (const std::optional<SlideGroup> group = destination.group(*groupID)) {
            destinationGroupTheme = group->themeID;
        }
    }

    result.nodes.reserve(nodes.size());
    for (const SlideNode& node : nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            // The slide was loose in the source, so it has no group theme there, but it may land
            // in a group that has one.
            const Slide kept = LookKeeping::keepingLook(
                    *slide,
                    source,
                    std::nullopt,
                    destination,
                    destinationGroupTheme);
            result.nodes.append(SlideNode{kept.duplicated()});
            continue;
        }
        SlideGroup group = std::get<SlideGroup>(node.value);
        // Saved before the group's theme is replaced, since the slides' former look can only be
        // resolved with the theme they had in the source.
        const std::optional<ModelID<Theme>> sourceTheme = group.themeID;
        group.themeID = importedGroupTheme(sourceTheme, source, destination);
        for (Slide& slide : group.slides) {
            // The group's theme is already the imported one here. If it was dropped, the slides
            // are compared with a group without a theme, and the values that differ become their
            // own.
            slide = LookKeeping::keepingLook(slide, source, sourceTheme, destination, group.themeID);
        }
        result.nodes.append(SlideNode{group.duplicated()});
    }
    return result;
}

QList<MediaRef> SlideImport::mediaReferences() const
{
    MediaReferenceList references;
    for (const SlideNode& node : nodes) {
        // Goes through the adapted slides, not the source ones, so a background that a slide took
        // over from its former theme is already on it.
        for (const Slide& slide : node.slides()) {
            references.add(SlideCopy::mediaReferences(slide));
        }
    }
    return references.list();
}

} // namespace qm
