/*
 * Holds the table of Bible books and finds books by code, by name or by the start of a name. The
 * rows in kRows are turned once, on first use, into the lists and hashes of Tables, and the
 * BibleCanon functions read from there. Names are compared in the form normalize produces, so
 * stored keys and typed text have to go through the same reduction. The pointers handed out lead
 * into that one shared table and stay valid until it is destroyed at program exit.
 */
#include "model/scripture/BibleCanon.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace qm {

// Psalms is the one book whose name changes: a reference within a single chapter says "Psalm",
// others keep the plural name.
QString BibleBookInfo::referenceName(SingleChapter singleChapter) const
{
    if (singleChapter == SingleChapter::Yes && book.rawValue == u"PSA") {
        return u"Psalm"_s;
    }
    return name;
}

namespace {

// One book as written in the table below. The row's position gives its ordinal, so the rows must
// stay in canon order. The alias list may be empty, because the name and abbreviation become
// lookup keys anyway.
struct Row
{
    QStringView code;
    QStringView name;
    QStringView abbreviation;
    std::initializer_list<QStringView> aliases;
};

// Codes are the USFM book identifiers; aliases are stored normalised.
const Row kRows[] = {
        {u"GEN", u"Genesis", u"Gen", {u"ge", u"gn"}},
        {u"EXO", u"Exodus", u"Exod", {u"ex", u"exo"}},
        {u"LEV", u"Leviticus", u"Lev", {u"le", u"lv"}},
        {u"NUM", u"Numbers", u"Num", {u"nu", u"nm", u"nb"}},
        {u"DEU", u"Deuteronomy", u"Deut", {u"de", u"dt", u"deu"}},
        {u"JOS", u"Joshua", u"Josh", {u"jos", u"jsh"}},
        {u"JDG", u"Judges", u"Judg", {u"jdg", u"jg", u"jdgs"}},
        {u"RUT", u"Ruth", u"Ruth", {u"rth", u"ru", u"rut"}},
        {u"1SA", u"1 Samuel", u"1 Sam", {u"1sa", u"1sm", u"1s"}},
        {u"2SA", u"2 Samuel", u"2 Sam", {u"2sa", u"2sm", u"2s"}},
        {u"1KI", u"1 Kings", u"1 Kgs", {u"1ki", u"1kin", u"1k"}},
        {u"2KI", u"2 Kings", u"2 Kgs", {u"2ki", u"2kin", u"2k"}},
        {u"1CH", u"1 Chronicles", u"1 Chr", {u"1ch", u"1chron"}},
        {u"2CH", u"2 Chronicles", u"2 Chr", {u"2ch", u"2chron"}},
        {u"EZR", u"Ezra", u"Ezra", {u"ezr"}},
        {u"NEH", u"Nehemiah", u"Neh", {u"ne"}},
        {u"EST", u"Esther", u"Esth", {u"est", u"es"}},
        {u"JOB", u"Job", u"Job", {u"jb"}},
        {u"PSA", u"Psalms", u"Ps", {u"psa", u"psalm", u"pss", u"psm", u"pslm"}},
        {u"PRO", u"Proverbs", u"Prov", {u"pro", u"prv", u"pr"}},
        {u"ECC", u"Ecclesiastes", u"Eccl", {u"ecc", u"ec", u"eccles", u"qoh"}},
        {u"SNG",
         u"Song of Solomon",
         u"Song",
         {u"sos", u"sng", u"songs", u"songofsongs", u"canticles", u"cant", u"ss"}},
        {u"ISA", u"Isaiah", u"Isa", {u"is"}},
        {u"JER", u"Jeremiah", u"Jer", {u"je", u"jr"}},
        {u"LAM", u"Lamentations", u"Lam", {u"la"}},
        {u"EZK", u"Ezekiel", u"Ezek", {u"eze", u"ezk"}},
        {u"DAN", u"Daniel", u"Dan", {u"da", u"dn"}},
        {u"HOS", u"Hosea", u"Hos", {u"ho"}},
        {u"JOL", u"Joel", u"Joel", {u"jl", u"jol"}},
        {u"AMO", u"Amos", u"Amos", {u"am", u"amo"}},
        {u"OBA", u"Obadiah", u"Obad", {u"ob", u"oba"}},
        {u"JON", u"Jonah", u"Jonah", {u"jnh", u"jon"}},
        {u"MIC", u"Micah", u"Mic", {u"mc"}},
        {u"NAM", u"Nahum", u"Nah", {u"na", u"nam"}},
        {u"HAB", u"Habakkuk", u"Hab", {u"hb"}},
        {u"ZEP", u"Zephaniah", u"Zeph", {u"zep", u"zp"}},
        {u"HAG", u"Haggai", u"Hag", {u"hg"}},
        {u"ZEC", u"Zechariah", u"Zech", {u"zec", u"zc"}},
        {u"MAL", u"Malachi", u"Mal", {u"ml"}},
        {u"MAT", u"Matthew", u"Matt", {u"mt", u"mat"}},
        {u"MRK", u"Mark", u"Mark", {u"mk", u"mrk", u"mr"}},
        {u"LUK", u"Luke", u"Luke", {u"lk", u"luk"}},
        {u"JHN", u"John", u"John", {u"jn", u"jhn"}},
        {u"ACT", u"Acts", u"Acts", {u"ac", u"act"}},
        {u"ROM", u"Romans", u"Rom", {u"ro", u"rm"}},
        {u"1CO", u"1 Corinthians", u"1 Cor", {u"1co"}},
        {u"2CO", u"2 Corinthians", u"2 Cor", {u"2co"}},
        {u"GAL", u"Galatians", u"Gal", {u"ga"}},
        {u"EPH", u"Ephesians", u"Eph", {u"ephes"}},
        {u"PHP", u"Philippians", u"Phil", {u"php", u"pp", u"philip"}},
        {u"COL", u"Colossians", u"Col", {}},
        {u"1TH", u"1 Thessalonians", u"1 Thess", {u"1th", u"1thes"}},
        {u"2TH", u"2 Thessalonians", u"2 Thess", {u"2th", u"2thes"}},
        {u"1TI", u"1 Timothy", u"1 Tim", {u"1ti", u"1tm"}},
        {u"2TI", u"2 Timothy", u"2 Tim", {u"2ti", u"2tm"}},
        {u"TIT", u"Titus", u"Titus", {u"tit"}},
        {u"PHM", u"Philemon", u"Phlm", {u"philem", u"phm"}},
        {u"HEB", u"Hebrews", u"Heb", {}},
        {u"JAS", u"James", u"Jas", {u"jm", u"jam"}},
        {u"1PE", u"1 Peter", u"1 Pet", {u"1pe", u"1pt", u"1p"}},
        {u"2PE", u"2 Peter", u"2 Pet", {u"2pe", u"2pt", u"2p"}},
        {u"1JN", u"1 John", u"1 John", {u"1jn", u"1jo", u"1jhn", u"1joh"}},
        {u"2JN", u"2 John", u"2 John", {u"2jn", u"2jo", u"2jhn", u"2joh"}},
        {u"3JN", u"3 John", u"3 John", {u"3jn", u"3jo", u"3jhn", u"3joh"}},
        {u"JUD", u"Jude", u"Jude", {}},
        {u"REV", u"Revelation", u"Rev", {u"re", u"rv", u"revelations"}},
};

// Counted from 1: Malachi is row 39 and Matthew row 40. Adding or removing a row before Matthew
// shifts this number.
constexpr int kFirstNewTestamentOrdinal = 40;

// Both hashes point into the storage of books, so that list must not be changed once they are
// filled.
struct Tables
{
    QList<BibleBookInfo> books;
    QHash<BibleBook, const BibleBookInfo*> byCode;
    QHash<QString, const BibleBookInfo*> byLookupKey;
    // Per book, in canon order: its lookup keys, for the prefix search.
    QList<QStringList> keys;
};

const Tables& tables()
{
    // A static local is built on the first call and exactly once, even if several threads arrive
    // together. Being const, it cannot detach the list the pointers lead into, and returning t
    // from the lambda keeps the list's buffer where it is.
    static const Tables built = [] {
        Tables t;
        t.books.reserve(std::size(kRows));
        int ordinal = 0;
        for (const Row& row : kRows) {
            ++ordinal;
            QStringList aliases;
            for (QStringView alias : row.aliases) {
                aliases.append(alias.toString());
            }
            t.books.append(BibleBookInfo{
                    BibleBook(row.code.toString()),
                    ordinal,
                    row.name.toString(),
                    row.abbreviation.toString(),
                    ordinal >= kFirstNewTestamentOrdinal ? Testament::New : Testament::Old,
                    aliases});
        }
        // Pointers into the list are taken only once it is complete and will not grow.
        for (const BibleBookInfo& info : t.books) {
            t.byCode.insert(info.book, &info);
            // Name and abbreviation are normalised here, but aliases are taken as written; one
            // with a capital or a space in kRows would never equal a normalised search text.
            QStringList keys{BibleCanon::normalize(info.name), BibleCanon::normalize(info.abbreviation)};
            keys.append(info.aliases);
            for (const QString& key : keys) {
                // An insert replaces an equal key. Within one book that is harmless, as with Ruth,
                // whose name and abbreviation are the same; an alias given to two books would lead
                // to the later one.
                t.byLookupKey.insert(key, &info);
            }
            // Appended once per book, so keys.at(i) belongs to books.at(i), which the prefix
            // search relies on.
            t.keys.append(keys);
        }
        return t;
    }();
    return built;
}

} // namespace

