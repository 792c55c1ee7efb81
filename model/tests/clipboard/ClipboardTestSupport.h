/*
 * Builds small model objects for the clipboard tests, from a single media file up to a whole
 * presentation. The helpers nest: layers and content go into slideWith, slides go into groupOf or
 * straight into presentationOf, and themes join at the presentation. Layers, slides, groups and
 * presentations get a newly generated id on each call, so a test has to keep the object it built
 * and select by that object's id. The layer frame and the song label are fixed values that tests
 * compare against.
 */
#pragma once

#include "model/clipboard/ClipboardMediaFile.h"
#include "model/clipboard/MediaBytes.h"
#include "model/content/ImageFill.h"
#include "model/content/MediaRef.h"
#include "model/content/ScriptureContent.h"
#include "model/content/SongSlideContent.h"
#include "model/content/TextContent.h"
#include "model/content/VideoFill.h"
#include "model/layers/Layer.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideGroup.h"
#include "model/styling/BuiltInThemes.h"
#include "model/theme/Theme.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm::cliptest {

// A media file and a reference whose content hash is truly that of its bytes.
inline ClipboardMediaFile mediaFile(
        const QByteArray& bytes,
        const QString& filename,
        MediaRef::MediaType type = MediaRef::MediaType::Image)
{
    MediaRef media;
    media.contentHash = MediaBytes::sha256Text(bytes);
    media.originalFilename = filename;
    media.mediaType = type;
    return ClipboardMediaFile{media, bytes};
}

// Takes the reference from mediaFile and drops the bytes, so two calls with the same bytes give
// the same content hash whatever the filename.
inline MediaRef mediaRef(const QByteArray& bytes, const QString& filename, MediaRef::MediaType type)
{
    return mediaFile(bytes, filename, type).media;
}

// Tests spell out results that follow from this frame: an offset of -2500 must give x = 100 - 2500
// = -2400. Changing the numbers here breaks them.
inline Layer layerOf(Layer::Kind kind, std::optional<ContentSlot> slot = std::nullopt)
{
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = QStringLiteral("Layer");
    layer.kind = std::move(kind);
    layer.frame = SlideRect{100, 200, 640, 360};
    layer.rotation = 5;
    layer.opacity = 0.5;
    layer.slot = std::move(slot);
    return layer;
}

inline Layer textLayer(
        const QString& text,
        std::optional<ContentSlot> slot = std::nullopt,
        TextStyle style = {})
{
    return layerOf(Layer::Kind::text(TextLayer{text, std::move(style)}), std::move(slot));
}

inline Layer imageLayer(const MediaRef& media, std::optional<ContentSlot> slot = std::nullopt)
{
    ImageLayer image;
    image.image = ImageFill{media, MediaFit::Contain};
    return layerOf(Layer::Kind::image(image), std::move(slot));
}

inline Layer videoLayer(const MediaRef& media)
{
    VideoLayer video;
    video.video = VideoFill{media, MediaFit::Cover, VideoPlayback::background()};
    return layerOf(Layer::Kind::video(video));
}

inline Layer shapeLayer()
{
    return layerOf(Layer::Kind::shape(ShapeLayer{}));
}

inline Slide slideWith(SlideContent content, QList<Layer> layers = {})
{
    Slide slide;
    slide.id = ModelID<Slide>::generate();
    slide.content = std::move(content);
    slide.layout = SlideLayout::custom();
    slide.layers = std::move(layers);
    return slide;
}

// The fourth field, left empty here, is the picture a text slide may carry.
inline SlideContent textContent(const QString& heading, const QString& body = {}, const QString& footer = {})
{
    return SlideContent::text(TextContent{heading, body, footer, std::nullopt});
}

// The verse is fixed because a test expects a reference slot to show it as John 3:16 KJV.
inline SlideContent scriptureContent(const QString& text)
{
    return SlideContent::scripture(ScriptureContent::make(
            VerseReference{BibleBook(u"JHN"), 3, 16},
            std::nullopt,
            TranslationID(u"KJV"),
            text));
}

inline SlideContent songContent(const QStringList& lines)
{
    return SlideContent::song(SongSlideContent::make(
            ModelID<Song>::generate(),
            ModelID<SongSection>::generate(),
            0,
            QStringLiteral("Verse 1"),
            lines));
}

// A valid theme with fonts of its own, so resolved values are told apart.
inline Theme theme(uchar lastByte, const QString& headingFamily, const QString& bodyFamily)
{
    // Sizes and the body's letter case stay those of the built-in theme, and tests expect 96 for
    // headings and 64 for body text from it. The id depends on lastByte alone, so themes used
    // together need different values.
    Theme result = BuiltInThemes::fallbackClean();
    result.id = ModelID<Theme>(QUuid(0xc11b, 0, 0, 0, 0, 0, 0, 0, 0, 0, lastByte));
    result.name = headingFamily;
    result.headingFont = FontChoice{headingFamily, FontWeight::bold()};
    result.headingCase = TextStyle::LetterCase::Uppercase;
    result.bodyFont = FontChoice{bodyFamily, FontWeight::light()};
    return result;
}

// The presentation's own theme is put into the list along with its id. A group's theme can be
// found only if the caller passes it in more.
inline Presentation presentationOf(
        QList<SlideNode> nodes,
        const Theme& presentationTheme,
        QList<Theme> more = {})
{
    Presentation result;
    result.id = ModelID<Presentation>::generate();
    result.name = QStringLiteral("Sunday");
    result.themeID = presentationTheme.id;
    result.nodes = std::move(nodes);
    result.themes = QList<Theme>{presentationTheme} + more;
    return result;
}

// Stores themeID unchecked, so a test can name a theme that the presentation lacks.
inline SlideGroup groupOf(QList<Slide> slides, std::optional<ModelID<Theme>> themeID = std::nullopt)
{
    SlideGroup group;
    group.id = ModelID<SlideGroup>::generate();
    group.name = QStringLiteral("Group");
    group.kind = SlideGroup::Kind::user();
    group.themeID = std::move(themeID);
    group.slides = std::move(slides);
    return group;
}

} // namespace qm::cliptest
