#pragma once

#include "model/core/ModelID.h"

#include <QHashFunctions>

#include <variant>

namespace qm {

struct Presentation;
struct SlideGroup;

// Where nodes go in the slide tree: before the top-level node at an index, or before
// a group's slide at an index; the count of nodes (or of the group's slides) means
// after the last. Never stored.
struct SlidePosition
{
    struct TopLevel
    {
        qint64 index = 0;
        friend bool operator==(const TopLevel&, const TopLevel&) = default;
    };
    struct InGroup
    {
        ModelID<SlideGroup> group;
        qint64 index = 0;
        friend bool operator==(const InGroup&, const InGroup&) = default;
    };

    std::variant<TopLevel, InGroup> value;

    [[nodiscard]] static SlidePosition topLevel(qint64 index) { return {TopLevel{index}}; }
    [[nodiscard]] static SlidePosition inGroup(const ModelID<SlideGroup>& group, qint64 index)
    {
        return {InGroup{group, index}};
    }
    // After the last top-level node.
    [[nodiscard]] static SlidePosition end(const Presentation& presentation);

    friend bool operator==(const SlidePosition&, const SlidePosition&) = default;
};

[[nodiscard]] size_t qHash(const SlidePosition& position, size_t seed = 0);

} // namespace qm
