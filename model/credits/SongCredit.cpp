/*
 * Copies a song's credit fields and hashes them.
 */
#include "model/credits/SongCredit.h"

#include "model/songs/Song.h"

namespace qm {

SongCredit SongCredit::fromSong(const Song& song)
{
    return SongCredit{song.title, song.authors, song.copyright, song.ccliNumber};
}

size_t qHash(const SongCredit& credit, size_t seed)
{
    // Presence is hashed beside the text because an absent value and an empty one are unequal yet
    // both hash as an empty string.
    return qHashMulti(
            seed,
            credit.title,
            credit.authors,
            credit.copyright.has_value(),
            credit.copyright.value_or(QString()),
            credit.ccliNumber.has_value(),
            credit.ccliNumber.value_or(QString()));
}

} // namespace qm
