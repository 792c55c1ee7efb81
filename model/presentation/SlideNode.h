#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/ModelID.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"

#include <QHashFunctions>
#include <QList>

#include <variant>

namespace qm {

// One entry of the presentation's slide tree: a slide on its own or a group.
struct SlideNode
{
    // The case is part of the identity: a slide and a group with equal identifier
    // values are different nodes.
    struct ID
    {
        std::variant<ModelID<Slide>, ModelID<SlideGroup>> value;

        [[nodiscard]] bool isGroupItem() const { return std::holds_alternative<ModelID<SlideGroup>>(value); }

        friend bool operator==(const ID&, const ID&) = default;
    };

    std::variant<Slide, SlideGroup> value;

    [[nodiscard]] ID id() const;
    // The node's slides in running order: the one slide, or the group's (maybe none).
    [[nodiscard]] QList<Slide> slides() const;

    friend bool operator==(const SlideNode&, const SlideNode&) = default;

    [[nodiscard]] static Decoded<SlideNode> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SlideNode::ID& id, size_t seed = 0);
[[nodiscard]] size_t qHash(const SlideNode& node, size_t seed = 0);

} // namespace qm
