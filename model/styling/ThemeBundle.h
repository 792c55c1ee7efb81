#pragma once

#include "model/core/ResourceFolder.h"

namespace qm::ThemeBundle {

// The built-in theme files compiled into the model, at ":/model/Themes". Thread-safe.
[[nodiscard]] const ResourceFolder& model();

} // namespace qm::ThemeBundle
