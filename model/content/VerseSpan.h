#pragma once

#include "model/coding/JsonCoding.h"
#include "model/content/VerseReference.h"

#include <QHashFunctions>

namespace qm {

// A run of verses, both ends included. It may run backwards; nothing checks it.
struct VerseSpan
{
    VerseReference start;
    VerseReference end; // equal to `start` for a single verse

    // Verses firstVerse...lastVerse of one chapter.
    [[nodiscard]] static VerseSpan inChapter(
            const BibleBook& book,
            qint64 chapter,
            qint64 firstVerse,
            qint64 lastVerse)
    {
        return {{book, chapter, firstVerse}, {book, chapter, lastVerse}};
    }

    friend bool operator==(const VerseSpan&, const VerseSpan&) = default;
    friend size_t qHash(const VerseSpan& s, size_t seed = 0) { return qHashMulti(seed, s.start, s.end); }

    [[nodiscard]] static Decoded<VerseSpan> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
