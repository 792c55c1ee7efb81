/*
 * Compares the current presentation with the checkpoint in three separate ways, then replaces it
 * whole. Slide contents, tree structure and the remaining presentation fields each feed their own
 * part of the change.
 */
#include "model/documentcommands/RevertPresentation.h"

#include "model/documentcommands/DocumentSteps.h"

#include <QHash>

namespace qm {

namespace {

Slide identityOnly(const Slide& slide)
{
    Slide reduced;
    reduced.id = slide.id;
    return reduced;
}

// The tree with every slide reduced to its identifier: equal skeletons hold the same
// slides in the same order under the same groups with the same fields.
QList<SlideNode> skeleton(const QList<SlideNode>& nodes)
{
    QList<SlideNode> result;
    result.reserve(nodes.size());
    for (const SlideNode& node : nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            result.append(SlideNode{identityOnly(*slide)});
            continue;
        }
        SlideGroup group = std::get<SlideGroup>(node.value);
        for (Slide& slide : group.slides) {
            slide = identityOnly(slide);
        }
        result.append(SlideNode{std::move(group)});
    }
    return result;
}

} // namespace

PresentationEditResult RevertPresentation::apply(Presentation& presentation) const
{
    PresentationChange change;

    // Points into the current presentation, so it may be used only until the assignment at the
    // end. For repeated identifiers the first slide counts.
    QHash<ModelID<Slide>, const Slide*> current;
    DocumentSteps::forEachSlide(presentation, [&current](const Slide& slide) {
        if (!current.contains(slide.id)) {
            current.insert(slide.id, &slide);
        }
    });
    DocumentSteps::forEachSlide(checkpoint, [&](const Slide& slide) {
        const Slide* now = current.value(slide.id, nullptr);
        if (!now || *now != slide) {
            change.slideIDs.insert(slide.id);
        }
    });

    // Swapping two unchanged slides lists neither of them above, but the skeletons differ, so the
    // move is still reported.
    change.structureChanged = skeleton(presentation.nodes) != skeleton(checkpoint.nodes);

    // With the checkpoint's nodes put in, any difference left lies outside the slide tree.
    Presentation withCheckpointNodes = presentation;
    withCheckpointNodes.nodes = checkpoint.nodes;
    change.presentationChanged = withCheckpointNodes != checkpoint;

    presentation = checkpoint;
    return change;
}

} // namespace qm
