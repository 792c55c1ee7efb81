#pragma once

#include "model/content/VerseReference.h"

#include <QHashFunctions>
#include <QString>

namespace qm {

// One verse of one translation.
struct BibleVerse
{
    VerseReference reference;
    QString text; // without the verse number

    friend bool operator==(const BibleVerse&, const BibleVerse&) = default;
    friend size_t qHash(const BibleVerse& v, size_t seed = 0)
    {
        return qHashMulti(seed, v.reference, v.text);
    }
};

} // namespace qm
