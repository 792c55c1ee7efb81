/*
 * Works out which tree items a drag carries and where in the slide tree it lands, without changing
 * the presentation. `destination` picks a path by the target's case: row targets go through
 * `beforeRow` or `afterRow`, and each position inside a group comes from `intoGroup`, which keeps
 * groups from nesting. A lookup that finds nothing makes the result absent. Positions are counted
 * in the presentation as it stands, with the dragged items still in their old places.
 */
#include "model/slideadding/SlideListDrop.h"

#include <algorithm>
#include <type_traits>

namespace qm::SlideListDrop {

namespace {

std::optional<qsizetype> indexInGroup(const SlideGroup& group, const ModelID<Slide>& slideID)
{
    for (qsizetype i = 0; i < group.slides.size(); ++i) {
        if (group.slides.at(i).id == slideID) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<SlidePosition> intoGroup(
        const QSet<SlideNode::ID>& items,
        const ModelID<SlideGroup>& groupID,
        qint64 index,
        const Presentation& presentation)
{
    // A dragged group cannot land in itself. Child rows are resolved to their group first, so
    // aiming at one of its own slides is refused here too.
    if (items.contains(SlideNode::ID{groupID})) {
        return std::nullopt;
    }
    const bool dragsGroup = std::any_of(items.cbegin(), items.cend(), [](const SlideNode::ID& id) {
        return id.isGroupItem();
    });
    if (!dragsGroup) {
        return SlidePosition::inGroup(groupID, index);
    }
    // Groups never nest: the drag goes before or after the group it is aimed into.
    const std::optional<qint64> nodeIndex = presentation.nodeIndex(SlideNode::ID{groupID});
    const std::optional<SlideGroup> group = presentation.group(groupID);
    if (!nodeIndex || !group) {
        return std::nullopt;
    }
    // Doubling the index compares it with half the size without rounding. In a group of 3, index 1
    // gives 2 > 3, so before, and index 2 gives 4 > 3, so after. A tie goes before, as does an
    // empty group (0 > 0).
    return SlidePosition::topLevel(2 * index > group->slides.size() ? *nodeIndex + 1 : *nodeIndex);
}

// The group holding the slide, with the slide's place in it.
std::optional<std::pair<SlideGroup, qsizetype>> groupPlace(
        const ModelID<Slide>& slideID,
        const Presentation& presentation)
{
    std::optional<SlideGroup> group = presentation.groupContaining(slideID);
    if (!group) {
        return std::nullopt;
    }
    const std::optional<qsizetype> index = indexInGroup(*group, slideID);
    if (!index) {
        return std::nullopt;
    }
    return std::pair{std::move(*group), *index};
}

// A group that has no row in `rows` counts as expanded.
bool shownCollapsed(const QList<SlideListRow>& rows, const ModelID<SlideGroup>& groupID)
{
    return std::any_of(rows.cbegin(), rows.cend(), [&groupID](const SlideListRow& row) {
        const auto* group = std::get_if<SlideListRow::Kind::Group>(&row.kind.value);
        return group && group->groupID == groupID && group->isCollapsed;
    });
}

// Passes an absent index on, so that a row whose node is not found refuses the drop.
std::optional<SlidePosition> topLevelAt(const std::optional<qint64>& index, qint64 offset)
{
    if (!index) {
        return std::nullopt;
    }
    return SlidePosition::topLevel(*index + offset);
}

std::optional<SlidePosition> beforeRow(
        const QSet<SlideNode::ID>& items,
        const SlideListRowID& row,
        const Presentation& presentation)
{
    if (const auto* slide = std::get_if<SlideListRowID::Slide>(&row.value)) {
        return topLevelAt(presentation.nodeIndex(SlideNode::ID{slide->slideID}), 0);
    }
    if (const auto* group = std::get_if<SlideListRowID::Group>(&row.value)) {
        return topLevelAt(presentation.nodeIndex(SlideNode::ID{group->groupID}), 0);
    }
    // The two cases above have returned, so the row must be a child here; `std::get` throws for
    // anything else.
    const auto& child = std::get<SlideListRowID::Child>(row.value);
    const auto place = groupPlace(child.slideID, presentation);
    if (!place) {
        return std::nullopt;
    }
    return intoGroup(items, place->first.id, place->second, presentation);
}

std::optional<SlidePosition> afterRow(
        const QSet<SlideNode::ID>& items,
        const SlideListRowID& row,
        const QList<SlideListRow>& rows,
        const Presentation& presentation)
{
    if (const auto* slide = std::get_if<SlideListRowID::Slide>(&row.value)) {
        return topLevelAt(presentation.nodeIndex(SlideNode::ID{slide->slideID}), 1);
    }
    if (const auto* group = std::get_if<SlideListRowID::Group>(&row.value)) {
        const std::optional<qint64> index = presentation.nodeIndex(SlideNode::ID{group->groupID});
        if (!index) {
            return std::nullopt;
        }
        // The rows are needed only for this choice, since the presentation is not asked whether a
        // group is collapsed.
        if (shownCollapsed(rows, group->groupID)) {
            return SlidePosition::topLevel(*index + 1);
        }
        // For a drag holding a group, index 0 is never past the middle, so it lands before this
        // group.
        return intoGroup(items, group->groupID, 0, presentation);
    }
    const auto& child = std::get<SlideListRowID::Child>(row.value);
    const auto place = groupPlace(child.slideID, presentation);
    if (!place) {
        return std::nullopt;
    }
    // After the last of 3 slides this is index 3, the end of the group.
    return intoGroup(items, place->first.id, place->second + 1, presentation);
}

} // namespace

// Walks the tree rather than the selection, so identifiers that name no slide drop out. With 2 of
// a group's 3 slides selected the result holds two slide items; with all 3 it holds the one group
// item.
QSet<SlideNode::ID> items(const QSet<ModelID<Slide>>& selection, const Presentation& presentation)
{
    QSet<SlideNode::ID> result;
    for (const SlideNode& node : presentation.nodes) {
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            if (selection.contains(slide->id)) {
                result.insert(SlideNode::ID{slide->id});
            }
            continue;
        }
        const auto& group = std::get<SlideGroup>(node.value);
        QList<ModelID<Slide>> selected;
        for (const Slide& slide : group.slides) {
            if (selection.contains(slide.id)) {
                selected.append(slide.id);
            }
        }
        if (selected.size() == group.slides.size()) {
            result.insert(SlideNode::ID{group.id});
            continue;
        }
        for (const ModelID<Slide>& id : selected) {
            result.insert(SlideNode::ID{id});
        }
    }
    return result;
}

std::optional<SlidePosition> destination(
        const QSet<SlideNode::ID>& items,
        const SlideListDropTarget& target,
        const QList<SlideListRow>& rows,
        const Presentation& presentation)
{
    if (items.isEmpty()) {
        return std::nullopt;
    }
    return std::visit(
            [&](const auto& c) -> std::optional<SlidePosition> {
                using Case = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<Case, SlideListDropTarget::Before>) {
                    return beforeRow(items, c.row, presentation);
                } else if constexpr (std::is_same_v<Case, SlideListDropTarget::After>) {
                    return afterRow(items, c.row, rows, presentation);
                } else if constexpr (std::is_same_v<Case, SlideListDropTarget::Into>) {
                    // Looked up for its size, which places the drop after the last slide, and to
                    // refuse an unknown group: `intoGroup` does not check that for loose slides.
                    const std::optional<SlideGroup> group = presentation.group(c.group);
                    if (!group) {
                        return std::nullopt;
                    }
                    return intoGroup(items, c.group, group->slides.size(), presentation);
                } else {
                    // The node count itself is valid and means the end: with 3 nodes, 0 to 3 pass.
                    if (c.index < 0 || c.index > presentation.nodes.size()) {
                        return std::nullopt;
                    }
                    return SlidePosition::topLevel(c.index);
                }
            },
            target.value);
}

} // namespace qm::SlideListDrop
