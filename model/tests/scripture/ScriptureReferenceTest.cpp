/*
 * Checks how a scripture reference is shown, resolved into verse spans, stored as JSON and offered
 * in other readings. Most tests are tables: a row builds its reference with the helpers below, and
 * the loop compares results under SCOPED_TRACE, so a failure names its row. Showing a reference
 * takes no verse counts, while resolving and counting take a Versification as an argument. A
 * reference can therefore be built and shown even when no such verse exists.
 */
#include "model/scripture/ScriptureReference.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using Point = ScriptureReference::Point;
using Range = ScriptureReference::Range;

// Both ends carry the same chapter, so a single verse is written with first equal to last, as in
// verses(3, 16, 16). The order of the two is not checked, which lets a row build the backwards
// range 18 to 16.
Range verses(qint64 chapter, qint64 first, qint64 last)
{
    return {{chapter, first}, {chapter, last}};
}

// Leaving the verse out at both ends is what marks a whole chapter; chapters(3, 3) is chapter 3
// without a verse number, not verse 1.
Range chapters(qint64 first, qint64 last)
{
    return {{first, std::nullopt}, {last, std::nullopt}};
}

// The book text must end in a null character, because fromUtf16 gets no length. A code outside the
// canon, such as XYZ, still builds a reference.
ScriptureReference ref(const char16_t* book, QList<Range> ranges)
{
    return ScriptureReference{BibleBook(QString::fromUtf16(book)), std::move(ranges)};
}

TEST(ScriptureReference, DisplayNames)
{
    // Ranges in one chapter are joined by a comma, and a new chapter or a whole chapter by a
    // semicolon: 3:16, 18 but 3:16; 4:1 and 3; 5. Psalms turns singular only when one chapter is
    // named, so 23; 24 stays plural. A whole single-chapter book drops its number, giving Jude,
    // but a verse in it keeps the chapter, giving Jude 1:5.
    const struct
    {
        const char* name;
        ScriptureReference reference;
        QString text;
    } cases[] = {
            {"verse", ref(u"JHN", {verses(3, 16, 16)}), u"John 3:16"_s},
            {"verses", ref(u"JHN", {verses(3, 16, 18)}), u"John 3:16\u201318"_s},
            {"chapter", ref(u"JHN", {chapters(3, 3)}), u"John 3"_s},
            {"chapters", ref(u"JHN", {chapters(3, 4)}), u"John 3\u20134"_s},
            {"across chapters", ref(u"JHN", {{{3, 16}, {4, 2}}}), u"John 3:16\u20134:2"_s},
            {"verse to chapter end", ref(u"JHN", {{{3, 16}, {3, std::nullopt}}}), u"John 3:16\u20133"_s},
            {"chapter to verse", ref(u"JHN", {{{3, std::nullopt}, {3, 5}}}), u"John 3\u20133:5"_s},
            {"two verses", ref(u"JHN", {verses(3, 16, 16), verses(3, 18, 18)}), u"John 3:16, 18"_s},
            {"other chapter", ref(u"JHN", {verses(3, 16, 16), verses(4, 1, 1)}), u"John 3:16; 4:1"_s},
            {"mixed", ref(u"JHN", {verses(3, 16, 16), verses(3, 18, 20), verses(4, 1, 1)}),
             u"John 3:16, 18\u201320; 4:1"_s},
            {"two whole chapters", ref(u"JHN", {chapters(3, 3), chapters(5, 5)}), u"John 3; 5"_s},
            {"one psalm", ref(u"PSA", {chapters(23, 23)}), u"Psalm 23"_s},
            {"psalm verses", ref(u"PSA", {verses(23, 1, 4)}), u"Psalm 23:1\u20134"_s},
            {"psalm verse list", ref(u"PSA", {verses(23, 1, 1), verses(23, 5, 5)}), u"Psalm 23:1, 5"_s},
            {"psalms", ref(u"PSA", {chapters(23, 24)}), u"Psalms 23\u201324"_s},
            {"psalms list", ref(u"PSA", {chapters(23, 23), chapters(24, 24)}), u"Psalms 23; 24"_s},
            {"psalms without ranges", ref(u"PSA", {}), u"Psalms"_s},
            {"single-chapter book", ref(u"JUD", {chapters(1, 1)}), u"Jude"_s},
            {"verse of a single-chapter book", ref(u"JUD", {verses(1, 5, 5)}), u"Jude 1:5"_s},
            {"2 John", ref(u"2JN", {chapters(1, 1)}), u"2 John"_s},
            {"outside the canon", ref(u"XYZ", {verses(3, 16, 16)}), u"XYZ 3:16"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reference.displayName(), c.text);
    }
    EXPECT_EQ(ref(u"JHN", {verses(3, 16, 16)}).displayName(TranslationID(u"KJV"_s)), u"John 3:16 (KJV)");
}

