/*
 * Gathers from one slide the media it uses and the words it shows, without changing the slide.
 * Both functions take the content before the layers, so their results follow that order, and the
 * media list puts the background ahead of both. Content kinds that the branches do not name add
 * nothing of their own.
 */
#include "model/clipboard/SlideCopy.h"

#include "model/clipboard/MediaReferenceList.h"
#include "model/presentation/Slide.h"

#include <QStringList>

namespace qm::SlideCopy {

QList<MediaRef> mediaReferences(const Slide& slide)
{
    MediaReferenceList references;
    if (slide.background) {
        references.add(slide.background->media());
    }
    if (const auto* text = slide.content.as<TextContent>(); text && text->image) {
        references.add(text->image->media);
    } else if (const auto* media = slide.content.as<MediaContent>()) {
        references.add(media->media());
    }
    for (const Layer& layer : slide.layers) {
        references.add(layerMedia(layer.kind));
    }
    return references.list();
}

QString plainText(const Slide& slide)
{
    // A heading A, an empty body and a footer B give two lines, A and B; the empty part leaves no
    // gap.
    QStringList lines;
    if (const auto* text = slide.content.as<TextContent>()) {
        for (const QString* part : {&text->heading, &text->body, &text->footer}) {
            if (!part->isEmpty()) {
                lines.append(*part);
            }
        }
    } else if (const auto* scripture = slide.content.as<ScriptureContent>()) {
        lines.append(scripture->text);
    } else if (const auto* song = slide.content.as<SongSlideContent>()) {
        lines.append(song->lines);
    }
    for (const Layer& layer : slide.layers) {
        const auto* text = layer.kind.as<TextLayer>();
        if (text && !layer.slot && !text->text.isEmpty()) {
            lines.append(text->text);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace qm::SlideCopy
