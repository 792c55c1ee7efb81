#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/theme/Theme.h"

namespace qm {

// What saving an edited theme would do to the open presentation, asked by the theme
// editor before it saves.
namespace ThemeSaving {

// How many slides saving `edited` over the theme `themeID` (which was `original`
// before editing) would restyle: none when the presentation does not use the theme;
// every slide using it when nothing was edited; otherwise the slides whose look
// changes, not those whose own settings hide the change. Changes nothing.
[[nodiscard]] qint64 slidesUpdatedBySaving(
        const Presentation& presentation,
        const Theme& edited,
        const ModelID<Theme>& themeID,
        const Theme& original);

} // namespace ThemeSaving

} // namespace qm
