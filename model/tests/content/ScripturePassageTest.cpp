/*
 * Covers scripture passages from verse references through spans to whole passages. The first tests
 * fix how spans are built and how passages are written, read and refused as JSON. The others fix
 * how references are ordered and which captions a passage gives for its spans. Stored values are
 * kept as they come, so odd books and numbers run through the round-trip, ordering and caption
 * tests alike.
 */
#include "model/content/ScripturePassage.h"

#include "model/content/VerseReference.h"
#include "model/content/VerseSpan.h"
#include "model/tests/content/JsonTestHelpers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Kind = DecodingError::Kind;

// Shortens the tables below. The book code must be a null-terminated UTF-16 literal, since no
// length is passed, and the numbers go in unchecked.
VerseReference ref(const char16_t* book, qint64 chapter, qint64 verse)
{
    return VerseReference{BibleBook(QString::fromUtf16(book)), chapter, verse};
}

TEST(ScripturePassage, SpanOfOneChapterAndSingleVerse)
{
    const VerseSpan single = VerseSpan::inChapter(BibleBook(u"JHN"), 3, 16, 16);
    // A single verse has no form of its own: it is a span whose start and end are equal.
    EXPECT_EQ(single.start, single.end);
    EXPECT_EQ(single.start, ref(u"JHN", 3, 16));

    const VerseSpan run = VerseSpan::inChapter(BibleBook(u"JHN"), 3, 16, 18);
    // The end is the last verse itself, not the one after it: verses 16 to 18 are stored with an
    // end of 18.
    EXPECT_EQ(run, (VerseSpan{ref(u"JHN", 3, 16), ref(u"JHN", 3, 18)}));
    EXPECT_EQ(
            test::compactJson(run),
            R"({"end":{"book":"JHN","chapter":3,"verse":18},)"
            R"("start":{"book":"JHN","chapter":3,"verse":16}})");
    // Each of these two spans differs from the run at one end only, so both ends must take part in
    // equality.
    EXPECT_NE(run, (VerseSpan{ref(u"JHN", 3, 16), ref(u"JHN", 3, 17)}));
    EXPECT_NE(run, (VerseSpan{ref(u"JHN", 3, 15), ref(u"JHN", 3, 18)}));
}

TEST(ScripturePassage, RoundTripsKeepingOrderAndOddValues)
{
    // A passage without spans is valid and is written with an empty array. Leaving the key out is
    // different: the table of refused texts expects KeyNotFound for it.
    const ScripturePassage empty{TranslationID(u"KJV"), {}};
    EXPECT_EQ(test::compactJson(empty), R"({"spans":[],"translation":"KJV"})");
    EXPECT_EQ(test::roundTrip(empty), empty);

    // Nothing is checked: an unknown book, verse 0, a negative chapter and a span
    // running backwards all come back as they were.
    const ScripturePassage odd{
            TranslationID(u"WEB"),
            {VerseSpan{ref(u"XYZ", -2, 0), ref(u"XYZ", -3, 5)},
             VerseSpan::inChapter(BibleBook(u"PSA"), 23, 1, 6),
             VerseSpan{
                     ref(u"GEN", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()),
                     ref(u"GEN", 1, 1)}}};
    EXPECT_EQ(test::roundTrip(odd), odd);

    ScripturePassage reordered = odd;
    // The order of spans is part of the value, so swapping the first two must change both equality
    // and hash.
    reordered.spans.swapItemsAt(0, 1);
    EXPECT_NE(reordered, odd);
    // Unequal values may share a hash in general, but this pair must not: a hash that merely added
    // up the spans would give the same result for both orders.
    EXPECT_NE(qHash(reordered), qHash(odd));
    EXPECT_EQ(qHash(odd), qHash(ScripturePassage(odd)));
}

