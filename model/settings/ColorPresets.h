#pragma once

#include "model/core/RGBAColor.h"

#include <QList>

namespace qm {

// The colour pickers' fixed palette: twelve neutral tones from white to black, then
// twelve hues. Made once, on first use.
[[nodiscard]] const QList<RGBAColor>& colorPresets();

} // namespace qm
