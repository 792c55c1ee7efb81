#pragma once

#include "model/presentation/Presentation.h"
#include "model/presentation/Slide.h"

#include <QHashFunctions>
#include <QtGlobal>

#include <optional>

namespace qm {

// The slide a typed number designates: a position in document order, counting from 1,
// where skipped slides count too and the live run order plays no part.
struct GoToSlideTarget
{
    qint64 typedNumber = 0;
    // `typedNumber` brought into 1...slide count.
    qint64 number = 0;
    Slide slide;

    // Absent only when the presentation has no slides.
    [[nodiscard]] static std::optional<GoToSlideTarget> find(qint64 number, const Presentation& presentation);

    // The number asked for lay beyond the last slide.
    [[nodiscard]] bool isPastEnd() const { return number < typedNumber; }

    friend bool operator==(const GoToSlideTarget&, const GoToSlideTarget&) = default;
};

[[nodiscard]] size_t qHash(const GoToSlideTarget& target, size_t seed = 0);

} // namespace qm