TEST(ScripturePassage, RefusesMissingMembersAndWrongTypes)
{
    // A step into an array adds "Index 0" to the path, so a verse missing from the end of the
    // first span gives "spans", "Index 0", "end", "verse". A chapter written as "3" has the wrong
    // type and gives TypeMismatch, while 16.5 is a number but not a whole one and gives
    // DataCorrupted.
    const struct
    {
        const char* name;
        const char* json;
        Kind kind;
        QStringList path;
    } cases[] = {
            {"no translation", R"({"spans":[]})", Kind::KeyNotFound, {u"translation"_s}},
            {"no spans", R"({"translation":"KJV"})", Kind::KeyNotFound, {u"spans"_s}},
            {"spans not an array", R"({"translation":"KJV","spans":{}})", Kind::TypeMismatch, {u"spans"_s}},
            {"span without end",
             R"({"translation":"KJV","spans":[{"start":{"book":"JHN","chapter":3,"verse":16}}]})",
             Kind::KeyNotFound,
             {u"spans"_s, u"Index 0"_s, u"end"_s}},
            {"reference without verse",
             R"({"translation":"KJV","spans":[{"start":{"book":"JHN","chapter":3,"verse":16},)"
             R"("end":{"book":"JHN","chapter":3}}]})",
             Kind::KeyNotFound,
             {u"spans"_s, u"Index 0"_s, u"end"_s, u"verse"_s}},
            {"chapter as text",
             R"({"translation":"KJV","spans":[{"start":{"book":"JHN","chapter":"3","verse":16},)"
             R"("end":{"book":"JHN","chapter":3,"verse":16}}]})",
             Kind::TypeMismatch,
             {u"spans"_s, u"Index 0"_s, u"start"_s, u"chapter"_s}},
            {"fractional verse",
             R"({"translation":"KJV","spans":[{"start":{"book":"JHN","chapter":3,"verse":16.5},)"
             R"("end":{"book":"JHN","chapter":3,"verse":16}}]})",
             Kind::DataCorrupted,
             {u"spans"_s, u"Index 0"_s, u"start"_s, u"verse"_s}},
            {"book as number",
             R"({"translation":"KJV","spans":[{"start":{"book":43,"chapter":3,"verse":16},)"
             R"("end":{"book":"JHN","chapter":3,"verse":16}}]})",
             Kind::TypeMismatch,
             {u"spans"_s, u"Index 0"_s, u"start"_s, u"book"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = decodeJson<ScripturePassage>(c.json);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.kind) << test::text(read.error());
        EXPECT_EQ(read.error().codingPath, c.path) << test::text(read.error());
    }
}

TEST(ScripturePassage, ReferencesOrderByCanonThenChapterThenVerse)
{
    // The first part that differs decides: the book's place in the canon, then the chapter, then
    // the verse. Matthew comes before Acts although "ACT" sorts before "MAT" as text. An unknown
    // book has position 0, so XYZ 99:99 is lower than Genesis 1:1. Chapter -1 is below chapter 0
    // before verses 5 and -5 are even compared.
    const struct
    {
        const char* name;
        VerseReference lower;
        VerseReference higher;
    } cases[] = {
            {"book before chapter", ref(u"GEN", 50, 26), ref(u"EXO", 1, 1)},
            {"canon, not code order", ref(u"MAT", 1, 1), ref(u"ACT", 1, 1)},
            {"verse", ref(u"JHN", 3, 16), ref(u"JHN", 3, 17)},
            {"chapter before verse", ref(u"JHN", 3, 36), ref(u"JHN", 4, 1)},
            {"unknown book counts as 0", ref(u"XYZ", 99, 99), ref(u"GEN", 1, 1)},
            {"negative numbers", ref(u"PSA", -1, 5), ref(u"PSA", 0, -5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pair goes through the four operators, and through < and >= in both directions, so
        // none of them can disagree with the others unnoticed.
        EXPECT_TRUE(c.lower < c.higher);
        EXPECT_FALSE(c.higher < c.lower);
        EXPECT_TRUE(c.lower <= c.higher);
        EXPECT_TRUE(c.higher > c.lower);
        EXPECT_TRUE(c.higher >= c.lower);
        EXPECT_FALSE(c.lower >= c.higher);
    }
    // Two unknown books share position 0: neither is smaller, yet they are not equal.
    EXPECT_FALSE(ref(u"AAA", 1, 1) < ref(u"ZZZ", 1, 1));
    EXPECT_FALSE(ref(u"ZZZ", 1, 1) < ref(u"AAA", 1, 1));
    // The ordering is therefore coarser than equality. Code that takes "neither is smaller" to
    // mean "same", as std::set does, would merge these two references.
    EXPECT_NE(ref(u"AAA", 1, 1), ref(u"ZZZ", 1, 1));
    EXPECT_TRUE(ref(u"JHN", 3, 16) <= ref(u"JHN", 3, 16));
}

TEST(ScripturePassage, CaptionsNameBookAndVerses)
{
    const BibleBook john(u"JHN");
    const BibleBook psalms(u"PSA");
    // A span that starts in the chapter where the previous one ended is joined with a comma and
    // drops its chapter; otherwise a semicolon and the new chapter follow. After 3:16–4:2, a span
    // of 4:5 to 4:6 adds ", 5–6", because the comparison is with the end chapter 4 and not the
    // start chapter 3.
    const struct
    {
        const char* name;
        QList<VerseSpan> spans;
        // Taken from the first span's start, so a later span in Romans still reads "John". Psalms
        // turn singular when the spans stay in one chapter: 23:1–2, 5 is "Psalm", while 23:1–24:2
        // is "Psalms".
        QString bookName;
        // Without spans this is absent, whereas the other three captions are empty strings.
        std::optional<QString> listReference;
        // For a passage with spans, this is the book name, a space and the list reference.
        QString displayReference;
        // Names the chapter in which the first span starts, even if the passage runs on: 3:16–4:2
        // gives "John 3". It keeps the plural of the book name, as in "Psalms 23".
        QString chapterName;
    } cases[] = {
            {"no spans", {}, u""_s, std::nullopt, u""_s, u""_s},
            {"one verse",
             {VerseSpan::inChapter(john, 3, 16, 16)},
             u"John"_s,
             u"3:16"_s,
             u"John 3:16"_s,
             u"John 3"_s},
            {"verses of one chapter",
             {VerseSpan::inChapter(john, 3, 16, 18)},
             u"John"_s,
             u"3:16–18"_s,
             u"John 3:16–18"_s,
             u"John 3"_s},
            {"across chapters names the first",
             {VerseSpan{ref(u"JHN", 3, 16), ref(u"JHN", 4, 2)}},
             u"John"_s,
             u"3:16–4:2"_s,
             u"John 3:16–4:2"_s,
             u"John 3"_s},
            {"second span in the same chapter",
             {VerseSpan::inChapter(john, 3, 16, 18), VerseSpan::inChapter(john, 3, 20, 20)},
             u"John"_s,
             u"3:16–18, 20"_s,
             u"John 3:16–18, 20"_s,
             u"John 3"_s},
            {"second span in another chapter",
             {VerseSpan::inChapter(john, 3, 16, 16), VerseSpan::inChapter(john, 4, 1, 3)},
             u"John"_s,
             u"3:16; 4:1–3"_s,
             u"John 3:16; 4:1–3"_s,
             u"John 3"_s},
            {"next span continues the chapter the last one ended in",
             {VerseSpan{ref(u"JHN", 3, 16), ref(u"JHN", 4, 2)}, VerseSpan::inChapter(john, 4, 5, 6)},
             u"John"_s,
             u"3:16–4:2, 5–6"_s,
             u"John 3:16–4:2, 5–6"_s,
             u"John 3"_s},
            {"one psalm",
             {VerseSpan::inChapter(psalms, 23, 1, 6)},
             u"Psalm"_s,
             u"23:1–6"_s,
             u"Psalm 23:1–6"_s,
             u"Psalm 23"_s},
            {"one psalm in two spans",
             {VerseSpan::inChapter(psalms, 23, 1, 2), VerseSpan::inChapter(psalms, 23, 5, 5)},
             u"Psalm"_s,
             u"23:1–2, 5"_s,
             u"Psalm 23:1–2, 5"_s,
             u"Psalm 23"_s},
            {"psalms ending in another chapter",
             {VerseSpan{ref(u"PSA", 23, 1), ref(u"PSA", 24, 2)}},
             u"Psalms"_s,
             u"23:1–24:2"_s,
             u"Psalms 23:1–24:2"_s,
             u"Psalms 23"_s},
            {"psalms in two spans of two chapters",
             {VerseSpan::inChapter(psalms, 23, 1, 1), VerseSpan::inChapter(psalms, 24, 1, 1)},
             u"Psalms"_s,
             u"23:1; 24:1"_s,
             u"Psalms 23:1; 24:1"_s,
             u"Psalms 23"_s},
            {"unknown book shows its code",
             {VerseSpan::inChapter(BibleBook(u"XYZ"), 2, 7, 7)},
             u"XYZ"_s,
             u"2:7"_s,
             u"XYZ 2:7"_s,
             u"XYZ 2"_s},
            // Books are never printed and chapters are compared without them.
            {"later book counts only by chapter",
             {VerseSpan::inChapter(john, 3, 16, 16), VerseSpan::inChapter(BibleBook(u"ROM"), 3, 23, 23)},
             u"John"_s,
             u"3:16, 23"_s,
             u"John 3:16, 23"_s,
             u"John 3"_s},
            {"end in another book at the same place",
             {VerseSpan{ref(u"JHN", 3, 16), ref(u"ROM", 3, 16)}},
             u"John"_s,
             u"3:16–16"_s,
             u"John 3:16–16"_s,
             u"John 3"_s},
            {"numbers as stored, backwards and negative",
             {VerseSpan{ref(u"JHN", -1, 9), ref(u"JHN", -1, 2)}},
             u"John"_s,
             u"-1:9–2"_s,
             u"John -1:9–2"_s,
             u"John -1"_s},
    };
    // Two rows show what is compared. John 3:16 to Romans 3:16 prints "3:16–16", since the ends
    // differ as whole references although their numbers match. The span from -1:9 to -1:2 prints
    // "-1:9–2", with its ends neither swapped nor corrected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The translation is the same for each row and appears in none of the expected captions.
        const ScripturePassage passage{TranslationID(u"KJV"), c.spans};
        EXPECT_EQ(passage.bookName(), c.bookName);
        EXPECT_EQ(passage.listReference(), c.listReference);
        EXPECT_EQ(passage.displayReference(), c.displayReference);
        EXPECT_EQ(passage.chapterName(), c.chapterName);
    }
}

} // namespace
} // namespace qm
