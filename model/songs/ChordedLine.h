#pragma once

#include "model/coding/JsonCoding.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

namespace qm {

// A chord and the place in the lyric text where it is played.
struct ChordPosition
{
    QString chord;
    // Counted in user-perceived characters: 0 is before the first character, the text's
    // length after its last.
    qsizetype offset = 0;

    friend bool operator==(const ChordPosition&, const ChordPosition&) = default;
    friend size_t qHash(const ChordPosition& p, size_t seed = 0)
    {
        return qHashMulti(seed, p.chord, p.offset);
    }

    [[nodiscard]] static Decoded<ChordPosition> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

// One lyric line of chord markup ("[G]Amazing [C]grace") taken apart into its plain
// text and its chords.
struct ChordedLine
{
    QString text;
    QList<ChordPosition> chords; // in markup order

    // Never fails: malformed markup, such as an unclosed bracket, stays text.
    [[nodiscard]] static ChordedLine parsing(QStringView line);

    [[nodiscard]] bool hasChords() const { return !chords.isEmpty(); }

    friend bool operator==(const ChordedLine&, const ChordedLine&) = default;
    friend size_t qHash(const ChordedLine& l, size_t seed = 0) { return qHashMulti(seed, l.text, l.chords); }

    [[nodiscard]] static Decoded<ChordedLine> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
