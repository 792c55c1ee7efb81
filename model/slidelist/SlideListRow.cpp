/*
 * Derives a row's identity, its selectable slide and its group from the kind it holds. Each method
 * tests for a group, then a child, and takes what remains as a top-level slide.
 */
#include "model/slidelist/SlideListRow.h"

namespace qm {

SlideListRowID SlideListRow::id() const
{
    if (const auto* group = std::get_if<Kind::Group>(&kind.value)) {
        return SlideListRowID::group(group->groupID);
    }
    if (const auto* child = std::get_if<Kind::Child>(&kind.value)) {
        return SlideListRowID::child(child->slideID);
    }
    return SlideListRowID::slide(std::get<Kind::Slide>(kind.value).slideID);
}

ModelID<Slide> SlideListRow::selectionTarget() const
{
    if (const auto* group = std::get_if<Kind::Group>(&kind.value)) {
        return group->standIn;
    }
    if (const auto* child = std::get_if<Kind::Child>(&kind.value)) {
        return child->slideID;
    }
    return std::get<Kind::Slide>(kind.value).slideID;
}

std::optional<ModelID<SlideGroup>> SlideListRow::groupID() const
{
    if (const auto* group = std::get_if<Kind::Group>(&kind.value)) {
        return group->groupID;
    }
    if (const auto* child = std::get_if<Kind::Child>(&kind.value)) {
        return child->group;
    }
    return std::nullopt;
}

size_t qHash(const SlideListRow::Kind& kind, size_t seed)
{
    using Kind = SlideListRow::Kind;
    if (const auto* group = std::get_if<Kind::Group>(&kind.value)) {
        return qHashMulti(seed, 1, group->groupID, group->isCollapsed, group->standIn);
    }
    if (const auto* child = std::get_if<Kind::Child>(&kind.value)) {
        return qHashMulti(seed, 2, child->slideID, child->group);
    }
    // The numbers 0, 1 and 2 keep a top-level row and a child row of the same slide from hashing
    // alike.
    return qHashMulti(seed, 0, std::get<Kind::Slide>(kind.value).slideID);
}

size_t qHash(const SlideListRow& row, size_t seed)
{
    return qHashMulti(seed, row.kind, row.number);
}

} // namespace qm
