#pragma once

#include <QString>

namespace qm {

// A whole number as a plain integer (72, -3, 0); any other value in the shortest
// decimal form that reads back exactly (1.5, 0.25).
[[nodiscard]] QString compactNumberText(double value);

} // namespace qm
