/*
 * Carries whole slides over the clipboard: chosen slides are copied out of a presentation, written
 * as compact JSON, read back and duplicated for insertion. SlideCopy supplies the text and media
 * of a single slide, and the payload joins them over its slides. Reading goes through
 * ClipboardData's size check before fromJson, which needs both members and stops at the first
 * error.
 */
#include "model/clipboard/SlideClipboardPayload.h"

#include "model/clipboard/ClipboardData.h"
#include "model/clipboard/MediaReferenceList.h"
#include "model/clipboard/SlideCopy.h"
#include "model/presentation/ListHash.h"
#include "model/presentation/Presentation.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qm {

QString SlideClipboardPayload::pasteboardType()
{
    return u"com.marrowvale.quillmere.slides"_s;
}

SlideClipboardPayload SlideClipboardPayload::copying(
        const QSet<ModelID<Slide>>& slideIDs,
        const Presentation& presentation,
        QList<ClipboardMediaFile> media)
{
    SlideClipboardPayload payload;
    payload.media = std::move(media);
    // Slides come out in the order of the presentation, whatever the order of the set; identifiers
    // that match no slide add nothing.
    for (const Slide& slide : presentation.slides()) {
        if (slideIDs.contains(slide.id)) {
            payload.slides.append(slide);
        }
    }
    return payload;
}

QList<MediaRef> SlideClipboardPayload::mediaReferences() const
{
    MediaReferenceList references;
    for (const Slide& slide : slides) {
        // The list is shared across slides, so a file used on two of them is listed once, under
        // the first reference met.
        references.add(SlideCopy::mediaReferences(slide));
    }
    return references.list();
}

QString SlideClipboardPayload::plainText() const
{
    QStringList texts;
    for (const Slide& slide : slides) {
        QString text = SlideCopy::plainText(slide);
        // A slide without text is left out, so it adds no extra blank lines between its
        // neighbours.
        if (!text.isEmpty()) {
            texts.append(std::move(text));
        }
    }
    return texts.join(u"\n\n"_s);
}

QList<Slide> SlideClipboardPayload::slidesForPaste() const
{
    QList<Slide> copies;
    copies.reserve(slides.size());
    for (const Slide& slide : slides) {
        // The stored slides stay as they are, so one payload can be pasted repeatedly with a new
        // set of copies each time.
        copies.append(slide.duplicated());
    }
    return copies;
}

Decoded<SlideClipboardPayload> SlideClipboardPayload::fromJson(const JsonReader& in)
{
    auto object = in.readObject();
    if (!object) {
        return std::unexpected(std::move(object.error()));
    }
    auto slides = object->read<QList<Slide>>(u"slides");
    if (!slides) {
        return std::unexpected(std::move(slides.error()));
    }
    auto media = object->read<QList<ClipboardMediaFile>>(u"media");
    if (!media) {
        return std::unexpected(std::move(media.error()));
    }
    return SlideClipboardPayload{std::move(*slides), std::move(*media)};
}

QJsonValue SlideClipboardPayload::toJson(JsonWriter& out) const
{
    JsonObjectWriter object(out);
    object.write(u"slides", slides).write(u"media", media);
    return object.take();
}

Encoded<QByteArray> SlideClipboardPayload::encoded() const
{
    return ClipboardData::encode(*this);
}

Decoded<SlideClipboardPayload> SlideClipboardPayload::decode(const QByteArray& bytes)
{
    return ClipboardData::decode<SlideClipboardPayload>(bytes);
}

size_t qHash(const SlideClipboardPayload& payload, size_t seed)
{
    seed = detail::qHashList(payload.slides, seed);
    return detail::qHashList(payload.media, seed);
}

} // namespace qm
