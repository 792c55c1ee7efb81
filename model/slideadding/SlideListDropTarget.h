#pragma once

#include "model/core/ModelID.h"
#include "model/slidelist/SlideListRowID.h"

#include <QHashFunctions>

#include <variant>

namespace qm {

struct SlideGroup;

// Where the pointer is over the slide list during a drag, as the list view measures it.
struct SlideListDropTarget
{
    struct Before
    {
        SlideListRowID row;
        friend bool operator==(const Before&, const Before&) = default;
    };
    struct After
    {
        SlideListRowID row;
        friend bool operator==(const After&, const After&) = default;
    };
    // Onto the group as a whole.
    struct Into
    {
        ModelID<SlideGroup> group;
        friend bool operator==(const Into&, const Into&) = default;
    };
    // Before the top-level node of that index; the node count is the end.
    struct Gap
    {
        qint64 index = 0;
        friend bool operator==(const Gap&, const Gap&) = default;
    };

    std::variant<Before, After, Into, Gap> value;

    [[nodiscard]] static SlideListDropTarget before(const SlideListRowID& row) { return {Before{row}}; }
    [[nodiscard]] static SlideListDropTarget after(const SlideListRowID& row) { return {After{row}}; }
    [[nodiscard]] static SlideListDropTarget into(const ModelID<SlideGroup>& group) { return {Into{group}}; }
    [[nodiscard]] static SlideListDropTarget gap(qint64 index) { return {Gap{index}}; }

    friend bool operator==(const SlideListDropTarget&, const SlideListDropTarget&) = default;
};

// The case's position, then its payload.
[[nodiscard]] size_t qHash(const SlideListDropTarget& target, size_t seed = 0);

} // namespace qm
