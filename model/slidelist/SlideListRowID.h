#pragma once

#include "model/core/ModelID.h"

#include <QHashFunctions>

#include <variant>

namespace qm {

struct Slide;
struct SlideGroup;

// Identifies a slide-list row across rebuilds. A top-level slide row and a child row
// of the same slide are different rows.
struct SlideListRowID
{
    struct Slide
    {
        ModelID<qm::Slide> slideID;
        friend bool operator==(const Slide&, const Slide&) = default;
    };
    struct Group
    {
        ModelID<SlideGroup> groupID;
        friend bool operator==(const Group&, const Group&) = default;
    };
    struct Child
    {
        ModelID<qm::Slide> slideID;
        friend bool operator==(const Child&, const Child&) = default;
    };

    std::variant<Slide, Group, Child> value;

    [[nodiscard]] static SlideListRowID slide(const ModelID<qm::Slide>& id) { return {Slide{id}}; }
    [[nodiscard]] static SlideListRowID group(const ModelID<SlideGroup>& id) { return {Group{id}}; }
    [[nodiscard]] static SlideListRowID child(const ModelID<qm::Slide>& id) { return {Child{id}}; }

    friend bool operator==(const SlideListRowID&, const SlideListRowID&) = default;
};

// The case's position, then the identifier.
[[nodiscard]] size_t qHash(const SlideListRowID& id, size_t seed = 0);

} // namespace qm
