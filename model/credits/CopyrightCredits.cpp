/*
 * Collects the notice for each translation that requires attribution, and hashes the credits from
 * their song and notice tables.
 */
#include "model/credits/CopyrightCredits.h"

#include "model/scripture/BibleTranslation.h"

namespace qm {

namespace {

// Independent of the table's iteration order, which differs between equal tables.
template<class Key, class Value>
size_t hashTable(const QHash<Key, Value>& table, size_t seed)
{
    size_t entries = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // Addition gives the same sum in any order, and unsigned overflow simply wraps.
        entries += qHashMulti(0, it.key(), it.value());
    }
    return qHashMulti(seed, table.size(), entries);
}

} // namespace

QHash<TranslationID, QString> CopyrightCredits::notices(const QList<BibleTranslation>& translations)
{
    QHash<TranslationID, QString> result;
    for (const BibleTranslation& translation : translations) {
        if (!translation.requiresAttribution) {
            continue;
        }
        const QString copyright = translation.copyright.value_or(QString()).trimmed();
        result.insert(translation.id, copyright.isEmpty() ? translation.name : copyright);
    }
    return result;
}

size_t qHash(const CopyrightCredits& credits, size_t seed)
{
    // The first table's hash seeds the second, so each table's position counts.
    seed = hashTable(credits.songs, seed);
    return hashTable(credits.translationNotices, seed);
}

} // namespace qm
