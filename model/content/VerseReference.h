#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/StringID.h"

#include <QHashFunctions>

namespace qm {

// One verse of a Bible. Nothing is checked: the book need not exist and the numbers
// need not be positive.
struct VerseReference
{
    BibleBook book;
    qint64 chapter = 0;
    qint64 verse = 0;

    friend bool operator==(const VerseReference&, const VerseReference&) = default;
    // Canon order of the books first (a book the canon does not know counts as 0),
    // then chapter, then verse.
    friend bool operator<(const VerseReference& a, const VerseReference& b);
    friend bool operator>(const VerseReference& a, const VerseReference& b) { return b < a; }
    friend bool operator<=(const VerseReference& a, const VerseReference& b) { return !(b < a); }
    friend bool operator>=(const VerseReference& a, const VerseReference& b) { return !(a < b); }
    friend size_t qHash(const VerseReference& r, size_t seed = 0)
    {
        return qHashMulti(seed, r.book, r.chapter, r.verse);
    }

    [[nodiscard]] static Decoded<VerseReference> fromJson(const JsonReader& in);
    [[nodiscard]] QJsonValue toJson(JsonWriter& out) const;
};

} // namespace qm
