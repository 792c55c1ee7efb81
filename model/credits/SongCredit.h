#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

struct Song;

// The credit data of one song, copied from it untouched; lines trim when they are built.
struct SongCredit
{
    QString title;
    QStringList authors; // in the song's order
    std::optional<QString> copyright;
    std::optional<QString> ccliNumber; // the song's number in the CCLI catalogue

    [[nodiscard]] static SongCredit fromSong(const Song& song);

    friend bool operator==(const SongCredit&, const SongCredit&) = default;
};

[[nodiscard]] size_t qHash(const SongCredit& credit, size_t seed = 0);

} // namespace qm
