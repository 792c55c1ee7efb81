/*
 * Looks up chapters and verses in the per-book table. The verse lookup does the bounds checks for
 * contains, so an unknown book or chapter simply contains nothing.
 */
#include "model/scripture/Versification.h"

namespace qm {

qsizetype Versification::chapterCount(const BibleBook& book) const
{
    const auto found = verseCounts.constFind(book);
    return found == verseCounts.cend() ? 0 : found->size();
}

std::optional<int> Versification::verseCount(const BibleBook& book, qint64 chapter) const
{
    const auto found = verseCounts.constFind(book);
    // Compared at full width before the cast below, so an oversized chapter cannot wrap into a
    // valid index.
    if (found == verseCounts.cend() || chapter < 1 || chapter > found->size()) {
        return std::nullopt;
    }
    return found->at(qsizetype(chapter - 1));
}

bool Versification::contains(const VerseReference& reference) const
{
    const std::optional<int> verses = verseCount(reference.book, reference.chapter);
    return verses && reference.verse >= 1 && reference.verse <= *verses;
}

size_t qHash(const Versification& value, size_t seed)
{
    // Unsigned sums wrap by definition, and addition does not care about order.
    size_t entries = 0;
    // Book and counts are hashed together, so swapping two books' lists changes the sum.
    for (auto it = value.verseCounts.cbegin(); it != value.verseCounts.cend(); ++it) {
        entries += qHashMulti(seed, it.key(), it.value());
    }
    return qHashMulti(seed, value.verseCounts.size(), entries);
}

} // namespace qm
