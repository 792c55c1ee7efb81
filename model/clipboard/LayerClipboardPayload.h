#pragma once

#include "model/clipboard/ClipboardMediaFile.h"
#include "model/coding/JsonCoding.h"
#include "model/content/MediaRef.h"
#include "model/core/ModelID.h"
#include "model/layers/Layer.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace qm {

struct Presentation;
struct Slide;

// Layers copied from one slide, with the media files they show.
struct LayerClipboardPayload
{
    // Points on the design canvas between one paste of a payload and the next.
    static constexpr double pasteCascadeOffset = 20;

    QList<Layer> layers; // in the source slide's order
    std::optional<ModelID<Slide>> sourceSlideID;
    QList<ClipboardMediaFile> media;

    [[nodiscard]] static QString pasteboardType();

    // The slide's layers whose identifiers are in the set, in slide order; unknown
    // identifiers are ignored. A generated layer is detached from its slot: a text layer
    // takes the text the slot shows on the audience screen and the slot's resolved font
    // family, weight, size and letter case where it sets none; every other setting stays
    // the layer's own.
    [[nodiscard]] static LayerClipboardPayload copying(
            const QSet<ModelID<Layer>>& layerIDs,
            const Slide& slide,
            const Presentation& presentation,
            QList<ClipboardMediaFile> media = {});

    // The pictures and videos of the layers, in layer order, once per content hash.
    [[nodiscard]] QList<MediaRef> mediaReferences() const;
    // The non-empty texts of the text layers, one per line.
    [[nodiscard]] QString plainText() const;

    // Fresh copies to insert. `number` counts the pastes of this payload onto the slide
    // before this one; each moves the copies `pasteCascadeOffset` further, and a paste
    // onto the source slide starts one step off so the copies do not hide the originals.
    [[nodiscard]] QList<Layer> layersForPaste(qint64 number, const ModelID<Slide>& targetSlideID) const;

    // Every frame moved by the distance in x and y; nothing is clamped.
    [[nodiscard]] static QList<Layer> offset(QList<Layer> layers, double distance);

    friend bool operator==(const LayerClipboardPayload&, const LayerClipboardPayload&) = default;

    // "sourceSlideID" is left out when absent and reads as absent when missing or null;
    // "layers" and "media" are required; other keys are ignored.
    [[nodiscard]] static Decoded<LayerClipboardPayload> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;

    // The pasteboard bytes: compact JSON. Reading refuses oversized data before parsing
    // it (see ClipboardData).
    [[nodiscard]] Encoded<QByteArray> encoded() const;
    [[nodiscard]] static Decoded<LayerClipboardPayload> decode(const QByteArray& bytes);
};

[[nodiscard]] size_t qHash(const LayerClipboardPayload& payload, size_t seed = 0);

} // namespace qm
