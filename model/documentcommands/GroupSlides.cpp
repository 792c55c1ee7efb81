/*
 * Builds the new group by copying the chosen slides out of the tree in document order, then
 * rebuilds the node list around it. Both failure checks come before the first change to the
 * presentation. Theme cleanup and the layout refresh run last because they need the finished tree.
 */
#include "model/documentcommands/GroupSlides.h"

#include "model/documentcommands/DocumentSteps.h"
#include "model/layout/LayoutEngine.h"
#include "model/slidecommands/SlideItems.h"

using namespace Qt::StringLiterals;

namespace qm {

QString GroupSlides::defaultName()
{
    return u"Group"_s;
}

QString GroupSlides::name() const
{
    return CommandSteps::countedTitle(u"Group", slideIDs.size(), CommandSteps::CountedNoun::Slide);
}

PresentationEditResult GroupSlides::apply(Presentation& presentation) const
{
    if (auto checked = CommandSteps::checkNodesExist(SlideItems::slideIDSet(slideIDs), presentation);
        !checked) {
        return std::unexpected(std::move(checked.error()));
    }
    if (DocumentSteps::findGroup(std::as_const(presentation), groupID)) {
        return std::unexpected(PresentationEditError::duplicateID());
    }

    SlideGroup group;
    group.id = groupID;
    group.name = groupName;
    group.kind = SlideGroup::Kind::user();
    // Index in the old node list. With nodes A, G(B, C), D and the chosen slides B and D it
    // becomes 1, and the result is A, new(B, D), G(C).
    qsizetype insertionIndex = -1;
    for (qsizetype i = 0; i < presentation.nodes.size(); ++i) {
        for (const Slide& slide : presentation.nodes.at(i).slides()) {
            if (slideIDs.contains(slide.id)) {
                group.slides.append(slide);
                if (insertionIndex < 0) {
                    insertionIndex = i;
                }
            }
        }
    }

    // The rebuild reads from this copy, and the layout refresh needs the old state to compare
    // with.
    const Presentation before = presentation;
    QList<SlideNode> nodes;
    nodes.reserve(presentation.nodes.size() + 1);
    for (qsizetype i = 0; i < before.nodes.size(); ++i) {
        // Tested before the node itself is handled, so the new group still gets its place when
        // that node is dropped.
        if (i == insertionIndex) {
            nodes.append(SlideNode{group});
        }
        const SlideNode& node = before.nodes.at(i);
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            if (!slideIDs.contains(slide->id)) {
                nodes.append(node);
            }
            continue;
        }
        SlideGroup kept = std::get<SlideGroup>(node.value);
        kept.slides.removeIf([this](const Slide& slide) { return slideIDs.contains(slide.id); });
        // A group left without slides is dropped, also one that was empty beforehand.
        if (!kept.slides.isEmpty()) {
            nodes.append(SlideNode{std::move(kept)});
        }
    }
    presentation.nodes = std::move(nodes);
    // A dropped group may have been the last to name an embedded theme.
    DocumentSteps::dropUnreferencedThemes(presentation);
    LayoutEngine::refreshThemeDefaultLayouts(presentation, before);

    PresentationChange change;
    change.slideIDs = slideIDs;
    change.structureChanged = true;
    return change;
}

} // namespace qm
