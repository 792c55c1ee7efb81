#pragma once

#include "model/theme/FontChoice.h"

#include <QList>

namespace qm {

// The font families used last, newest first, one entry per family.
namespace FontRecents {

inline constexpr qsizetype limit = 8;

// The choice first, then the others whose family differs from its family ignoring
// case, cut to `limit`. The weight plays no part: another weight of a family
// replaces that family's entry.
[[nodiscard]] QList<FontChoice> adding(const FontChoice& choice, const QList<FontChoice>& recents);

} // namespace FontRecents

} // namespace qm
