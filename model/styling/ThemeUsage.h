#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"
#include "model/theme/Theme.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// How one presentation uses one theme, for the theme details of the library.
struct ThemeUsage
{
    bool isPresentationTheme = false;
    qint64 groupCount = 0; // top-level groups naming the theme
    qint64 slideCount = 0; // slides whose theme in effect it is, fallbacks included
    // For the presentation theme: groups naming some other theme. Otherwise 0.
    qint64 otherGroupThemeCount = 0;

    [[nodiscard]] static ThemeUsage of(const ModelID<Theme>& theme, const Presentation& presentation);

    // Named by the presentation or a group; slides reached only through a fallback do
    // not count.
    [[nodiscard]] bool isUsed() const { return isPresentationTheme || groupCount > 0; }
    // The line under "In this presentation", such as
    // "Presentation theme · 12 slides follow it · 2 groups use their own theme".
    [[nodiscard]] QString summary() const;

    friend bool operator==(const ThemeUsage&, const ThemeUsage&) = default;
    friend size_t qHash(const ThemeUsage& u, size_t seed = 0)
    {
        return qHashMulti(seed, u.isPresentationTheme, u.groupCount, u.slideCount, u.otherGroupThemeCount);
    }
};

} // namespace qm
