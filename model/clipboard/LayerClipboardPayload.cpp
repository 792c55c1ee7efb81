/*
 * Turns chosen layers of a slide into a payload that stands on its own, and turns a payload back
 * into layers to insert. copying collects and detaches the layers, encoded and decode carry the
 * payload through JSON with ClipboardData's size check on the way in, and layersForPaste makes
 * shifted duplicates. Pasting leaves the payload unchanged, so the caller keeps the count of
 * earlier pastes and passes it in.
 */
#include "model/clipboard/LayerClipboardPayload.h"

#include "model/clipboard/ClipboardData.h"
#include "model/clipboard/MediaReferenceList.h"
#include "model/content/OptionalHash.h"
#include "model/layout/SlotContent.h"
#include "model/presentation/ListHash.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/styling/ResolvedSlideStyle.h"
#include "model/styling/ResolvedTextStyle.h"
#include "model/styling/StyleResolution.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// A generated layer standing on its own: outside its slide nothing fills its slot, so
// a text layer keeps what the slot showed and looked like.
Layer detachedFromSlot(Layer layer, const Slide& slide, const ResolvedSlideStyle& slideStyle)
{
    // The slot must be set, as reading an empty optional is undefined; copying calls this only for
    // layers that have one.
    const ContentSlot slot = *layer.slot;
    if (auto* text = layer.kind.as<TextLayer>()) {
        // The audience text of the slot, so a reference or a section label is kept too;
        // generated layers hold no text of their own.
        if (std::optional<QString> shown = SlotContent::text(slide.content, slot)) {
            text->text = *shown;
        }
        const ResolvedTextStyle resolved = ResolvedTextStyle::resolving(text->style, slot, slideStyle);
        TextStyle& style = text->style;
        // A value the layer sets is kept and only an unset one is filled: a layer with its own
        // font size of 40 stays at 40 while its unset weight takes the resolved one. Afterwards
        // all four fields are set, so they no longer hang on the source slide's style.
        style.fontFamily = style.fontFamily.value_or(resolved.fontFamily);
        style.fontWeight = style.fontWeight.value_or(resolved.fontWeight);
        style.fontSize = style.fontSize.value_or(resolved.fontSize);
        style.letterCase = style.letterCase.value_or(resolved.letterCase);
    }
    // Cleared for layers of other kinds too, not just text; the result is then an ordinary layer
    // without a slot.
    layer.slot.reset();
    return layer;
}

} // namespace

QString LayerClipboardPayload::pasteboardType()
{
    return u"com.marrowvale.quillmere.layers"_s;
}

LayerClipboardPayload LayerClipboardPayload::copying(
        const QSet<ModelID<Layer>>& layerIDs,
        const Slide& slide,
        const Presentation& presentation,
        QList<ClipboardMediaFile> media)
{
    LayerClipboardPayload payload;
    payload.sourceSlideID = slide.id;
    payload.media = std::move(media);
    // Under the theme of the group holding the slide, when it has one.
    const ResolvedSlideStyle slideStyle = StyleResolution::resolve(slide, presentation);
    // Walking the slide rather than the set gives slide order, since a QSet has no dependable
    // order.
    for (const Layer& layer : slide.layers) {
        if (!layerIDs.contains(layer.id)) {
            continue;
        }
        payload.layers.append(layer.slot ? detachedFromSlot(layer, slide, slideStyle) : layer);
    }
    return payload;
}

QList<MediaRef> LayerClipboardPayload::mediaReferences() const
{
    MediaReferenceList references;
    for (const Layer& layer : layers) {
        references.add(layerMedia(layer.kind));
    }
    return references.list();
}

QString LayerClipboardPayload::plainText() const
{
    QStringList lines;
    for (const Layer& layer : layers) {
        const auto* text = layer.kind.as<TextLayer>();
        if (text && !text->text.isEmpty()) {
            lines.append(text->text);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QList<Layer> LayerClipboardPayload::layersForPaste(qint64 number, const ModelID<Slide>& targetSlideID) const
{
    // The caller's count; a negative one is taken as none. Counted in double, so no
    // count can overflow.
    double steps = double(std::max<qint64>(number, 0));
    // An absent source identifier equals no target, so such a payload gets no extra step.
    if (sourceSlideID == targetSlideID) {
        steps += 1;
    }
    QList<Layer> copies;
    copies.reserve(layers.size());
    for (const Layer& layer : layers) {
        copies.append(duplicatedLayer(layer));
    }
    // With number 2 the copies move 60 points on the source slide (2 + 1 steps of 20) and 40 on
    // another; with number 0 they move 20 and 0.
    return offset(std::move(copies), steps * pasteCascadeOffset);
}

QList<Layer> LayerClipboardPayload::offset(QList<Layer> layers, double distance)
{
    for (Layer& layer : layers) {
        layer.frame.x += distance;
        layer.frame.y += distance;
    }
    return layers;
}

Decoded<LayerClipboardPayload> LayerClipboardPayload::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto layers = object->read<QList<Layer>>(u"layers");
    if (!layers) {
        return std::unexpected(std::move(layers.error()));
    }
    auto sourceSlideID = object->readOptional<ModelID<Slide>>(u"sourceSlideID");
    // Tests only whether reading failed; a missing identifier is a success that holds an empty
    // optional, which the dereference below passes on.
    if (!sourceSlideID) {
        return std::unexpected(std::move(sourceSlideID.error()));
    }
    auto media = object->read<QList<ClipboardMediaFile>>(u"media");
    if (!media) {
        return std::unexpected(std::move(media.error()));
    }
    return LayerClipboardPayload{std::move(*layers), *sourceSlideID, std::move(*media)};
}

QJsonValue LayerClipboardPayload::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"layers", layers).writeOptional(u"sourceSlideID", sourceSlideID).write(u"media", media);
    return object.take();
}

Encoded<QByteArray> LayerClipboardPayload::encoded() const
{
    return ClipboardData::encode(*this);
}

Decoded<LayerClipboardPayload> LayerClipboardPayload::decode(const QByteArray& bytes)
{
    return ClipboardData::decode<LayerClipboardPayload>(bytes);
}

size_t qHash(const LayerClipboardPayload& payload, size_t seed)
{
    // Each result seeds the next, and the three fields are the ones equality compares, so equal
    // payloads hash alike.
    seed = detail::qHashList(payload.layers, seed);
    seed = detail::qHashOptional(payload.sourceSlideID, seed);
    return detail::qHashList(payload.media, seed);
}

} // namespace qm
