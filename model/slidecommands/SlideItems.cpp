/*
 * Words a title phrase for a set of slide-tree items and takes such a set out of the presentation.
 * The phrase depends only on how many items are groups; removal rebuilds the node list and puts it
 * in place at the end.
 */
#include "model/slidecommands/SlideItems.h"

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace qm::SlideItems {

QString itemsPhrase(const QSet<SlideNode::ID>& items)
{
    const qsizetype count = items.size();
    qsizetype groups = 0;
    for (const SlideNode::ID& item : items) {
        if (item.isGroupItem()) {
            ++groups;
        }
    }
    // An empty set also lands here and gives "0 Slides".
    if (groups == 0) {
        if (count == 1) {
            return u"Slide"_s;
        }
        return QString::number(count) + u" Slides"_s;
    }
    if (groups == count) {
        if (groups == 1) {
            return u"Group"_s;
        }
        return QString::number(groups) + u" Groups"_s;
    }
    return u"Slides"_s;
}

void removeItems(Presentation& presentation, const QSet<SlideNode::ID>& items)
{
    QList<SlideNode> kept;
    kept.reserve(presentation.nodes.size());
    for (const SlideNode& node : std::as_const(presentation.nodes)) {
        // A named group goes as a whole, whether or not its slides are named too.
        if (items.contains(node.id())) {
            continue;
        }
        const auto* group = std::get_if<SlideGroup>(&node.value);
        if (!group) {
            kept.append(node);
            continue;
        }
        const bool losesSlides =
                std::any_of(group->slides.cbegin(), group->slides.cend(), [&](const Slide& s) {
                    return items.contains(SlideNode::ID{s.id});
                });
        if (!losesSlides) {
            // Untouched groups keep sharing their data with the original.
            kept.append(node);
            continue;
        }
        // The node being read is const, so the slides are removed from a copy of the group, which
        // takes its place in the order.
        SlideGroup changed = *group;
        changed.slides.removeIf([&](const Slide& s) { return items.contains(SlideNode::ID{s.id}); });
        kept.append(SlideNode{std::move(changed)});
    }
    presentation.nodes = std::move(kept);
}

} // namespace qm::SlideItems
