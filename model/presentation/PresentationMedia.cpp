/*
 * Collects the media and fonts a presentation refers to and tells where each media item is shown.
 * mediaReferences and fontFamilies read the raw fields of the referenced themes and the slides, so
 * they also find a theme background that no slide ends up showing. The mediaUses functions and
 * mediaOnSlide resolve the style of a slide first, and so report what it shows, inherited
 * background included. Media count as the same item when their content hashes are equal.
 */
#include "model/presentation/Presentation.h"
#include "model/styling/PresentationThemes.h"
#include "model/styling/StyleResolution.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace qm {

namespace {

struct SlideMediaUse
{
    MediaRef media;
    MediaUse use;
};

// What a slide's content shows itself: a media slide's item or a text slide's picture.
std::optional<MediaRef> contentMedia(const SlideContent& content)
{
    if (const auto* media = content.as<MediaContent>()) {
        return media->media();
    }
    if (const auto* text = content.as<TextContent>(); text && text->image) {
        return text->image->media;
    }
    return std::nullopt;
}

// Lists the uses in the order background, content, layers. Apart from the generated layers skipped
// below, nothing is merged by hash, so one item used as background and on a layer gives two uses.
QList<SlideMediaUse> slideMediaUses(const Slide& slide, const ResolvedSlideStyle& style)
{
    QList<SlideMediaUse> result;
    // Read from the resolved style, so the background may come from elsewhere than the slide; the
    // last field of the use is true in that case.
    if (const std::optional<MediaRef> background = style.background.value.media()) {
        result.append(
                {*background,
                 MediaUse{
                         slide.id,
                         MediaRole::background(background->mediaType),
                         style.background.source != StyleSource::Slide}});
    }
    const std::optional<MediaRef> content = contentMedia(slide.content);
    if (content) {
        const MediaRole role =
                slide.content.as<MediaContent>() ? MediaRole::mediaSlide() : MediaRole::announcementImage();
        result.append({*content, MediaUse{slide.id, role, false}});
    }
    for (const Layer& layer : slide.layers) {
        const std::optional<MediaRef> media = layerMedia(layer.kind);
        if (!media) {
            continue;
        }
        // A generated layer showing the slide's own content item is that same use.
        if (layer.slot && content && content->contentHash == media->contentHash) {
            continue;
        }
        result.append({*media, MediaUse{slide.id, MediaRole::layer(media->mediaType), false}});
    }
    return result;
}

// Adds the reference unless its content hash was taken already.
void takeOnce(QList<MediaRef>& into, QSet<QString>& hashes, const std::optional<MediaRef>& media)
{
    // The first reference with a hash wins; later ones are dropped, even if their other fields
    // differ.
    if (media && !hashes.contains(media->contentHash)) {
        hashes.insert(media->contentHash);
        into.append(*media);
    }
}

// The referenced themes that can be found, in reference order.
QList<const Theme*> referencedThemes(const Presentation& presentation)
{
    QList<const Theme*> result;
    for (const ModelID<Theme>& id : PresentationThemes::referencedThemeIDs(presentation)) {
        if (const Theme* theme = PresentationThemes::find(presentation, id)) {
            result.append(theme);
        }
    }
    return result;
}

// Resolves the style of each slide once and passes its uses to the visitor. An item lives only
// during the call, so a visitor must copy what it keeps.
template<class Visit>
void forEachSlideMediaUse(const Presentation& presentation, Visit&& visit)
{
    for (const auto& [slide, groupThemeID] : PresentationThemes::slidesWithGroupThemeIDs(presentation)) {
        const ResolvedSlideStyle style =
                StyleResolution::resolveWithGroupTheme(slide, groupThemeID, presentation);
        for (const SlideMediaUse& item : slideMediaUses(slide, style)) {
            visit(item);
        }
    }
}

} // namespace

std::optional<MediaRef> layerMedia(const Layer::Kind& kind)
{
    if (const auto* image = kind.as<ImageLayer>()) {
        return image->image.media;
    }
    if (const auto* video = kind.as<VideoLayer>()) {
        return video->video.media;
    }
    return std::nullopt;
}

