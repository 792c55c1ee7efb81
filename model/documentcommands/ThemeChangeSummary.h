#pragma once

#include "model/core/ModelID.h"
#include "model/presentation/Presentation.h"

#include <QHashFunctions>
#include <QSet>
#include <QString>

#include <optional>

namespace qm {

struct Slide;

// Which slides a theme change restyled, and which kept their look because their own
// settings hide the change. No slide is in both sets.
struct ThemeChangeSummary
{
    // The notice after a theme change that names the theme.
    struct Toast
    {
        QString message;
        std::optional<QString> detail;

        friend bool operator==(const Toast&, const Toast&) = default;
    };

    QSet<ModelID<Slide>> updatedSlideIDs;
    QSet<ModelID<Slide>> keptOwnLookSlideIDs;

    // Compares the slides of `after` that `before` already had; new slides are in
    // neither set.
    [[nodiscard]] static ThemeChangeSummary between(const Presentation& before, const Presentation& after);

    [[nodiscard]] qsizetype updatedCount() const { return updatedSlideIDs.size(); }
    [[nodiscard]] qsizetype keptOwnLookCount() const { return keptOwnLookSlideIDs.size(); }

    // "Updated 3 slides · 1 slide keeps its own look", or "No slides changed".
    [[nodiscard]] QString message() const;
    // "Updated 3 slides to ‘Linen’" with the kept count as the detail.
    [[nodiscard]] Toast toast(const QString& themeName) const;

    friend bool operator==(const ThemeChangeSummary&, const ThemeChangeSummary&) = default;
};

[[nodiscard]] size_t qHash(const ThemeChangeSummary& summary, size_t seed = 0);

} // namespace qm
