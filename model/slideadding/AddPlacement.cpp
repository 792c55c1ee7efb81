/*
 * Turns an add context into an insertion position in the slide tree and words that position for
 * the operator. One overload resolves the context alone; the other starts from its result and
 * moves an incoming group out of a group it would land in. The placement line goes through the
 * second overload too, so it announces a place found by the same rules as the insertion.
 */
#include "model/slideadding/AddPlacement.h"

#include "model/slidelist/SlideListText.h"

#include <QStringBuilder>

#include <algorithm>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace qm::AddPlacement {

namespace {

// An index equal to the size is valid, since it means inserting after the last item: with three
// nodes, 0 to 3 pass. Inside a group, the group must also exist in this presentation.
bool isValid(const SlidePosition& position, const Presentation& presentation)
{
    if (const auto* topLevel = std::get_if<SlidePosition::TopLevel>(&position.value)) {
        return topLevel->index >= 0 && topLevel->index <= presentation.nodes.size();
    }
    const auto& inGroup = std::get<SlidePosition::InGroup>(position.value);
    const std::optional<SlideGroup> group = presentation.group(inGroup.group);
    return group && inGroup.index >= 0 && inGroup.index <= group->slides.size();
}

// How many slides in document order come before the position.
qint64 slidesBefore(const SlidePosition& position, const Presentation& presentation)
{
    if (const auto* inGroup = std::get_if<SlidePosition::InGroup>(&position.value)) {
        const std::optional<Presentation::IndexRange> range = presentation.slideIndexes(inGroup->group);
        // A group the presentation cannot find counts as the end, so all slides come before the
        // position.
        if (!range) {
            return presentation.slideCount();
        }
        // The group's first slide index equals the number of slides ahead of it: a group starting
        // at index 4 with an insertion at 2 gives 6.
        return range->lowerBound + inGroup->index;
    }
    const qint64 index = std::get<SlidePosition::TopLevel>(position.value).index;
    // The clamp keeps the loop inside the node list for any index. The index counts nodes while
    // the result counts slides: for a slide, a group of three and a slide, index 2 gives 1 + 3 =
    // 4.
    const qsizetype nodeCount = std::clamp<qint64>(index, 0, presentation.nodes.size());
    qint64 count = 0;
    for (qsizetype n = 0; n < nodeCount; ++n) {
        const SlideNode& node = presentation.nodes.at(n);
        if (const auto* group = std::get_if<SlideGroup>(&node.value)) {
            count += group->slides.size();
        } else {
            ++count;
        }
    }
    return count;
}

} // namespace

SlidePosition position(const AddContext& context, const Presentation& presentation)
{
    return std::visit(
            [&presentation](const auto& c) -> SlidePosition {
                using Case = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<Case, AddContext::Design>) {
                    return presentation.positionForNewSlides(c.selection);
                } else if constexpr (std::is_same_v<Case, AddContext::Live>) {
                    return presentation.positionForNewSlides(c.slide);
                } else {
                    return isValid(c.position, presentation) ? c.position : SlidePosition::end(presentation);
                }
            },
            context.value);
}

SlidePosition position(
        const AddContext& context,
        const QList<SlideNode>& adding,
        const Presentation& presentation)
{
    const SlidePosition result = position(context, presentation);
    const bool addsGroup = std::any_of(adding.cbegin(), adding.cend(), [](const SlideNode& node) {
        return std::holds_alternative<SlideGroup>(node.value);
    });
    const std::optional<ModelID<SlideGroup>> group = groupID(result);
    if (!addsGroup || !group) {
        return result;
    }
    // The new place is counted among top-level nodes, so a group at node 1 sends the addition to
    // 2. The original position is returned if the group is not found there.
    if (const std::optional<qint64> index = presentation.nodeIndex(SlideNode::ID{*group})) {
        return SlidePosition::topLevel(*index + 1);
    }
    return result;
}

std::optional<ModelID<SlideGroup>> groupID(const SlidePosition& position)
{
    if (const auto* inGroup = std::get_if<SlidePosition::InGroup>(&position.value)) {
        return inGroup->group;
    }
    return std::nullopt;
}

QString placementLine(const AddContext& context, Addition addition, const Presentation& presentation)
{
    const QString atStart = u"Goes at the start"_s;
    if (presentation.nodes.isEmpty()) {
        return atStart;
    }
    QList<SlideNode> adding;
    // The position depends only on whether the addition holds a group, so one empty group is
    // enough, and for loose slides the list can stay empty.
    if (addition == Addition::Group) {
        SlideGroup placeholder;
        placeholder.id = ModelID<SlideGroup>::generate();
        adding.append(SlideNode{placeholder});
    }
    const qint64 before = slidesBefore(position(context, adding, presentation), presentation);
    const QList<Slide> slides = presentation.slides();
    // The count doubles as the one-based number of the preceding slide. It can be 0 even when
    // there are nodes, as when they are all empty groups, and the upper bound keeps the lookup
    // below in range.
    if (before < 1 || before > slides.size()) {
        return atStart;
    }
    const Slide& slide = slides.at(before - 1);
    const std::optional<SlideGroup> group = presentation.groupContaining(slide.id);
    const QString label = group ? group->name : SlideListText::listLabel(slide);
    return u"Goes after slide "_s % QString::number(before) % u" \u00B7 "_s % label;
}

} // namespace qm::AddPlacement
