#include "model/slidecommands/MoveSlides.h"

#include "model/commands/CommandSteps.h"

#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace qm {

QString MoveSlides::name() const
{
    return u"Move "_s + SlideItems::itemsPhrase(items);
}

PresentationEditResult MoveSlides::apply(Presentation& presentation) const
{
    if (auto exist = CommandSteps::checkNodesExist(items, presentation); !exist) {
        return std::unexpected(std::move(exist.error()));
    }
    const auto* into = std::get_if<SlidePosition::InGroup>(&destination.value);
    if (into) {
        // Groups do not nest.
        for (const SlideNode::ID& item : items) {
            if (const auto* group = std::get_if<ModelID<SlideGroup>>(&item.value)) {
                return std::unexpected(PresentationEditError::groupInsideGroup(*group));
            }
        }
    }

    // The moved nodes in document order: named nodes whole, and the named slides of
    // the other groups.
    QList<SlideNode> moved;
    PresentationChange change;
    change.structureChanged = true;
    for (const SlideNode& node : std::as_const(presentation.nodes)) {
        if (items.contains(node.id())) {
            moved.append(node);
            for (const Slide& slide : node.slides()) {
                change.slideIDs.insert(slide.id);
            }
            continue;
        }
        if (const auto* group = std::get_if<SlideGroup>(&node.value)) {
            for (const Slide& slide : group->slides) {
                if (items.contains(SlideNode::ID{slide.id})) {
                    moved.append(SlideNode{slide});
                    change.slideIDs.insert(slide.id);
                }
            }
        }
    }

    // The anchor, found in the tree before anything is taken out.
    std::optional<SlideNode::ID> topLevelAnchor;
    std::optional<ModelID<Slide>> groupAnchor;
    if (into) {
        const std::optional<SlideGroup> group = presentation.group(into->group);
        if (!group) {
            return std::unexpected(PresentationEditError::groupNotFound(into->group));
        }
        if (into->index < 0 || into->index > group->slides.size()) {
            return std::unexpected(PresentationEditError::positionOutOfRange(destination));
        }
        for (qsizetype i = qsizetype(into->index); i < group->slides.size(); ++i) {
            if (!items.contains(SlideNode::ID{group->slides.at(i).id})) {
                groupAnchor = group->slides.at(i).id;
                break;
            }
        }
    } else {
        const qint64 index = std::get<SlidePosition::TopLevel>(destination.value).index;
        if (index < 0 || index > presentation.nodes.size()) {
            return std::unexpected(PresentationEditError::positionOutOfRange(destination));
        }
        // A group that is not itself moved anchors even when its slides all move away.
        for (qsizetype i = qsizetype(index); i < presentation.nodes.size(); ++i) {
            const SlideNode::ID id = presentation.nodes.at(i).id();
            if (!items.contains(id)) {
                topLevelAnchor = id;
                break;
            }
        }
    }

    // Built on a copy, which shares its data until written, so that the presentation
    // stays whole should the destination group not be found again.
    Presentation result = presentation;
    SlideItems::removeItems(result, items);

    if (into) {
        const std::optional<qint64> groupIndex = result.nodeIndex(SlideNode::ID{into->group});
        auto* group =
                groupIndex ? std::get_if<SlideGroup>(&result.nodes[qsizetype(*groupIndex)].value) : nullptr;
        if (!group) {
            return std::unexpected(PresentationEditError::groupNotFound(into->group));
        }
        qsizetype at = group->slides.size();
        if (groupAnchor) {
            for (qsizetype i = 0; i < group->slides.size(); ++i) {
                if (group->slides.at(i).id == *groupAnchor) {
                    at = i;
                    break;
                }
            }
        }
        // Every moved node is a slide here: groups were refused above.
        for (const SlideNode& node : std::as_const(moved)) {
            group->slides.insert(at++, std::get<Slide>(node.value));
        }
    } else {
        qsizetype at = result.nodes.size();
        if (topLevelAnchor) {
            if (const std::optional<qint64> found = result.nodeIndex(*topLevelAnchor)) {
                at = qsizetype(*found);
            }
        }
        for (const SlideNode& node : std::as_const(moved)) {
            result.nodes.insert(at++, node);
        }
    }
    result.removeEmptyGroups();
    presentation = std::move(result);
    return change;
}

} // namespace qm
