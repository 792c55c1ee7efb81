#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/SlideContent.h"
#include "model/content/TransitionSettings.h"
#include "model/core/ModelID.h"
#include "model/core/SlideKind.h"
#include "model/layers/Layer.h"
#include "model/layers/SlideGuide.h"
#include "model/presentation/SlideLayout.h"
#include "model/theme/Background.h"
#include "model/theme/ThemeOverrides.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm {

// One page of a presentation: what it says, how it is laid out and how it looks
// beyond its theme. Document-wide rules (unique identifiers) are checked elsewhere.
struct Slide
{
    ModelID<Slide> id;
    SlideContent content;
    SlideLayout layout;
    std::optional<Background> background; // absent: the theme's applies
    QList<Layer> layers;
    ThemeOverrides overrides;
    std::optional<TransitionSettings> transition; // absent: the theme's applies
    QString notes;
    bool isSkippedInPresent = false;
    QList<SlideGuide> guides;

    [[nodiscard]] SlideKind kind() const { return content.kind(); }
    // The scripture or song text was changed away from its source.
    [[nodiscard]] bool isEdited() const { return content.isEdited(); }

    // The same slide under a fresh identifier, its layers and guides under fresh ones.
    [[nodiscard]] Slide duplicated() const;

    // A copy without any value of its own in place of the theme's: no overrides, no
    // background, no transition, the theme's default layout. The layers are kept as
    // they are, not regenerated for that layout.
    [[nodiscard]] Slide followingTheme() const
    {
        Slide copy = *this;
        copy.overrides = ThemeOverrides{};
        copy.background.reset();
        copy.layout = SlideLayout::themeDefault();
        copy.transition.reset();
        return copy;
    }
    // An own value that equals the theme's still counts.
    [[nodiscard]] bool overridesTheme() const { return *this != followingTheme(); }

    friend bool operator==(const Slide&, const Slide&) = default;

    [[nodiscard]] static Decoded<Slide> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const Slide& slide, size_t seed = 0);

// The same layer under a fresh identifier; name and content slot are kept.
[[nodiscard]] Layer duplicatedLayer(const Layer& layer);
// The picture of an image layer or the video of a video layer; nothing for the others.
[[nodiscard]] std::optional<MediaRef> layerMedia(const Layer::Kind& kind);

} // namespace qm
