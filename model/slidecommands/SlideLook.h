#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/TransitionSettings.h"
#include "model/core/SlideKind.h"
#include "model/presentation/Slide.h"
#include "model/presentation/SlideLayout.h"
#include "model/theme/Background.h"
#include "model/theme/ThemeOverrides.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// The part of a slide's appearance that Copy Style takes and Paste Style gives to
// other slides: its own background, overrides, layout and transition. Content,
// layers, notes, guides and the skip flag are not part of it.
struct SlideLook
{
    std::optional<Background> background; // absent: the slide shows its theme's
    ThemeOverrides overrides;
    SlideLayout layout;
    std::optional<TransitionSettings> transition; // absent: the theme's applies

    // The type under which the look travels on the style pasteboard.
    [[nodiscard]] static QString pasteboardType();

    // A custom layout is never captured: it becomes the named layout it started from,
    // or the theme's default when it started from none.
    [[nodiscard]] static SlideLook of(const Slide& slide);

    // The theme's default fits every kind; a named layout only the kinds whose
    // built-in layouts include it (none for blank); a custom one (which JSON may hold)
    // none.
    [[nodiscard]] bool layoutApplies(SlideKind kind) const;

    friend bool operator==(const SlideLook&, const SlideLook&) = default;

    // The payload comes from the clipboard, so from any program: read strictly.
    // "overrides" and "layout" are required; "background" and "transition" may be
    // missing or null; other keys are ignored. A number that the look could not be
    // written back with (not finite) refuses the payload.
    [[nodiscard]] static Decoded<SlideLook> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

[[nodiscard]] size_t qHash(const SlideLook& look, size_t seed = 0);

} // namespace qm
