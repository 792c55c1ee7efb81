#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace qm {

// A piece of a stage line that starts at a chord; drawn together with that chord.
struct StageLineSegment
{
    // Absent for the text before the first chord and for a line without chords.
    std::optional<QString> chord;
    QString text; // may be empty

    friend bool operator==(const StageLineSegment&, const StageLineSegment&) = default;
};

[[nodiscard]] size_t qHash(const StageLineSegment& segment, size_t seed = 0);

} // namespace qm
