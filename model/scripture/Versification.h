#pragma once

#include "model/content/VerseReference.h"
#include "model/core/StringID.h"

#include <QHash>
#include <QList>

#include <optional>

namespace qm {

// How many chapters each book of one translation has and how many verses each chapter
// has. References are validated, resolved and counted against one of these.
struct Versification
{
    // Per book, the verse count of each chapter in order (element 0 is chapter 1). An
    // absent book has no chapters.
    QHash<BibleBook, QList<int>> verseCounts;

    // The King James Version's counts: 66 books, 1,189 chapters, 31,102 verses. Used
    // where no translation's own table is at hand.
    [[nodiscard]] static const Versification& kjv();

    // 0 for an absent book.
    [[nodiscard]] qsizetype chapterCount(const BibleBook& book) const;
    // Absent for an absent book or a chapter outside 1 to the chapter count.
    [[nodiscard]] std::optional<int> verseCount(const BibleBook& book, qint64 chapter) const;
    [[nodiscard]] bool contains(const VerseReference& reference) const;

    friend bool operator==(const Versification&, const Versification&) = default;
};

// Independent of the dictionary's order, so equal versifications hash alike.
[[nodiscard]] size_t qHash(const Versification& value, size_t seed = 0);

} // namespace qm