QList<MediaRef> Presentation::mediaReferences() const
{
    QList<MediaRef> result;
    QSet<QString> hashes;
    // Themes come before slides, so their backgrounds lead the list and a slide using the same
    // item adds nothing.
    for (const Theme* theme : referencedThemes(*this)) {
        takeOnce(result, hashes, theme->background.media());
    }
    for (const Slide& s : slides()) {
        if (s.background) {
            takeOnce(result, hashes, s.background->media());
        }
        takeOnce(result, hashes, contentMedia(s.content));
        for (const Layer& layer : s.layers) {
            takeOnce(result, hashes, layerMedia(layer.kind));
        }
    }
    return result;
}

QStringList Presentation::fontFamilies() const
{
    QSet<QString> families;
    for (const Theme* theme : referencedThemes(*this)) {
        families.insert(theme->headingFont.family);
        // The body font may depend on the slide kind, so each kind is asked.
        for (const SlideKind kind : allSlideKinds()) {
            families.insert(theme->bodyFontFor(kind).family);
        }
    }
    for (const Slide& s : slides()) {
        if (s.overrides.headingFont) {
            families.insert(s.overrides.headingFont->family);
        }
        if (s.overrides.bodyFont) {
            families.insert(s.overrides.bodyFont->family);
        }
        for (const Layer& layer : s.layers) {
            const auto* text = layer.kind.as<TextLayer>();
            if (text && text->style.fontFamily) {
                families.insert(*text->style.fontFamily);
            }
        }
    }
    families.remove(QString());
    // A set has no defined order, so the sort is what makes the result repeatable.
    QStringList result(families.cbegin(), families.cend());
    // Plain UTF-16 comparison, case-sensitive: no locale collation.
    std::sort(result.begin(), result.end());
    return result;
}

QList<Presentation::MediaItemUses> Presentation::mediaUses() const
{
    QList<MediaItemUses> result;
    QHash<QString, qsizetype> entryByHash;
    forEachSlideMediaUse(*this, [&](const SlideMediaUse& item) {
        auto entry = entryByHash.constFind(item.media.contentHash);
        if (entry == entryByHash.cend()) {
            // The size before the append is the index of the new entry, so the insert must come
            // first. Hashes A, B, A give A index 0 and B index 1, and the third use joins entry 0.
            // An index stays valid when the list grows, where a pointer into it might not.
            entry = entryByHash.insert(item.media.contentHash, result.size());
            result.append(MediaItemUses{item.media, {}});
        }
        result[*entry].uses.append(item.use);
    });
    return result;
}

QList<MediaUse> Presentation::mediaUses(const QString& contentHash) const
{
    QList<MediaUse> result;
    // Walks the slides anew on each call; a hash that no slide shows gives an empty list.
    forEachSlideMediaUse(*this, [&](const SlideMediaUse& item) {
        if (item.media.contentHash == contentHash) {
            result.append(item.use);
        }
    });
    return result;
}

QList<MediaRef> Presentation::mediaOnSlide(const ModelID<Slide>& slideID) const
{
    const std::optional<Slide> found = slide(slideID);
    if (!found) {
        return {};
    }
    // Stays empty for a slide outside any group. The group theme has to be passed on, as
    // forEachSlideMediaUse does, or an inherited background could differ between the two.
    std::optional<ModelID<Theme>> groupThemeID;
    if (const std::optional<SlideGroup> group = groupContaining(slideID)) {
        groupThemeID = group->themeID;
    }
    const ResolvedSlideStyle style = StyleResolution::resolveWithGroupTheme(*found, groupThemeID, *this);
    QList<MediaRef> result;
    QSet<QString> hashes;
    for (const SlideMediaUse& item : slideMediaUses(*found, style)) {
        // An item shown twice on the slide, say as background and on a layer, is listed once here.
        takeOnce(result, hashes, item.media);
    }
    return result;
}

} // namespace qm
