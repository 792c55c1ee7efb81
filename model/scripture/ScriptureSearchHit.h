#pragma once

#include "model/scripture/BibleVerse.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

namespace qm {

// One verse found by a full-text search, with its snippet cut into runs; the runs that
// match are the words the interface highlights.
struct ScriptureSearchHit
{
    struct Run
    {
        QString text;
        bool isMatch = false;

        friend bool operator==(const Run&, const Run&) = default;
        friend size_t qHash(const Run& r, size_t seed = 0) { return qHashMulti(seed, r.text, r.isMatch); }
    };

    BibleVerse verse;
    QList<Run> snippet; // concatenated in order, the snippet text

    friend bool operator==(const ScriptureSearchHit&, const ScriptureSearchHit&) = default;
    friend size_t qHash(const ScriptureSearchHit& h, size_t seed = 0)
    {
        return qHashMulti(seed, h.verse, h.snippet);
    }
};

} // namespace qm
