#pragma once

#include "model/coding/JsonCoding.h"
#include "model/core/StringID.h"

#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <type_traits>
#include <utility>

namespace qm {

enum class Testament {
    Old,
    New,
};

constexpr auto rawTexts(std::type_identity<Testament>)
{
    return std::to_array<RawText<Testament>>({{Testament::Old, u"OT"}, {Testament::New, u"NT"}});
}

// Whether a reference name introduces a single chapter ("Psalm 23") or more ("Psalms 23–24").
enum class SingleChapter : bool {
    No,
    Yes,
};

// One book of the canon.
struct BibleBookInfo
{
    BibleBook book;
    int ordinal = 0; // 1 to 66
    QString name;
    QString abbreviation;
    Testament testament = Testament::Old;
    QStringList aliases; // already normalised

    [[nodiscard]] const BibleBook& id() const { return book; }
    // "Psalm" for one chapter of Psalms, the plain name otherwise.
    [[nodiscard]] QString referenceName(SingleChapter singleChapter) const;

    friend bool operator==(const BibleBookInfo&, const BibleBookInfo&) = default;
    friend size_t qHash(const BibleBookInfo& info, size_t seed = 0)
    {
        return qHashMulti(
                seed,
                info.book,
                info.ordinal,
                info.name,
                info.abbreviation,
                std::to_underlying(info.testament),
                info.aliases);
    }
};

// The 66 books of the Protestant canon and their lookups. Built once on first use,
// immutable afterwards, so it may be read from any thread.
namespace BibleCanon {

// In canon order: entry i has ordinal i + 1.
[[nodiscard]] const QList<BibleBookInfo>& books();

// The book with exactly this code (case-sensitive), or null. The pointer stays valid
// for the life of the program.
[[nodiscard]] const BibleBookInfo* info(const BibleBook& book);

// Lower-cased, keeping only letters and numbers: "1 Sam." gives "1sam".
[[nodiscard]] QString normalize(QStringView text);

// The books a typed name may mean, in canon order: the one book whose lookup key it is
// exactly, else every book with a key that begins with it.
[[nodiscard]] QList<BibleBookInfo> books(QStringView matching);

// Normalised name, normalised abbreviation and every alias of every book.
[[nodiscard]] const QHash<QString, const BibleBookInfo*>& byLookupKey();

} // namespace BibleCanon

} // namespace qm
