#pragma once

#include "model/clipboard/ClipboardMediaFile.h"
#include "model/coding/JsonCoding.h"
#include "model/content/MediaRef.h"
#include "model/core/ModelID.h"
#include "model/presentation/Slide.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>

namespace qm {

struct Presentation;

// Whole slides copied from a presentation, with the media files they show. Groups are
// not copied: the slides travel on their own.
struct SlideClipboardPayload
{
    QList<Slide> slides; // in document order
    QList<ClipboardMediaFile> media;

    [[nodiscard]] static QString pasteboardType();

    // The presentation's slides, grouped ones included, whose identifiers are in the
    // set, unchanged and in document order; unknown identifiers are ignored.
    [[nodiscard]] static SlideClipboardPayload copying(
            const QSet<ModelID<Slide>>& slideIDs,
            const Presentation& presentation,
            QList<ClipboardMediaFile> media = {});

    // Each slide's own media in turn, once per content hash over the whole payload.
    [[nodiscard]] QList<MediaRef> mediaReferences() const;
    // Each slide's text, empty ones left out, with a blank line between slides.
    [[nodiscard]] QString plainText() const;

    // Copies to insert, with fresh identifiers for the slides, their layers and guides;
    // slot bindings and everything else are kept.
    [[nodiscard]] QList<Slide> slidesForPaste() const;

    friend bool operator==(const SlideClipboardPayload&, const SlideClipboardPayload&) = default;

    // "slides" and "media" are required; other keys are ignored.
    [[nodiscard]] static Decoded<SlideClipboardPayload> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;

    // The pasteboard bytes: compact JSON. Reading refuses oversized data before parsing
    // it (see ClipboardData).
    [[nodiscard]] Encoded<QByteArray> encoded() const;
    [[nodiscard]] static Decoded<SlideClipboardPayload> decode(const QByteArray& bytes);
};

[[nodiscard]] size_t qHash(const SlideClipboardPayload& payload, size_t seed = 0);

} // namespace qm
