/*
 * Replaces the chosen groups with their slides by building a new node list and swapping it in. For
 * nodes A, group(B, C), D the list becomes A, B, C, D, and the change reports B and C. The groups
 * are checked first, so a failed check leaves the presentation untouched.
 */
#include "model/documentcommands/UngroupSlides.h"

#include "model/documentcommands/DocumentSteps.h"
#include "model/layout/LayoutEngine.h"

using namespace Qt::StringLiterals;

namespace qm {

QString UngroupSlides::name() const
{
    return u"Ungroup"_s;
}

PresentationEditResult UngroupSlides::apply(Presentation& presentation) const
{
    QSet<SlideNode::ID> nodeIDs;
    for (const ModelID<SlideGroup>& id : groupIDs) {
        nodeIDs.insert(SlideNode::ID{id});
    }
    if (auto checked = CommandSteps::checkNodesExist(nodeIDs, presentation); !checked) {
        return std::unexpected(std::move(checked.error()));
    }

    // This copy is both the source of the loop and the old state that the layout refresh compares
    // with, so it must be taken before the nodes are replaced.
    const Presentation before = presentation;
    PresentationChange change;
    change.structureChanged = true;
    QList<SlideNode> nodes;
    nodes.reserve(before.nodes.size());
    for (const SlideNode& node : before.nodes) {
        const auto* group = std::get_if<SlideGroup>(&node.value);
        if (!group || !groupIDs.contains(group->id)) {
            nodes.append(node);
            continue;
        }
        // The group's name, kind, theme and anchor mark go with it.
        for (const Slide& slide : group->slides) {
            nodes.append(SlideNode{slide});
            change.slideIDs.insert(slide.id);
        }
    }
    presentation.nodes = std::move(nodes);
    // Runs after the new nodes are in place, so that themes used only by the dissolved groups no
    // longer count as referenced.
    DocumentSteps::dropUnreferencedThemes(presentation);
    LayoutEngine::refreshThemeDefaultLayouts(presentation, before);
    return change;
}

} // namespace qm
