/*
 * Builds the starting state of new text, shape, image and video layers. Each builder prepares its
 * own content, gets a frame from `centred` and passes both to `freeLayer`, which fills in the
 * properties that all kinds share. Image and video layers also take their name from `layerName`.
 * Nothing here touches a presentation; the finished layer is returned by value.
 */
#include "model/slidecommands/NewLayerDefaults.h"

#include "model/content/ImageFill.h"
#include "model/content/VideoFill.h"
#include "model/content/VideoPlayback.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qm::NewLayerDefaults {

namespace {

constexpr SlideSize kTextSize{800, 200};
constexpr SlideSize kShapeSize{400, 400};

// std::round takes halves away from zero: 560.5 gives 561, -150.5 gives -151.
SlideRect centred(const SlideSize& size, const SlideSize& slide)
{
    // Half the spare room goes on each side: 800 by 200 on a 1920 by 1080 slide starts at 560,
    // 440. The size is never scaled down, so on a slide 800 wide a layer 960 wide starts at -80
    // and overhangs both sides.
    return {std::round((slide.width - size.width) * 0.5),
            std::round((slide.height - size.height) * 0.5),
            size.width,
            size.height};
}

Layer freeLayer(QString name, Layer::Kind kind, const SlideRect& frame)
{
    // The one place where the shared properties are set, so a change here reaches all four
    // builders. Each call generates a new identifier, even for equal arguments.
    Layer layer;
    layer.id = ModelID<Layer>::generate();
    layer.name = std::move(name);
    layer.kind = std::move(kind);
    layer.frame = frame;
    layer.rotation = 0;
    layer.opacity = 1;
    layer.isHidden = false;
    layer.isLocked = false;
    layer.slot = std::nullopt;
    return layer;
}

} // namespace

Layer textLayer(const SlideSize& slide)
{
    return freeLayer(
            u"Text"_s,
            Layer::Kind::text(TextLayer{u"Text"_s, TextStyle{}}),
            centred(kTextSize, slide));
}

Layer shapeLayer(const SlideSize& slide, const RGBAColor& accent)
{
    ShapeLayer shape;
    shape.shape = ShapeLayer::Shape::Rectangle;
    shape.fill = accent;
    shape.stroke = std::nullopt;
    shape.cornerRadius = 0;
    shape.shadow = std::nullopt;
    return freeLayer(u"Shape"_s, Layer::Kind::shape(std::move(shape)), centred(kShapeSize, slide));
}

Layer imageLayer(const MediaRef& media, const SlideSize& slide)
{
    ImageLayer image{ImageFill{media, MediaFit::Cover}, false, false, 0, LayerBlendMode::Normal};
    return freeLayer(layerName(media), Layer::Kind::image(std::move(image)), centred(mediaSize, slide));
}

Layer videoLayer(const MediaRef& media, const SlideSize& slide)
{
    const VideoPlayback
            playback(VideoPlayback::Start::Autoplay, false, true, VideoPlayback::End::HoldLastFrame, 1.0);
    VideoLayer video{VideoFill{media, MediaFit::Cover, playback}, 0};
    return freeLayer(layerName(media), Layer::Kind::video(std::move(video)), centred(mediaSize, slide));
}

QString layerName(const MediaRef& media)
{
    QString name = media.originalFilename;
    // The last period counts, so "a.b.jpg" becomes "a.b". Without a period the index is -1 and the
    // name stays whole.
    if (const qsizetype period = name.lastIndexOf(QLatin1Char('.')); period > 0) {
        name.truncate(period);
    }
    // Since the cut is never at index 0, this is reached only when the original file name was
    // itself empty.
    if (name.isEmpty()) {
        return media.mediaType == MediaRef::MediaType::Video ? u"Video"_s : u"Image"_s;
    }
    return name;
}

} // namespace qm::NewLayerDefaults