TEST(ScriptureReference, ResolvesAndCountsAgainstAVersification)
{
    const Versification& kjv = Versification::kjv();
    // A reference that cannot be resolved gives no spans, while one without ranges gives an empty
    // list, even for an unknown book, since there is nothing to look up. Both count 0 verses, so
    // the count alone cannot tell them apart. For John 3:16 to 4:2 the count is 21 verses, 16 to
    // 36, plus 2, which makes 23.
    const struct
    {
        const char* name;
        ScriptureReference reference;
        std::optional<QList<VerseSpan>> spans;
        qint64 count;
    } cases[] = {
            {"verses", ref(u"JHN", {verses(3, 16, 18)}),
             QList<VerseSpan>{VerseSpan::inChapter(BibleBook(u"JHN"_s), 3, 16, 18)}, 3},
            {"chapter", ref(u"JHN", {chapters(3, 3)}),
             QList<VerseSpan>{VerseSpan::inChapter(BibleBook(u"JHN"_s), 3, 1, 36)}, 36},
            {"two chapters", ref(u"JHN", {chapters(3, 4)}),
             QList<VerseSpan>{{{BibleBook(u"JHN"_s), 3, 1}, {BibleBook(u"JHN"_s), 4, 54}}}, 90},
            {"across chapters", ref(u"JHN", {{{3, 16}, {4, 2}}}),
             QList<VerseSpan>{{{BibleBook(u"JHN"_s), 3, 16}, {BibleBook(u"JHN"_s), 4, 2}}}, 23},
            {"verse past the end", ref(u"JHN", {verses(3, 37, 37)}), std::nullopt, 0},
            {"chapter past the end", ref(u"JHN", {chapters(22, 22)}), std::nullopt, 0},
            {"backwards verses", ref(u"JHN", {verses(3, 18, 16)}), std::nullopt, 0},
            {"backwards chapters", ref(u"JHN", {chapters(4, 3)}), std::nullopt, 0},
            {"unknown book", ref(u"XYZ", {chapters(1, 1)}), std::nullopt, 0},
            {"largest chapter", ref(u"JHN", {chapters(std::numeric_limits<qint64>::max(), 1)}), std::nullopt, 0},
            {"no ranges", ref(u"XYZ", {}), QList<VerseSpan>{}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reference.spans(kjv), c.spans);
        EXPECT_EQ(c.reference.verseCount(kjv), c.count);
    }
    const auto passage = ref(u"JHN", {verses(3, 16, 18)}).passage(TranslationID(u"KJV"_s), kjv);
    // Stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(passage);
    EXPECT_EQ(passage->translation, TranslationID(u"KJV"_s));
    // John 3 ends at verse 36, so verse 37 gives no passage at all instead of one cut to the
    // chapter.
    EXPECT_FALSE(ref(u"JHN", {verses(3, 37, 37)}).passage(TranslationID(u"KJV"_s), kjv));
}

TEST(ScriptureReference, JsonOmitsAbsentVerses)
{
    const ScriptureReference john3 = ref(u"JHN", {chapters(3, 3)});
    const auto written = encodeJson(john3, JsonFormat::Compact);
    ASSERT_TRUE(written);
    // The text is compared byte for byte. QJsonObject keeps its keys sorted, which is why end
    // stands before start, and an absent verse leaves no key behind.
    EXPECT_EQ(*written, QByteArray(R"({"book":"JHN","ranges":[{"end":{"chapter":3},"start":{"chapter":3}}]})"));
    EXPECT_EQ(decodeJson<ScriptureReference>(*written).value(), john3);
    // A null verse is never what the writer produces for an absent one, but it reads the same as a
    // key left out.
    const auto nullVerse = decodeJson<ScriptureReference>(
            R"({"book":"JHN","ranges":[{"end":{"chapter":3,"verse":null},"start":{"chapter":3,"verse":16}}]})");
    ASSERT_TRUE(nullVerse);
    EXPECT_EQ(nullVerse->ranges.front().end.verse, std::nullopt);
    const auto missing = decodeJson<ScriptureReference>(R"({"book":"JHN","ranges":[{"start":{"chapter":3}}]})");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, DecodingError::Kind::KeyNotFound);
    // The path ends with the absent key itself, and array positions appear in it as "Index 0".
    EXPECT_EQ(missing.error().codingPath, (QStringList{u"ranges"_s, u"Index 0"_s, u"end"_s}));
}

TEST(ScriptureAlsoMatch, OffersOtherReadings)
{
    using Kind = ScriptureAlsoMatch::Kind;
    const auto john3 = ref(u"JHN", {chapters(3, 3)});
    const auto john316 = ref(u"JHN", {verses(3, 16, 16)});
    const auto john31618 = ref(u"JHN", {verses(3, 16, 18)});
    // A verse offers its whole chapter, and several verses also offer the first of them. The typed
    // reference is offered only where it differs from the chosen one, and then replaces the
    // first-verse offer: chapter 3 with 3:16 typed gives just 3:16, not 3:1. More than one range
    // or chapter gives no offers. The lists are compared in order.
    const struct
    {
        const char* name;
        ScriptureReference chosen;
        std::optional<ScriptureReference> typed;
        QList<ScriptureAlsoMatch> expected;
    } cases[] = {
            {"verse typed as such", john316, john316, {{john3, Kind::WholeChapter}}},
            {"verses typed as such", john31618, john31618, {{john3, Kind::WholeChapter}, {john316, Kind::FirstVerse}}},
            {"chapter chosen, verse typed", john3, john316, {{john316, Kind::Typed}}},
            {"chapter, nothing typed", john3, std::nullopt, {{ref(u"JHN", {verses(3, 1, 1)}), Kind::FirstVerse}}},
            {"two ranges", ref(u"JHN", {chapters(3, 3), chapters(5, 5)}), std::nullopt, {}},
            {"across chapters", ref(u"JHN", {chapters(3, 4)}), std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScriptureAlsoMatch::of(c.chosen, c.typed), c.expected);
    }
    // Only the whole-chapter kind adds words to the label here; a typed reading shows the plain
    // display name.
    EXPECT_EQ((ScriptureAlsoMatch{john3, Kind::WholeChapter}).label(), u"John 3 (whole chapter)");
    EXPECT_EQ((ScriptureAlsoMatch{john316, Kind::Typed}).label(), u"John 3:16");
}

} // namespace
} // namespace qm
