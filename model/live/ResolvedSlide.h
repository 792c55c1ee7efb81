#pragma once

#include "model/live/VideoIntent.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/styling/ResolvedSlideStyle.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace qm {

// A slide as the live show passes it around: with its resolved style and the credit
// line drawn with it, so outputs draw it without resolving anything again.
struct ResolvedSlide
{
    Slide slide;
    ResolvedSlideStyle style;
    std::optional<QString> copyrightLine;

    // The slide unchanged, styled under its presentation and the theme of the group
    // that holds it. Never a credit line: the live state attaches those.
    [[nodiscard]] static ResolvedSlide of(const Slide& slide, const Presentation& presentation);

    // The resolved background's video, when its fill is one.
    [[nodiscard]] QList<VideoIntent> backgroundVideoIntents() const;
    // The media content's video, then the videos of the visible video layers that the
    // content does not fill.
    [[nodiscard]] QList<VideoIntent> contentAndLayerVideoIntents() const;
    // Background first, then content and layers.
    [[nodiscard]] QList<VideoIntent> videoIntents() const;

    friend bool operator==(const ResolvedSlide&, const ResolvedSlide&) = default;
};

[[nodiscard]] size_t qHash(const ResolvedSlide& resolved, size_t seed = 0);

} // namespace qm
