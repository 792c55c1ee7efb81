#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"
#include "model/styling/Resolved.h"
#include "model/theme/Theme.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

namespace qm {

class ThemeLibrary;

// The themes a presentation names and carries: lookups, the walks pairing slides with
// their group's theme, and keeping the embedded copies to what is referenced.
namespace PresentationThemes {

// The first embedded theme with the identifier, else the built-in one; null when
// neither has it. Points into the presentation or into the process-wide built-in list.
[[nodiscard]] const Theme* find(const Presentation& presentation, const ModelID<Theme>& id);
[[nodiscard]] std::optional<Theme> theme(const Presentation& presentation, const ModelID<Theme>& id);

// The presentation's theme, never failing: when its identifier finds nothing, the
// built-in Clean theme (logged once per identifier). The reference lives as long as the
// presentation.
[[nodiscard]] const Theme& presentationTheme(const Presentation& presentation);

struct ThemeInEffect
{
    const Theme* theme = nullptr; // never null once chosen; see presentationTheme()
    StyleSource source = StyleSource::Presentation;
};

// The theme a slide of a group with the given theme identifier takes: the group's when
// it is set and found (source group), else the presentation's (source presentation). A
// group theme that cannot be found is logged once per identifier.
[[nodiscard]] ThemeInEffect themeInEffect(
        const Presentation& presentation,
        const std::optional<ModelID<Theme>>& groupThemeID);

struct SlideWithGroupTheme
{
    Slide slide;
    std::optional<ModelID<Theme>> groupThemeID; // absent for top-level slides and theme-less groups

    friend bool operator==(const SlideWithGroupTheme&, const SlideWithGroupTheme&) = default;
};

// Every slide in document order with the theme identifier of the group holding it.
[[nodiscard]] QList<SlideWithGroupTheme> slidesWithGroupThemeIDs(const Presentation& presentation);
// The same as a map; should an identifier repeat, its first occurrence wins.
[[nodiscard]] QHash<ModelID<Slide>, std::optional<ModelID<Theme>>> groupThemeIDsBySlideID(
        const Presentation& presentation);

// The presentation's theme first, then each group's, without repeats. Lists the
// presentation theme even when nothing uses it or it does not exist.
[[nodiscard]] QList<ModelID<Theme>> referencedThemeIDs(const Presentation& presentation);

// Appends a copy unless a theme with its identifier is embedded already (which is kept
// as it is).
void embedThemeIfMissing(Presentation& presentation, const Theme& theme);

// Rebuilds the embedded themes to exactly the referenced ones, in reference order,
// each from the embedded copy if any, else from the library; one found nowhere is left
// out.
void embedReferencedThemes(Presentation& presentation, const ThemeLibrary& library);

// The slides whose theme in effect (after fallbacks) is the given one.
[[nodiscard]] QSet<ModelID<Slide>> slideIDsUsingTheme(
        const Presentation& presentation,
        const ModelID<Theme>& id);

} // namespace PresentationThemes

} // namespace qm
