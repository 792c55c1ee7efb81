#pragma once

#include "model/core/LayoutID.h"
#include "model/presentation/Slide.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm {

// The slides themes are judged by in the theme editor, grids and strips: a text
// slide, a scripture verse, a song verse and an announcement.
namespace ThemeEditorSamples {

struct Sample
{
    QString id; // "text", "scripture", "song" or "announcement"
    Slide slide;
    // Shown in this layout whatever the theme's default for the kind.
    std::optional<LayoutID> layout;

    friend bool operator==(const Sample&, const Sample&) = default;
};

// Built once per process, so the slides keep their identifiers for as long as it runs
// (previews are compared and cached by them). Thread-safe.
[[nodiscard]] const QList<Sample>& samples();

} // namespace ThemeEditorSamples

} // namespace qm
