/*
 * Checks the KJV table of verses per chapter, the lookups made on it, and the equality and hashing
 * of scripture values. The table is tested from several sides: chapters per book, overall totals,
 * sample rows and extremes. Lookups are tried at and beyond their edges, where the answer is zero,
 * none or false. The later tests build small values by hand, to show which differences count and
 * which do not.
 */
#include "model/scripture/Versification.h"

#include "model/scripture/BibleCanon.h"
#include "model/scripture/BibleTranslation.h"
#include "model/scripture/ScriptureSearchHit.h"

#include <QSet>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

TEST(Versification, KjvHasThePublishedCounts)
{
    const Versification& kjv = Versification::kjv();
    // One chapter count per book in canon order, read with ordinal - 1 because ordinals start at
    // 1. Psalms, the 19th book, is at index 18 with 150. Moving an entry shifts the check of each
    // book after it.
    const int chapters[] = {50, 40,  27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10,
                            42, 150, 31, 12, 8,  66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,
                            3,  3,   2,  14, 4,  28, 16, 24, 21, 28, 16, 16, 13, 6,  6,  4,  4,
                            5,  3,   6,  4,  3,  1,  13, 5,  5,  3,  5,  1,  1,  1,  22};
    ASSERT_EQ(kjv.verseCounts.size(), 66);
    qsizetype totalChapters = 0;
    qint64 totalVerses = 0;
    for (const BibleBookInfo& info : BibleCanon::books()) {
        SCOPED_TRACE(info.book.rawValue.toStdString());
        EXPECT_EQ(kjv.chapterCount(info.book), chapters[info.ordinal - 1]);
        totalChapters += kjv.chapterCount(info.book);
        for (const int verses : kjv.verseCounts.value(info.book)) {
            EXPECT_GT(verses, 0);
            totalVerses += verses;
        }
    }
    // The totals catch a wrong count in a chapter that the sample rows below do not spell out,
    // unless two errors cancel out.
    EXPECT_EQ(totalChapters, 1189);
    EXPECT_EQ(totalVerses, 31102);

    // Takes a chapter number from 1 and turns it into a list index. mid() stops at the end of the
    // list, so a count of 99 returns the whole book.
    const auto row = [&](const char16_t* book, int from, int count) {
        return kjv.verseCounts.value(BibleBook(QString::fromUtf16(book))).mid(from - 1, count);
    };
    EXPECT_EQ(row(u"GEN", 1, 5), (QList<int>{31, 25, 24, 26, 32}));
    EXPECT_EQ(row(u"JHN", 1, 99), (QList<int>{51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57,
                                              50, 38, 31, 27, 33, 26, 40, 42, 31, 25}));
    EXPECT_EQ(row(u"PSA", 23, 1), QList<int>{6});
    EXPECT_EQ(row(u"PSA", 117, 1), QList<int>{2});
    EXPECT_EQ(row(u"PSA", 119, 1), QList<int>{176});
    EXPECT_EQ(row(u"ROM", 8, 1), QList<int>{39});
    EXPECT_EQ(row(u"JOL", 1, 99), (QList<int>{20, 32, 21}));
    EXPECT_EQ(row(u"MAL", 1, 99), (QList<int>{14, 17, 18, 6}));
    EXPECT_EQ(row(u"3JN", 1, 99), QList<int>{14});
    EXPECT_EQ(row(u"JUD", 1, 99), QList<int>{25});

    // Starting from the largest int lets the first count replace it. The expected extremes are the
    // two psalms sampled above: 2 verses in Psalm 117 and 176 in Psalm 119.
    int smallest = std::numeric_limits<int>::max();
    int largest = 0;
    for (const QList<int>& book : kjv.verseCounts) {
        for (const int verses : book) {
            smallest = std::min(smallest, verses);
            largest = std::max(largest, verses);
        }
    }
    EXPECT_EQ(smallest, 2);
    EXPECT_EQ(largest, 176);
    // Compares addresses, not contents: repeated calls hand out the same object.
    EXPECT_EQ(&Versification::kjv(), &kjv);
}

