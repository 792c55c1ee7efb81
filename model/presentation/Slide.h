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

    friend bool operator==(const Slide&, const Slide&) = default;

    [[nodiscard]] static Decoded<Slide> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const Slide& slide, size_t seed = 0);

} // namespace qm
