/*
 * Splits a line of text into segments, each beginning where a chord sits, so that a chord can be
 * shown with the text it belongs to. Chord offsets count graphemes, not code units, and are
 * translated through a table of boundaries before the text is cut.
 */
#include "model/stage/StageLine.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace qm {
namespace {

// Code-unit positions of the grapheme boundaries, 0 and the length included, so
// character i spans boundaries[i] up to boundaries[i + 1].
QList<qsizetype> graphemeBoundaries(const QString& text)
{
    QList<qsizetype> boundaries{0};
    if (text.isEmpty()) {
        return boundaries;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 once no boundary is left, which ends the loop.
    for (qsizetype position = finder.toNextBoundary(); position > 0; position = finder.toNextBoundary()) {
        boundaries.append(position);
    }
    if (boundaries.last() != text.size()) {
        boundaries.append(text.size());
    }
    return boundaries;
}

} // namespace

QList<StageLineSegment> StageLine::segments() const
{
    if (chords.isEmpty()) {
        return {StageLineSegment{std::nullopt, text}};
    }
    const QList<qsizetype> boundaries = graphemeBoundaries(text);
    const qsizetype count = boundaries.size() - 1;
    const auto characters = [&](qsizetype from, qsizetype to) {
        return text.mid(boundaries.at(from), boundaries.at(to) - boundaries.at(from));
    };

    QList<ChordPosition> sorted = chords;
    // The sort is stable so that chords at the same offset keep their given order; all but the
    // last of them get empty text.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ChordPosition& a, const ChordPosition& b) {
        return a.offset < b.offset;
    });

    QList<StageLineSegment> result;
    if (sorted.first().offset > 0) {
        result.append(StageLineSegment{std::nullopt, characters(0, std::min(sorted.first().offset, count))});
    }
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const qsizetype start = std::clamp<qsizetype>(sorted.at(i).offset, 0, count);
        qsizetype end = i + 1 < sorted.size() ? sorted.at(i + 1).offset : count;
        // Each segment runs to the next chord: "abcd" with chords at 1 and 3 gives "a" without a
        // chord, then "bc" and "d". A chord at 9 is clamped to the end and gets empty text.
        end = std::min(std::max(end, start), count);
        result.append(StageLineSegment{sorted.at(i).chord, characters(start, end)});
    }
    return result;
}

size_t qHash(const StageLine& line, size_t seed)
{
    return qHashMulti(seed, line.text, line.chords);
}

} // namespace qm