namespace BibleCanon {

const QList<BibleBookInfo>& books()
{
    return tables().books;
}

const BibleBookInfo* info(const BibleBook& book)
{
    // Gives null for a code that is not in the table, so callers must check.
    return tables().byCode.value(book, nullptr);
}

// Lower-cases the text and keeps the characters that begin with a letter or number, dropping
// spaces and punctuation: "1 Sam." becomes "1sam".
QString normalize(QStringView text)
{
    // Character by character as the reader sees them: a letter keeps its combining marks.
    const QString lower = text.toString().toLower();
    QString result;
    result.reserve(lower.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, lower);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        // Converted to a full code point, because a letter outside the 16-bit range takes two
        // QChars and neither half would pass as a letter.
        const char32_t first = QStringView(lower).mid(start, end - start).toUcs4().value(0);
        if (QChar::isLetterOrNumber(first)) {
            result.append(QStringView(lower).mid(start, end - start));
        }
        // Moves on for dropped characters too, or the next slice would begin with the one just
        // rejected.
        start = end;
    }
    return result;
}

QList<BibleBookInfo> books(QStringView matching)
{
    const QString key = normalize(matching);
    // Text with no letters or numbers gives an empty key, which every stored key starts with;
    // without this return the whole canon would match.
    if (key.isEmpty()) {
        return {};
    }
    const Tables& t = tables();
    // An exact key wins alone, even where it begins other names: "phil" gives Philippians and not
    // Philemon as well.
    if (const BibleBookInfo* exact = t.byLookupKey.value(key, nullptr)) {
        return {*exact};
    }
    QList<BibleBookInfo> result;
    // Goes through the books in canon order and adds each at most once, however many of its keys
    // fit: "ju" gives Judges, then Jude.
    for (qsizetype i = 0; i < t.books.size(); ++i) {
        const QStringList& keys = t.keys.at(i);
        if (std::any_of(keys.cbegin(), keys.cend(), [&](const QString& k) { return k.startsWith(key); })) {
            result.append(t.books.at(i));
        }
    }
    return result;
}

// Keys are in normalised form, so a caller has to pass its text through normalize before looking
// it up.
const QHash<QString, const BibleBookInfo*>& byLookupKey()
{
    return tables().byLookupKey;
}

} // namespace BibleCanon

} // namespace qm
