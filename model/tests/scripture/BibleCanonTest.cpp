/*
 * Checks the fixed table of Bible books, the normalizing of typed text, and the search that turns
 * such text into books. The search normalizes its input and compares it with the keys of each
 * book, so the aliases in the table must already be in normalized form. Looking up a book by its
 * code skips that step and needs the exact code.
 */
#include "model/scripture/BibleCanon.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

// Reduces books to their codes, so that a comparison checks both the selection and its order.
QStringList codes(const QList<BibleBookInfo>& books)
{
    QStringList result;
    for (const BibleBookInfo& info : books) {
        result.append(info.book.rawValue);
    }
    return result;
}

TEST(BibleCanon, BooksAreTheSixtySixInCanonOrder)
{
    const QList<BibleBookInfo>& books = BibleCanon::books();
    // Stops the test on a wrong count, because the fixed positions read further down would
    // otherwise be out of range.
    ASSERT_EQ(books.size(), 66);
    QSet<BibleBook> seen;
    for (qsizetype i = 0; i < books.size(); ++i) {
        const BibleBookInfo& info = books.at(i);
        SCOPED_TRACE(info.book.rawValue.toStdString());
        // Ordinals start at 1 and positions at 0, so Genesis at position 0 has ordinal 1.
        EXPECT_EQ(info.ordinal, i + 1);
        // Position 38 is Malachi, the last book of the Old Testament, and 39 is Matthew.
        EXPECT_EQ(info.testament, i > 38 ? Testament::New : Testament::Old);
        EXPECT_EQ(info.book.rawValue.size(), 3);
        EXPECT_EQ(info.id(), info.book);
        for (const QString& alias : info.aliases) {
            // An alias that normalizing would change could never be found, because typed text is
            // normalized before the comparison.
            EXPECT_EQ(BibleCanon::normalize(alias), alias);
        }
        seen.insert(info.book);
    }
    // A set drops duplicates, so 66 entries prove that no code is used twice.
    EXPECT_EQ(seen.size(), 66);
    // Every key is distinct, so no book's key replaces another's.
    EXPECT_EQ(BibleCanon::byLookupKey().size(), 258);

    EXPECT_EQ(
            books.at(0),
            (BibleBookInfo{u"GEN", 1, u"Genesis"_s, u"Gen"_s, Testament::Old, {u"ge"_s, u"gn"_s}}));
    EXPECT_EQ(
            books.at(21),
            (BibleBookInfo{
                    u"SNG",
                    22,
                    u"Song of Solomon"_s,
                    u"Song"_s,
                    Testament::Old,
                    {u"sos"_s, u"sng"_s, u"songs"_s, u"songofsongs"_s, u"canticles"_s, u"cant"_s, u"ss"_s}}));
    EXPECT_EQ(books.at(38).book, BibleBook(u"MAL"));
    EXPECT_EQ(
            books.at(39),
            (BibleBookInfo{u"MAT", 40, u"Matthew"_s, u"Matt"_s, Testament::New, {u"mt"_s, u"mat"_s}}));
    EXPECT_EQ(books.at(45).name, u"1 Corinthians");
    EXPECT_EQ(books.at(45).abbreviation, u"1 Cor");
    EXPECT_EQ(books.at(65).book, BibleBook(u"REV"));
    // These books are found by name, abbreviation or code alone, as "Colossians" and "Heb" are in
    // the search test below.
    for (const char16_t* bare : {u"COL", u"HEB", u"JUD"}) {
        EXPECT_TRUE(BibleCanon::info(BibleBook(QString::fromUtf16(bare)))->aliases.isEmpty());
    }
    EXPECT_EQ(rawText(Testament::Old), u"OT");
    EXPECT_EQ(rawText(Testament::New), u"NT");
}

TEST(BibleCanon, InfoComparesCodesExactly)
{
    const BibleBookInfo* john = BibleCanon::info(u"JHN");
    ASSERT_NE(john, nullptr);
    EXPECT_EQ(john->name, u"John");
    EXPECT_EQ(john->ordinal, 43);
    EXPECT_EQ(BibleCanon::info(u"XYZ"), nullptr);
    // Lower case or a trailing space is enough to miss here, since codes are not normalized the
    // way search text is.
    EXPECT_EQ(BibleCanon::info(u"gen"), nullptr);
    EXPECT_EQ(BibleCanon::info(u"GEN "), nullptr);
    EXPECT_EQ(BibleCanon::info(BibleBook()), nullptr);
}

