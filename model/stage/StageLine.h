#pragma once

#include "model/songs/ChordedLine.h"
#include "model/stage/StageLineSegment.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

namespace qm {

// One line of the stage display's text, with the chords played over it.
struct StageLine
{
    QString text; // without chords
    // Offsets count user-perceived characters of `text`; empty for lines without chords.
    QList<ChordPosition> chords;

    [[nodiscard]] bool hasChords() const { return !chords.isEmpty(); }
    // The text cut at the chords in offset order (ties keep their order), offsets clamped
    // into the text. Without chords: one segment holding the whole text.
    [[nodiscard]] QList<StageLineSegment> segments() const;

    friend bool operator==(const StageLine&, const StageLine&) = default;
};

[[nodiscard]] size_t qHash(const StageLine& line, size_t seed = 0);

} // namespace qm
