#include "model/slidelist/SlideSelection.h"

#include "model/content/OptionalHash.h"

#include <QHash>

#include <algorithm>

namespace qm {

namespace {

using SlideIDs = QSet<ModelID<Slide>>;
using SlideOrder = QList<ModelID<Slide>>;

// The slice of `order` between a and b, both ends included; b alone when either is
// missing from `order`.
SlideIDs range(const ModelID<Slide>& a, const ModelID<Slide>& b, const SlideOrder& order)
{
    const qsizetype from = order.indexOf(a);
    const qsizetype to = order.indexOf(b);
    if (from < 0 || to < 0) {
        return {b};
    }
    SlideIDs result;
    for (qsizetype i = std::min(from, to); i <= std::max(from, to); ++i) {
        result.insert(order.at(i));
    }
    return result;
}

// The slide to make current when x leaves: the next one in `order` that stays
// selected, else the previous one.
std::optional<ModelID<Slide>> nearestRemaining(
        const ModelID<Slide>& x,
        const SlideIDs& remaining,
        const SlideOrder& order)
{
    if (remaining.isEmpty()) {
        return std::nullopt;
    }
    const qsizetype position = order.indexOf(x);
    if (position < 0) {
        for (const ModelID<Slide>& id : order) {
            if (remaining.contains(id)) {
                return id;
            }
        }
        return std::nullopt;
    }
    for (qsizetype i = position + 1; i < order.size(); ++i) {
        if (remaining.contains(order.at(i))) {
            return order.at(i);
        }
    }
    for (qsizetype i = position - 1; i >= 0; --i) {
        if (remaining.contains(order.at(i))) {
            return order.at(i);
        }
    }
    return std::nullopt;
}

// i + step kept within 0 ... count - 1, without overflowing for any step.
qsizetype clampedIndex(qsizetype i, qint64 step, qsizetype count)
{
    const qint64 last = count - 1;
    if (step >= 0) {
        return step >= last - i ? last : i + step;
    }
    return step <= -qint64(i) ? 0 : i + step;
}

ModelID<Slide> stepTarget(
        const std::optional<ModelID<Slide>>& currentID,
        qint64 step,
        const SlideOrder& visible,
        const SlideOrder& order)
{
    // Without a place in the list, a step forward starts at the top and a step back at
    // the bottom; past the last shown slide it stops at the end it points to.
    const ModelID<Slide>& entry = step >= 1 ? visible.first() : visible.last();
    const ModelID<Slide>& end = step >= 1 ? visible.last() : visible.first();
    if (!currentID) {
        return entry;
    }
    if (const qsizetype i = visible.indexOf(*currentID); i >= 0) {
        return visible.at(clampedIndex(i, step, visible.size()));
    }
    const qsizetype p = order.indexOf(*currentID);
    if (p < 0) {
        return entry;
    }
    // The current slide is hidden in a collapsed group: go to the first shown slide at
    // or after it, whichever way the step points.
    QHash<ModelID<Slide>, qsizetype> positions;
    positions.reserve(order.size());
    // Backwards, so a repeated identifier ends up at its first position.
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        positions.insert(order.at(i), i);
    }
    for (const ModelID<Slide>& id : visible) {
        const auto found = positions.constFind(id);
        if (found != positions.cend() && *found >= p) {
            return id;
        }
    }
    return end;
}

} // namespace

SlideSelection SlideSelection::single(const ModelID<Slide>& slideID)
{
    return {{slideID}, slideID, slideID};
}

SlideSelection SlideSelection::selecting(const SlideIDs& slideIDs, const SlideOrder& order)
{
    SlideSelection result{slideIDs, std::nullopt, std::nullopt};
    for (const ModelID<Slide>& id : order) {
        if (slideIDs.contains(id)) {
            result.currentID = id;
            result.anchorID = id;
            break;
        }
    }
    return result;
}

SlideSelection SlideSelection::clicking(
        const ModelID<Slide>& slideID,
        ClickModifier modifier,
        const SlideOrder& order) const
{
    switch (modifier) {
    case ClickModifier::None:
        break;
    case ClickModifier::ExtendRange: {
        const ModelID<Slide> anchor = anchorID.value_or(currentID.value_or(slideID));
        return {range(anchor, slideID, order), slideID, anchor};
    }
    case ClickModifier::Toggle: {
        SlideSelection result = *this;
        if (result.slideIDs.remove(slideID)) {
            if (result.currentID == slideID) {
                result.currentID = nearestRemaining(slideID, result.slideIDs, order);
            }
            result.anchorID = result.currentID;
        } else {
            result.slideIDs.insert(slideID);
            result.currentID = slideID;
            result.anchorID = slideID;
        }
        return result;
    }
    }
    return single(slideID);
}

SlideSelection SlideSelection::stepping(
        qint64 step,
        Extending extending,
        const SlideOrder& visible,
        const SlideOrder& order) const
{
    if (visible.isEmpty()) {
        return *this;
    }
    const ModelID<Slide> target = stepTarget(currentID, step, visible, order);
    const std::optional<ModelID<Slide>> anchor = anchorID ? anchorID : currentID;
    if (extending == Extending::No || !anchor) {
        return single(target);
    }
    return {range(*anchor, target, order), target, *anchor};
}

SlideSelection SlideSelection::keepingOnlySet(const SlideIDs& kept, const SlideOrder& order) const
{
    SlideSelection result = *this;
    result.slideIDs.intersect(kept);
    if (result.currentID && !kept.contains(*result.currentID)) {
        result.currentID = nearestRemaining(*result.currentID, result.slideIDs, order);
    }
    if (result.anchorID && !kept.contains(*result.anchorID)) {
        result.anchorID = result.currentID;
    }
    return result;
}

SlideSelection SlideSelection::afterDeleting(const SlideIDs& deletedIDs, const SlideOrder& order)
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (deletedIDs.contains(order.at(i))) {
            if (first < 0) {
                first = i;
            }
            last = i;
        }
    }
    if (first < 0) {
        return empty();
    }
    for (qsizetype i = last + 1; i < order.size(); ++i) {
        if (!deletedIDs.contains(order.at(i))) {
            return single(order.at(i));
        }
    }
    for (qsizetype i = first - 1; i >= 0; --i) {
        if (!deletedIDs.contains(order.at(i))) {
            return single(order.at(i));
        }
    }
    return empty();
}

size_t qHash(const SlideSelection& selection, size_t seed)
{
    seed = qHashMulti(seed, selection.slideIDs);
    seed = detail::qHashOptional(selection.currentID, seed);
    return detail::qHashOptional(selection.anchorID, seed);
}

} // namespace qm
