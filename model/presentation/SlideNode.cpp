/*
 * Hashes, flattens and codes one slide tree entry by dispatching on the alternative its variant
 * holds. In JSON each alternative is a named case whose content sits under the key `_0`; reading
 * passes on the first error it meets and otherwise wraps the decoded content in a node.
 */
#include "model/presentation/SlideNode.h"

namespace qm {

size_t qHash(const SlideNode::ID& id, size_t seed)
{
    // The case index goes in first, so a slide and a group with equal identifier values hash from
    // different seeds, matching equality, which also tells them apart.
    seed = qHashMulti(seed, id.value.index());
    return std::visit([seed](const auto& raw) { return qHashMulti(seed, raw); }, id.value);
}

size_t qHash(const SlideNode& node, size_t seed)
{
    seed = qHashMulti(seed, node.value.index());
    return std::visit([seed](const auto& payload) { return qHashMulti(seed, payload); }, node.value);
}

SlideNode::ID SlideNode::id() const
{
    if (const auto* group = std::get_if<SlideGroup>(&value)) {
        return ID{group->id};
    }
    return ID{std::get<Slide>(value).id};
}

QList<Slide> SlideNode::slides() const
{
    if (const auto* group = std::get_if<SlideGroup>(&value)) {
        return group->slides;
    }
    return {std::get<Slide>(value)};
}

Decoded<SlideNode> SlideNode::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    // The index follows the order of this list: 0 is "slide", 1 is "group". Reordering it without
    // changing the test below would read each payload as the wrong type.
    auto chosen = object->readCase({u"slide", u"group"});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    if (chosen->index == 0) {
        auto slide = chosen->payload.read<Slide>(u"_0");
        if (!slide) {
            return std::unexpected(std::move(slide.error()));
        }
        return SlideNode{std::move(*slide)};
    }
    auto group = chosen->payload.read<SlideGroup>(u"_0");
    if (!group) {
        return std::unexpected(std::move(group.error()));
    }
    return SlideNode{std::move(*group)};
}

QJsonValue SlideNode::toJson(JsonWriter& out) const
{
    const QStringView caseName =
            std::holds_alternative<SlideGroup>(value) ? QStringView(u"group") : QStringView(u"slide");
    JsonWriter::Scope scope(out, caseName);
    JsonObjectWriter payload(out);
    std::visit([&payload](const auto& item) { payload.write(u"_0", item); }, value);
    return jsonCase(caseName, payload.take());
}

} // namespace qm
