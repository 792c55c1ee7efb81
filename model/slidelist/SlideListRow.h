#pragma once

#include "model/core/ModelID.h"
#include "model/slidelist/SlideListRowID.h"

#include <QHashFunctions>

#include <optional>
#include <variant>

namespace qm {

struct Slide;
struct SlideGroup;

// One row of the slide list: a top-level slide, a group's header, or a slide of an
// expanded group. Never stored; rebuilt from the document whenever it changes.
struct SlideListRow
{
    struct Kind
    {
        struct Slide
        {
            ModelID<qm::Slide> slideID;
            friend bool operator==(const Slide&, const Slide&) = default;
        };
        struct Group
        {
            ModelID<SlideGroup> groupID;
            bool isCollapsed = false;
            // The slide the header selects and, while collapsed, the one slide shown.
            ModelID<qm::Slide> standIn;
            friend bool operator==(const Group&, const Group&) = default;
        };
        struct Child
        {
            ModelID<qm::Slide> slideID;
            ModelID<SlideGroup> group;
            friend bool operator==(const Child&, const Child&) = default;
        };

        std::variant<Slide, Group, Child> value;

        [[nodiscard]] static Kind slide(const ModelID<qm::Slide>& id) { return {Slide{id}}; }
        [[nodiscard]] static Kind group(
                const ModelID<SlideGroup>& id,
                bool isCollapsed,
                const ModelID<qm::Slide>& standIn)
        {
            return {Group{id, isCollapsed, standIn}};
        }
        [[nodiscard]] static Kind child(const ModelID<qm::Slide>& id, const ModelID<SlideGroup>& group)
        {
            return {Child{id, group}};
        }

        friend bool operator==(const Kind&, const Kind&) = default;
    };

    Kind kind = Kind::slide({});
    // The 1-based document-order number of the row's slide; of the first slide for a
    // group header.
    qint64 number = 0;

    [[nodiscard]] SlideListRowID id() const;
    [[nodiscard]] ModelID<qm::Slide> selectionTarget() const;
    // Absent for a top-level slide row.
    [[nodiscard]] std::optional<ModelID<SlideGroup>> groupID() const;

    friend bool operator==(const SlideListRow&, const SlideListRow&) = default;
};

// The case's position, then the payload in field order.
[[nodiscard]] size_t qHash(const SlideListRow::Kind& kind, size_t seed = 0);
[[nodiscard]] size_t qHash(const SlideListRow& row, size_t seed = 0);

} // namespace qm
