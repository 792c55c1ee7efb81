/*
 * Copies slides and groups under fresh identifiers and edits the list of nodes. insert() and
 * storeSlide() check the target before they write, so a refused edit leaves the tree as it was.
 * insert() takes identifiers as they come, so content already in the presentation needs
 * duplicated() first to keep them unique. Positions and locations are plain indexes and have to be
 * worked out again after an edit that shifts nodes.
 */
#include "model/presentation/Presentation.h"

namespace qm {

namespace {

// Needs 0 <= at <= into.size(), which insert() checks beforehand. Putting [X, Y] into [A, B, C] at
// 1 gives [A, X, Y, B, C]; an `at` equal to the size appends.
template<class T>
QList<T> inserted(const QList<T>& into, qsizetype at, const QList<T>& values)
{
    QList<T> result;
    result.reserve(into.size() + values.size());
    result.append(into.first(at));
    result.append(values);
    result.append(into.sliced(at));
    return result;
}

} // namespace

Layer duplicatedLayer(const Layer& layer)
{
    // The slot is kept: a copied generated layer stays bound to the same content.
    Layer copy = layer;
    copy.id = ModelID<Layer>::generate();
    return copy;
}

Slide Slide::duplicated() const
{
    Slide copy = *this;
    copy.id = ModelID<Slide>::generate();
    // Looping over the non-const copy detaches its list from the shared original, whose layers
    // keep their identifiers.
    for (Layer& layer : copy.layers) {
        layer = duplicatedLayer(layer);
    }
    for (SlideGuide& guide : copy.guides) {
        guide.id = ModelID<SlideGuide>::generate();
    }
    return copy;
}

SlideGroup SlideGroup::duplicated() const
{
    SlideGroup copy = *this;
    copy.id = ModelID<SlideGroup>::generate();
    // A copy of the anchor passage must not become a second anchor.
    copy.isAnchor = false;
    for (Slide& slide : copy.slides) {
        slide = slide.duplicated();
    }
    return copy;
}

std::expected<void, PresentationEditError> Presentation::replaceSlide(
        const ModelID<Slide>& slideID,
        Slide slide)
{
    // The lambda overwrites the target whole, identifier included, and moves the argument out, so
    // it can supply the value only once.
    return updateSlide(slideID, [&slide](Slide& target) { target = std::move(slide); });
}

bool Presentation::storeSlide(const SlideLocation& location, Slide slide)
{
    // The location may be out of date, so its indexes and the kind of node are checked again.
    // False means that nothing was stored.
    if (location.node < 0 || location.node >= nodes.size()) {
        return false;
    }
    SlideNode& node = nodes[location.node];
    if (location.inGroup < 0) {
        if (!std::holds_alternative<Slide>(node.value)) {
            return false;
        }
        node.value = std::move(slide);
        return true;
    }
    auto* group = std::get_if<SlideGroup>(&node.value);
    if (!group || location.inGroup >= group->slides.size()) {
        return false;
    }
    group->slides[location.inGroup] = std::move(slide);
    return true;
}

// For a slide inside a group this is the index of the group's node.
std::optional<qint64> Presentation::nodeIndexContaining(const ModelID<Slide>& slideID) const
{
    const std::optional<SlideLocation> location = locateSlide(slideID);
    if (!location) {
        return std::nullopt;
    }
    return location->node;
}

std::optional<qint64> Presentation::nodeIndex(const SlideNode::ID& nodeID) const
{
    for (qsizetype n = 0; n < nodes.size(); ++n) {
        if (nodes.at(n).id() == nodeID) {
            return n;
        }
    }
    return std::nullopt;
}

std::expected<void, PresentationEditError> Presentation::insert(
        const QList<SlideNode>& newNodes,
        const SlidePosition& position)
{
    if (const auto* topLevel = std::get_if<SlidePosition::TopLevel>(&position.value)) {
        if (topLevel->index < 0 || topLevel->index > nodes.size()) {
            return std::unexpected(PresentationEditError::positionOutOfRange(position));
        }
        nodes = inserted(nodes, qsizetype(topLevel->index), newNodes);
        return {};
    }

    const auto& inGroup = std::get<SlidePosition::InGroup>(position.value);
    QList<Slide> newSlides;
    newSlides.reserve(newNodes.size());
    // Runs before the target group is looked up, so a group among the new nodes is reported even
    // if the target does not exist.
    for (const SlideNode& node : newNodes) {
        if (const auto* group = std::get_if<SlideGroup>(&node.value)) {
            return std::unexpected(PresentationEditError::groupInsideGroup(group->id));
        }
        newSlides.append(std::get<Slide>(node.value));
    }
    const std::optional<qsizetype> groupIndex = topLevelGroupIndex(inGroup.group);
    if (!groupIndex) {
        return std::unexpected(PresentationEditError::groupNotFound(inGroup.group));
    }
    const qsizetype slideCountInGroup = std::get<SlideGroup>(nodes.at(*groupIndex).value).slides.size();
    if (inGroup.index < 0 || inGroup.index > slideCountInGroup) {
        return std::unexpected(PresentationEditError::positionOutOfRange(position));
    }
    auto& group = std::get<SlideGroup>(nodes[*groupIndex].value);
    group.slides = inserted(group.slides, qsizetype(inGroup.index), newSlides);
    return {};
}

void Presentation::removeEmptyGroups()
{
    nodes.removeIf([](const SlideNode& node) {
        const auto* group = std::get_if<SlideGroup>(&node.value);
        return group && group->slides.isEmpty();
    });
}

// New slides go in at the top level, not inside a group: if the selected slide is in a group at
// node 2, the result is 3, just behind the whole group. No selection, or an unknown slide, gives
// the end.
SlidePosition Presentation::positionForNewSlides(const std::optional<ModelID<Slide>>& selected) const
{
    if (selected) {
        if (const std::optional<qint64> index = nodeIndexContaining(*selected)) {
            return SlidePosition::topLevel(*index + 1);
        }
    }
    return SlidePosition::end(*this);
}

} // namespace qm