// The character beyond the basic plane takes two UTF-16 units, so normalizing has to go by code
// point; looking at single units would not see a letter. It has no lower-case form and stays as it
// is.
TEST(BibleCanon, NormalizeKeepsLowerCaseLettersAndNumbers)
{
    const struct
    {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
            {"numbered book", u"1 Sam."_s, u"1sam"_s},
            {"words", u"Song of Solomon"_s, u"songofsolomon"_s},
            {"with a chapter", u"Psalm 23"_s, u"psalm23"_s},
            {"punctuation only", u" .,;: "_s, u""_s},
            {"digits and punctuation", u"3:16"_s, u"316"_s},
            {"accented letters", u"Ésaïe"_s, u"ésaïe"_s},
            // A letter keeps its combining mark; a lone mark is no letter.
            {"combining marks", u"E\u0301z\u0301 \u0301"_s, u"e\u0301z\u0301"_s},
            {"letters beyond the basic plane", u"\U0001D400b"_s, u"\U0001D400b"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BibleCanon::normalize(c.text), c.expected);
    }
}

// If the text equals a whole key, only that book is returned: "phil" gives PHP and leaves out
// Philemon. Otherwise the books with a key beginning with the text come back in canon order, so
// "jud" gives both JDG and JUD, while "jude" is a whole key.
TEST(BibleCanon, BooksMatchingPrefersAWholeKeyOverPrefixes)
{
    const struct
    {
        const char* text;
        // "th" finds nothing because the Thessalonian letters begin with their number, and a match
        // must start at the beginning of a key. "3:16" becomes "316", which begins no key, and
        // "genesisx" is longer than the key it resembles.
        QStringList expected;
    } cases[] = {
            {"jo", {u"JOS"_s, u"JOB"_s, u"JOL"_s, u"JON"_s, u"JHN"_s}},
            {"ez", {u"EZR"_s, u"EZK"_s}},
            {"ma", {u"MAL"_s, u"MAT"_s, u"MRK"_s}},
            {"1", {u"1SA"_s, u"1KI"_s, u"1CH"_s, u"1CO"_s, u"1TH"_s, u"1TI"_s, u"1PE"_s, u"1JN"_s}},
            {"th", {}},
            {"phil", {u"PHP"_s}},
            {"Phil.", {u"PHP"_s}},
            {"re", {u"REV"_s}},
            {"Song of Songs", {u"SNG"_s}},
            {"Revelations", {u"REV"_s}},
            {"Psalm", {u"PSA"_s}},
            {"jud", {u"JDG"_s, u"JUD"_s}},
            {"jude", {u"JUD"_s}},
            {"Colossians", {u"COL"_s}},
            {"Heb", {u"HEB"_s}},
            {"1 Sam", {u"1SA"_s}},
            {"", {}},
            {"   ", {}},
            {"?!", {}},
            {"3:16", {}},
            {"genesisx", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(codes(BibleCanon::books(QString::fromUtf8(c.text))), c.expected);
    }
}

TEST(BibleCanon, ReferenceNameSaysPsalmForOneChapterOfPsalms)
{
    const BibleBookInfo* psalms = BibleCanon::info(u"PSA");
    const BibleBookInfo* john = BibleCanon::info(u"JHN");
    ASSERT_TRUE(psalms && john);
    // Only the name for a single chapter differs, as in "Psalm 23" against "Psalms"; John shows
    // that other names are not shortened.
    EXPECT_EQ(psalms->referenceName(SingleChapter::Yes), u"Psalm");
    EXPECT_EQ(psalms->referenceName(SingleChapter::No), u"Psalms");
    EXPECT_EQ(john->referenceName(SingleChapter::Yes), u"John");
    EXPECT_EQ(john->referenceName(SingleChapter::No), u"John");
}

} // namespace
} // namespace qm