TEST(Versification, CountsAndContainment)
{
    const Versification& kjv = Versification::kjv();
    EXPECT_EQ(kjv.chapterCount(u"PSA"), 150);
    EXPECT_EQ(kjv.chapterCount(u"XYZ"), 0);
    // Book codes are matched by letter case, so psa is as unknown as XYZ and has 0 chapters.
    EXPECT_EQ(kjv.chapterCount(u"psa"), 0);

    // Chapters count from 1, so John has 1 to 21, and others give none. The extreme rows matter
    // because taking 1 from the most negative qint64 would overflow, and narrowing a huge chapter
    // to a smaller type could turn it into a valid one.
    const struct
    {
        const char* name;
        qint64 chapter;
        std::optional<int> verses;
    } chapters[] = {
            {"chapter 3", 3, 36},
            {"last chapter", 21, 25},
            {"chapter 0", 0, std::nullopt},
            {"past the last", 22, std::nullopt},
            {"negative", -1, std::nullopt},
            {"huge", std::numeric_limits<qint64>::max(), std::nullopt},
            {"most negative", std::numeric_limits<qint64>::min(), std::nullopt},
    };
    for (const auto& c : chapters) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kjv.verseCount(u"JHN", c.chapter), c.verses);
    }
    EXPECT_EQ(kjv.verseCount(u"XYZ", 1), std::nullopt);

    // Both the chapter and the verse must lie between 1 and their count: 3:36 is in, 3:0 and 3:37
    // are out.
    const struct
    {
        const char* name;
        VerseReference reference;
        bool contained;
    } references[] = {
            {"John 3:36", {u"JHN", 3, 36}, true},
            {"Psalm 119:176", {u"PSA", 119, 176}, true},
            {"Genesis 1:1", {u"GEN", 1, 1}, true},
            {"verse 0", {u"JHN", 3, 0}, false},
            {"one past the chapter", {u"JHN", 3, 37}, false},
            {"negative verse", {u"JHN", 3, -1}, false},
            {"chapter 0", {u"JHN", 0, 1}, false},
            {"unknown book", {u"XYZ", 1, 1}, false},
            {"huge verse", {u"JHN", 3, std::numeric_limits<qint64>::max()}, false},
    };
    for (const auto& c : references) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kjv.contains(c.reference), c.contained);
    }

    // A chapter listed with 0 verses exists, so its count is 0 and not none, yet it contains no
    // verse, not even verse 0.
    const Versification emptyChapter{{{BibleBook(u"JHN"), {3, 0}}}};
    EXPECT_EQ(emptyChapter.verseCount(u"JHN", 2), 0);
    EXPECT_FALSE(emptyChapter.contains({u"JHN", 2, 1}));
    EXPECT_FALSE(emptyChapter.contains({u"JHN", 2, 0}));
    EXPECT_TRUE(emptyChapter.contains({u"JHN", 1, 3}));
}

TEST(Versification, EqualityAndHashIgnoreInsertionOrder)
{
    Versification a;
    Versification b;
    const QList<std::pair<BibleBook, QList<int>>> books =
            {{u"GEN", {31, 25}}, {u"EXO", {22}}, {u"JHN", {51, 25, 36}}, {u"REV", {20}}, {u"OBA", {21}}};
    for (qsizetype i = 0; i < books.size(); ++i) {
        a.verseCounts.insert(books.at(i).first, books.at(i).second);
        // Reads the list from its end, so b receives the same books in reverse: a starts with GEN
        // and b with OBA.
        b.verseCounts.insert(books.at(books.size() - 1 - i).first, books.at(books.size() - 1 - i).second);
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(qHash(a, 7), qHash(b, 7));

    Versification c = a;
    // Raises John's last count from 36 to 37 in the copy only. The books stay the same, so the
    // checks below show that the verse counts take part in equality and in the hash.
    c.verseCounts[u"JHN"].last() = 37;
    EXPECT_NE(a, c);
    EXPECT_NE(qHash(a), qHash(c));
}

TEST(ScriptureValues, OptionalCopyrightIsPartOfTheValue)
{
    const BibleTranslation
            withNone{u"KJV", u"King James Version"_s, u"en"_s, std::nullopt, false, u"Public domain"_s, true};
    BibleTranslation withEmpty = withNone;
    withEmpty.copyright = QString();
    EXPECT_NE(withNone, withEmpty);
    const QSet<BibleTranslation> set{withNone, withEmpty, withNone};
    EXPECT_EQ(set.size(), 2);

    const ScriptureSearchHit hit{
            {{u"JHN", 3, 16}, u"For God so loved"_s},
            {{u"For "_s, false}, {u"God"_s, true}, {u" so loved"_s, false}}};
    ScriptureSearchHit other = hit;
    // The snippet text stays the same and only a flag inside one part changes, so equality has to
    // compare the parts in full.
    other.snippet[1].isMatch = false;
    EXPECT_NE(hit, other);
    EXPECT_EQ(QSet<ScriptureSearchHit>({hit, hit, other}).size(), 2);
}

} // namespace
} // namespace qm
