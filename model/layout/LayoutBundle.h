#pragma once

#include "model/core/ResourceFolder.h"

namespace qm::LayoutBundle {

// The layouts compiled into the model, at ":/model/Layouts". Thread-safe.
[[nodiscard]] const ResourceFolder& model();

} // namespace qm::LayoutBundle
