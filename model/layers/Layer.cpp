/*
 * Hashes slide layers and converts them to and from JSON. A Layer reads and writes its common
 * fields itself and leaves the content to Layer::Kind, which picks the payload type by case name.
 * The variant's index ties the parts together: it selects the name when writing, and the index of
 * the name found selects the type when reading.
 */
#include "model/layers/Layer.h"

#include "model/content/OptionalHash.h"

#include <array>

namespace qm {

namespace {

// The order must follow the alternatives of Layer::Kind::value: index 2 is "video" here and
// VideoLayer there.
constexpr std::array<QStringView, 4> kKindNames = {u"text", u"image", u"video", u"shape"};
// Compares only the counts, so swapped names would still compile. A fifth kind also needs an entry
// in the readCase list and a case in the switch of Kind::fromJson.
static_assert(std::variant_size_v<decltype(Layer::Kind::value)> == kKindNames.size());

// Reads the payload as the given layer type and wraps it in a Kind; the type alone decides which
// alternative the variant holds.
template<class Payload>
Decoded<Layer::Kind> readKind(const JsonObjectReader& payload)
{
    auto layer = payload.read<Payload>(u"_0");
    if (!layer) {
        return std::unexpected(std::move(layer.error()));
    }
    return Layer::Kind{std::move(*layer)};
}

} // namespace

size_t qHash(const Layer::Kind& kind, size_t seed)
{
    // Mixing in the index makes the kind itself part of the hash, not just the payload's fields.
    seed = qHashMulti(seed, kind.value.index());
    return std::visit([seed](const auto& payload) { return qHash(payload, seed); }, kind.value);
}

size_t qHash(const Layer& layer, size_t seed)
{
    seed = qHashMulti(
            seed,
            layer.id,
            layer.name,
            layer.kind,
            layer.frame,
            layer.rotation,
            layer.opacity,
            layer.isHidden,
            layer.isLocked);
    // The slot is optional and goes through its own helper, seeded with the hash of all the other
    // fields.
    return detail::qHashOptional(layer.slot, seed);
}

Decoded<Layer::Kind> Layer::Kind::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto chosen = object->readCase({kKindNames[0], kKindNames[1], kKindNames[2], kKindNames[3]});
    if (!chosen) {
        return std::unexpected(std::move(chosen.error()));
    }
    // The index is the position in the list given to readCase, so "image" gives 1 and reads an
    // ImageLayer. The default branch stands for index 3, "shape".
    switch (chosen->index) {
    case 0:
        return readKind<TextLayer>(chosen->payload);
    case 1:
        return readKind<ImageLayer>(chosen->payload);
    case 2:
        return readKind<VideoLayer>(chosen->payload);
    default:
        return readKind<ShapeLayer>(chosen->payload);
    }
}

QJsonValue Layer::Kind::toJson(JsonWriter& out) const
{
    const QStringView name = kKindNames.at(value.index());
    // Opened before the payload writer and kept until the return, so the whole payload is written
    // inside the scope of its case name.
    JsonWriter::Scope scope(out, name);
    JsonObjectWriter payload(out);
    std::visit([&payload](const auto& layer) { payload.write(u"_0", layer); }, value);
    return jsonCase(name, payload.take());
}

// Reads the fields in a fixed order and returns the first error, dropping the partly filled local
// layer. Values are stored as read, so an opacity of 3 would be kept.
Decoded<Layer> Layer::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    Layer result;
    auto id = object->read<ModelID<Layer>>(u"id");
    if (!id) {
        return std::unexpected(std::move(id.error()));
    }
    result.id = *id;
    auto name = object->read<QString>(u"name");
    if (!name) {
        return std::unexpected(std::move(name.error()));
    }
    result.name = std::move(*name);
    auto kind = object->read<Kind>(u"kind");
    if (!kind) {
        return std::unexpected(std::move(kind.error()));
    }
    result.kind = std::move(*kind);
    auto frame = object->read<SlideRect>(u"frame");
    if (!frame) {
        return std::unexpected(std::move(frame.error()));
    }
    result.frame = *frame;
    // The number fields share one loop through pointers into the result, as the flags do below.
    for (auto [key, field] : {std::pair{u"rotation", &result.rotation}, {u"opacity", &result.opacity}}) {
        auto number = object->read<double>(key);
        if (!number) {
            return std::unexpected(std::move(number.error()));
        }
        *field = *number;
    }
    for (auto [key, field] : {std::pair{u"isHidden", &result.isHidden}, {u"isLocked", &result.isLocked}}) {
        auto flag = object->read<bool>(key);
        if (!flag) {
            return std::unexpected(std::move(flag.error()));
        }
        *field = *flag;
    }
    // Two levels are in play: the outer test catches a failed read, while a missing slot is a
    // success that leaves the field empty, as for a user's own layer.
    auto slot = object->readOptional<ContentSlot>(u"slot");
    if (!slot) {
        return std::unexpected(std::move(slot.error()));
    }
    result.slot = *slot;
    return result;
}

QJsonValue Layer::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    // The keys mirror those in fromJson. The slot goes through writeOptional to pair with
    // readOptional there.
    object.write(u"id", id)
            .write(u"name", name)
            .write(u"kind", kind)
            .write(u"frame", frame)
            .write(u"rotation", rotation)
            .write(u"opacity", opacity)
            .write(u"isHidden", isHidden)
            .write(u"isLocked", isLocked)
            .writeOptional(u"slot", slot);
    return object.take();
}

} // namespace qm
