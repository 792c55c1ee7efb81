#pragma once

#include "model/content/MediaRef.h"
#include "model/core/RGBAColor.h"
#include "model/core/SlideSize.h"
#include "model/layers/Layer.h"

#include <QString>

namespace qm {

// What a layer looks like the moment the operator adds it: a free layer (no slot)
// under a fresh identifier, centred on the slide, at full opacity and unrotated.
// The caller adds it to the slide.
namespace NewLayerDefaults {

// The frame a new picture or video layer gets before it is placed.
inline constexpr SlideSize mediaSize{960, 540};

// "Text", 800 by 200, with the empty style so that everything follows the theme.
[[nodiscard]] Layer textLayer(const SlideSize& slide);
// "Shape", a 400 by 400 rectangle filled with the slide's accent colour, no outline.
[[nodiscard]] Layer shapeLayer(const SlideSize& slide, const RGBAColor& accent);
// 960 by 540, the picture covering its frame; named after the media.
[[nodiscard]] Layer imageLayer(const MediaRef& media, const SlideSize& slide);
// 960 by 540, the video covering its frame, playing once with sound as soon as it is
// live; named after the media.
[[nodiscard]] Layer videoLayer(const MediaRef& media, const SlideSize& slide);

// The media's file name without its extension (from the last period on); "Video" or
// "Image", by the media's type, when that leaves nothing. A period that begins the
// name starts no extension, so ".jpg" stays whole.
[[nodiscard]] QString layerName(const MediaRef& media);

} // namespace NewLayerDefaults

} // namespace qm
