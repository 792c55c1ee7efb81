#pragma once

#include "model/live/SlideCounter.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// How the operator's monitors and spoken announcements name a slide of the live run:
// its place among the entries that will be shown, and a short name.
struct RunSlideLabel
{
    std::optional<SlideCounter> position; // none for a skipped entry
    QString name;

    // "3 · Chorus"; the name alone without a position. The count is never shown.
    [[nodiscard]] QString numbered() const;

    friend bool operator==(const RunSlideLabel&, const RunSlideLabel&) = default;
};

[[nodiscard]] size_t qHash(const RunSlideLabel& label, size_t seed = 0);

} // namespace qm
