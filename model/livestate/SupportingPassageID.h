#pragma once

#include "model/core/ModelID.h"

#include <QHashFunctions>

#include <variant>

namespace qm {

struct Slide;
struct SlideGroup;

// Names a supporting passage: the group its marked slides lie in, or a marked slide
// that lies in no group, which is a passage of its own.
struct SupportingPassageID
{
    struct Group
    {
        ModelID<SlideGroup> groupID;
        friend bool operator==(const Group&, const Group&) = default;
    };
    struct Slide
    {
        ModelID<qm::Slide> slideID;
        friend bool operator==(const Slide&, const Slide&) = default;
    };

    // Declaration order fixes the hash.
    std::variant<Group, Slide> value;

    [[nodiscard]] static SupportingPassageID group(const ModelID<SlideGroup>& groupID)
    {
        return {Group{groupID}};
    }
    [[nodiscard]] static SupportingPassageID slide(const ModelID<qm::Slide>& slideID)
    {
        return {Slide{slideID}};
    }

    template<class Case>
    [[nodiscard]] const Case* as() const
    {
        return std::get_if<Case>(&value);
    }

    friend bool operator==(const SupportingPassageID&, const SupportingPassageID&) = default;
};

[[nodiscard]] size_t qHash(const SupportingPassageID& id, size_t seed = 0);

} // namespace qm
