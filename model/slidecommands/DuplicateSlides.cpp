/*
 * Copies the chosen slides and groups by building a new node list beside the old one and putting
 * it in place at the end. Each node is appended as it is, then followed by its copy or, for a
 * group with chosen slides, replaced by a rebuilt group. The identifiers of new slides are
 * gathered along the way for the change.
 */
#include "model/slidecommands/DuplicateSlides.h"

#include "model/commands/CommandSteps.h"

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace qm {

QString DuplicateSlides::name() const
{
    return u"Duplicate "_s + SlideItems::itemsPhrase(items);
}

PresentationEditResult DuplicateSlides::apply(Presentation& presentation) const
{
    if (auto exist = CommandSteps::checkNodesExist(items, presentation); !exist) {
        return std::unexpected(std::move(exist.error()));
    }

    PresentationChange change;
    change.structureChanged = true;
    const auto isItem = [this](const Slide& slide) {
        return items.contains(SlideNode::ID{slide.id});
    };

    QList<SlideNode> nodes;
    // Enough for the worst case, where each item adds one top-level copy.
    nodes.reserve(presentation.nodes.size() + items.size());
    for (const SlideNode& node : std::as_const(presentation.nodes)) {
        nodes.append(node);
        if (const auto* slide = std::get_if<Slide>(&node.value)) {
            if (isItem(*slide)) {
                Slide copy = slide->duplicated();
                change.slideIDs.insert(copy.id);
                nodes.append(SlideNode{std::move(copy)});
            }
            continue;
        }
        const auto& group = std::get<SlideGroup>(node.value);
        // Tested before the single slides, so a group copied whole skips the slide-by-slide path.
        if (items.contains(node.id())) {
            SlideGroup copy = group.duplicated();
            for (const Slide& slide : copy.slides) {
                change.slideIDs.insert(slide.id);
            }
            nodes.append(SlideNode{std::move(copy)});
            continue;
        }
        if (std::none_of(group.slides.cbegin(), group.slides.cend(), isItem)) {
            continue;
        }
        SlideGroup rebuilt = group;
        rebuilt.slides.clear();
        rebuilt.slides.reserve(group.slides.size() * 2);
        for (const Slide& slide : group.slides) {
            rebuilt.slides.append(slide);
            if (isItem(slide)) {
                Slide copy = slide.duplicated();
                change.slideIDs.insert(copy.id);
                rebuilt.slides.append(std::move(copy));
            }
        }
        // Replaces the unchanged group appended at the start of this round. With B chosen, a group
        // of A, B, C becomes A, B, copy of B, C.
        nodes.last() = SlideNode{std::move(rebuilt)};
    }
    presentation.nodes = std::move(nodes);
    return change;
}

} // namespace qm
