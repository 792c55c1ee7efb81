/*
 * Captures a layer's frame and rotation as a value of its own and converts it to and from a JSON
 * object with those two keys.
 */
#include "model/commands/LayerPlacement.h"

#include "model/layers/Layer.h"

namespace qm {

LayerPlacement LayerPlacement::of(const Layer& layer)
{
    return {layer.frame, layer.rotation};
}

// Both fields are required and the first error ends the read, so a partly filled placement is
// never returned.
Decoded<LayerPlacement> LayerPlacement::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto frame = object->read<SlideRect>(u"frame");
    if (!frame) {
        return std::unexpected(std::move(frame.error()));
    }
    auto rotation = object->read<double>(u"rotation");
    if (!rotation) {
        return std::unexpected(std::move(rotation.error()));
    }
    return LayerPlacement{*frame, *rotation};
}

// Number failures are recorded in the writer, not in the returned value, so the caller has to look
// there.
QJsonValue LayerPlacement::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"frame", frame).write(u"rotation", rotation);
    return object.take();
}

} // namespace qm
