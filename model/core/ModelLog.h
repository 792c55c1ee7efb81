#pragma once

#include "model/core/ModelID.h"

#include <QLoggingCategory>

namespace qm {

// The model's logs, under the application's identifier: "com.marrowvale.quillmere.themes"
// and "com.marrowvale.quillmere.layouts".
[[nodiscard]] const QLoggingCategory& themesLog();
[[nodiscard]] const QLoggingCategory& layoutsLog();

// Reports a theme that a document refers to but nobody has, at most once per theme for
// the life of the process; the first referrer ("the presentation", "a group") is
// named. Thread-safe.
void logMissingTheme(const ModelID<Theme>& theme, QStringView referrer);

} // namespace qm
