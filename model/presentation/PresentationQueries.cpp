/*
 * Answers questions about a presentation's slide tree without changing it. The tree is a list of
 * nodes that hold either one slide or one group, and document order is what results from opening
 * the groups in place. Lookups by identifier walk from the front and take the first match, index
 * queries keep a running count of the slides passed, and the presenting queries search the
 * flattened list from slides(). invariantViolations() reports broken document rules, which the
 * lookups do not check themselves.
 */
#include "model/presentation/Presentation.h"

#include <QSet>

namespace qm {

namespace {

// Points into the node, or is null when the node holds a single slide. The pointer is good only
// while the node lives and keeps its value.
const SlideGroup* groupOf(const SlideNode& node)
{
    return std::get_if<SlideGroup>(&node.value);
}

// The number of document-order slides a node covers.
qint64 slideCountOf(const SlideNode& node)
{
    const SlideGroup* group = groupOf(node);
    return group ? group->slides.size() : 1;
}

// Index of the first slide in `slides` with the identifier, or -1.
qsizetype indexOf(const QList<Slide>& slides, const ModelID<Slide>& id)
{
    for (qsizetype i = 0; i < slides.size(); ++i) {
        if (slides.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

// A step of 1 searches forwards and -1 backwards; it must not be 0. A start outside the list, such
// as -1 or slides.size(), skips the loop and gives nullopt, so callers can pass found + 1 or found
// - 1 unchecked.
std::optional<Slide> firstUnskipped(const QList<Slide>& slides, qsizetype from, qsizetype step)
{
    for (qsizetype i = from; i >= 0 && i < slides.size(); i += step) {
        if (!slides.at(i).isSkippedInPresent) {
            return slides.at(i);
        }
    }
    return std::nullopt;
}

} // namespace

QList<Slide> Presentation::slides() const
{
    QList<Slide> result;
    result.reserve(slideCount());
    for (const SlideNode& node : nodes) {
        if (const SlideGroup* group = groupOf(node)) {
            result.append(group->slides);
        } else {
            result.append(std::get<Slide>(node.value));
        }
    }
    return result;
}

QList<SlideGroup> Presentation::groups() const
{
    QList<SlideGroup> result;
    for (const SlideNode& node : nodes) {
        if (const SlideGroup* group = groupOf(node)) {
            result.append(*group);
        }
    }
    return result;
}

qint64 Presentation::slideCount() const
{
    qint64 count = 0;
    for (const SlideNode& node : nodes) {
        count += slideCountOf(node);
    }
    return count;
}

std::optional<Slide> Presentation::slide(const ModelID<Slide>& slideID) const
{
    const std::optional<SlideLocation> location = locateSlide(slideID);
    if (!location) {
        return std::nullopt;
    }
    return slideAt(*location);
}

std::optional<SlideGroup> Presentation::group(const ModelID<SlideGroup>& groupID) const
{
    const std::optional<qsizetype> index = topLevelGroupIndex(groupID);
    if (!index) {
        return std::nullopt;
    }
    return std::get<SlideGroup>(nodes.at(*index).value);
}

std::optional<SlideGroup> Presentation::groupContaining(const ModelID<Slide>& slideID) const
{
    for (const SlideNode& node : nodes) {
        const SlideGroup* group = groupOf(node);
        if (group && indexOf(group->slides, slideID) >= 0) {
            return *group;
        }
    }
    return std::nullopt;
}

// If several groups are marked, the first in document order is returned; invariantViolations()
// reports that state.
std::optional<SlideGroup> Presentation::anchorGroup() const
{
    for (const SlideNode& node : nodes) {
        const SlideGroup* group = groupOf(node);
        if (group && group->isAnchor) {
            return *group;
        }
    }
    return std::nullopt;
}

// Zero-based position in document order. With a single slide A followed by a group of B, C and D,
// looking for C passes A (start becomes 1), finds C at 1 within the group and returns 2.
std::optional<qint64> Presentation::slideIndex(const ModelID<Slide>& slideID) const
{
    qint64 start = 0;
    for (const SlideNode& node : nodes) {
        if (const SlideGroup* group = groupOf(node)) {
            if (const qsizetype i = indexOf(group->slides, slideID); i >= 0) {
                return start + i;
            }
        } else if (std::get<Slide>(node.value).id == slideID) {
            return start;
        }
        start += slideCountOf(node);
    }
    return std::nullopt;
}

std::optional<qint64> Presentation::slideNumber(const ModelID<Slide>& slideID) const
{
    const std::optional<qint64> index = slideIndex(slideID);
    if (!index) {
        return std::nullopt;
    }
    return *index + 1;
}

// An index that falls on an ungrouped slide gives nullopt, just as one out of range does.
std::optional<SlideGroup> Presentation::groupAtSlideIndex(qint64 index) const
{
    if (index < 0) {
        return std::nullopt;
    }
    qint64 start = 0;
    for (const SlideNode& node : nodes) {
        const qint64 count = slideCountOf(node);
        // index is at least start here, so a group without slides cannot match. With one slide and
        // then a group of three, index 3 fails 3 < 1, then passes 3 < 1 + 3 and gives the group.
        if (index < start + count) {
            const SlideGroup* group = groupOf(node);
            if (!group) {
                return std::nullopt;
            }
            return *group;
        }
        start += count;
    }
    return std::nullopt;
}

QList<Slide> Presentation::slides(const ModelID<SlideGroup>& groupID) const
{
    const std::optional<qsizetype> index = topLevelGroupIndex(groupID);
    if (!index) {
        return {};
    }
    return std::get<SlideGroup>(nodes.at(*index).value).slides;
}

// The range is half-open and zero-based: a group of three after one single slide gives {1, 4}. An
// empty group gives equal bounds, while nullopt means the group was not found.
std::optional<Presentation::IndexRange> Presentation::slideIndexes(const ModelID<SlideGroup>& groupID) const
{
    qint64 start = 0;
    for (const SlideNode& node : nodes) {
        const qint64 count = slideCountOf(node);
        const SlideGroup* group = groupOf(node);
        if (group && group->id == groupID) {
            return IndexRange{start, start + count};
        }
        start += count;
    }
    return std::nullopt;
}

std::optional<Presentation::NumberRange> Presentation::slideNumbers(const ModelID<SlideGroup>& groupID) const
{
    const std::optional<IndexRange> indexes = slideIndexes(groupID);
    // An empty group has no first or last number. Without this check one that starts at index 1
    // would give the backwards range {2, 1}.
    if (!indexes || indexes->isEmpty()) {
        return std::nullopt;
    }
    // Only the lower bound needs the shift to one-based numbers: the exclusive upper bound already
    // equals the last number, so {1, 4} becomes {2, 4}.
    return NumberRange{indexes->lowerBound + 1, indexes->upperBound};
}

std::optional<QString> Presentation::slideNumberLabel(const ModelID<SlideGroup>& groupID) const
{
    const std::optional<NumberRange> numbers = slideNumbers(groupID);
    if (!numbers) {
        return std::nullopt;
    }
    if (numbers->first == numbers->last) {
        return QString::number(numbers->first);
    }
    // 0x2013 is the en dash, so first 2 and last 4 read "2–4".
    return QString::number(numbers->first) + QChar(0x2013) + QString::number(numbers->last);
}

std::optional<Slide> Presentation::firstSlideToPresent() const
{
    return firstUnskipped(slides(), 0, 1);
}

// The given slide may itself be skipped, since only its place matters. nullopt means either that
// it is unknown or that no unskipped slide follows.
std::optional<Slide> Presentation::nextSlideToPresent(const ModelID<Slide>& after) const
{
    const QList<Slide> all = slides();
    const qsizetype found = indexOf(all, after);
    if (found < 0) {
        return std::nullopt;
    }
    return firstUnskipped(all, found + 1, 1);
}

std::optional<Slide> Presentation::previousSlideToPresent(const ModelID<Slide>& before) const
{
    const QList<Slide> all = slides();
    const qsizetype found = indexOf(all, before);
    if (found < 0) {
        return std::nullopt;
    }
    return firstUnskipped(all, found - 1, -1);
}

// Gathers violations instead of stopping at the first, in the order schema version, slides with
// their layers, group identifiers, group contents, anchors, themes. An empty list means that none
// of these checks failed.
QList<Presentation::InvariantViolation> Presentation::invariantViolations() const
{
    QList<InvariantViolation> violations;
    if (schemaVersion < 1 || schemaVersion > currentSchemaVersion) {
        violations.append(InvariantViolation::unsupportedSchemaVersion(schemaVersion));
    }

    // Slide, group and layer identifiers each live in their own space; layer
    // identifiers need only be unique within their slide.
    QSet<ModelID<Slide>> slideIDs;
    const auto checkSlide = [&](const Slide& s) {
        // Repeats are reported one by one, so three slides sharing an identifier give two
        // violations.
        if (slideIDs.contains(s.id)) {
            violations.append(InvariantViolation::duplicateSlideID(s.id));
        }
        slideIDs.insert(s.id);
        QSet<ModelID<Layer>> layerIDs;
        for (const Layer& layer : s.layers) {
            if (layerIDs.contains(layer.id)) {
                violations.append(InvariantViolation::duplicateLayerID(layer.id, s.id));
            }
            layerIDs.insert(layer.id);
        }
    };
    for (const SlideNode& node : nodes) {
        if (const SlideGroup* g = groupOf(node)) {
            for (const Slide& s : g->slides) {
                checkSlide(s);
            }
        } else {
            checkSlide(std::get<Slide>(node.value));
        }
    }
    QSet<ModelID<SlideGroup>> groupIDs;
    for (const SlideNode& node : nodes) {
        if (const SlideGroup* g = groupOf(node)) {
            if (groupIDs.contains(g->id)) {
                violations.append(InvariantViolation::duplicateGroupID(g->id));
            }
            groupIDs.insert(g->id);
        }
    }

    // Collected over the whole tree so that several anchors give one violation naming them all,
    // the first included.
    QList<ModelID<SlideGroup>> anchors;
    for (const SlideNode& node : nodes) {
        const SlideGroup* g = groupOf(node);
        if (!g) {
            continue;
        }
        if (g->slides.isEmpty()) {
            violations.append(InvariantViolation::emptyGroup(g->id));
        }
        if (g->isAnchor) {
            anchors.append(g->id);
            if (!g->kind.isScripture()) {
                violations.append(InvariantViolation::anchorIsNotScripture(g->id));
            }
        }
    }
    if (anchors.size() > 1) {
        violations.append(InvariantViolation::multipleAnchorGroups(anchors));
    }

    QSet<ModelID<Theme>> themeIDs;
    for (const Theme& theme : themes) {
        if (themeIDs.contains(theme.id)) {
            violations.append(InvariantViolation::duplicateThemeID(theme.id));
        }
        themeIDs.insert(theme.id);
        if (!theme.validationIssues().isEmpty()) {
            violations.append(InvariantViolation::invalidTheme(theme.id));
        }
    }
    return violations;
}

// inGroup is -1 for a slide that is a node of its own, otherwise its position within the group at
// that node. These are plain indexes, so an edit to the tree can make them stale.
std::optional<Presentation::SlideLocation> Presentation::locateSlide(const ModelID<Slide>& slideID) const
{
    for (qsizetype n = 0; n < nodes.size(); ++n) {
        if (const SlideGroup* group = groupOf(nodes.at(n))) {
            if (const qsizetype i = indexOf(group->slides, slideID); i >= 0) {
                return SlideLocation{n, i};
            }
        } else if (std::get<Slide>(nodes.at(n).value).id == slideID) {
            return SlideLocation{n, -1};
        }
    }
    return std::nullopt;
}

// Expects a location that locateSlide() gave for the tree as it is now: std::get throws if the
// node holds the other alternative. The reference points into nodes and must not be kept across an
// edit.
const Slide& Presentation::slideAt(const SlideLocation& location) const
{
    const SlideNode& node = nodes.at(location.node);
    if (location.inGroup < 0) {
        return std::get<Slide>(node.value);
    }
    return std::get<SlideGroup>(node.value).slides.at(location.inGroup);
}

std::optional<qsizetype> Presentation::topLevelGroupIndex(const ModelID<SlideGroup>& groupID) const
{
    for (qsizetype n = 0; n < nodes.size(); ++n) {
        const SlideGroup* group = groupOf(nodes.at(n));
        if (group && group->id == groupID) {
            return n;
        }
    }
    return std::nullopt;
}

} // namespace qm
