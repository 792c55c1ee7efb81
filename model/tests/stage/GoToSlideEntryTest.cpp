/*
 * Checks how typed digits grow into a slide number and how that number finds a slide. The entry
 * tests open a GoToSlideEntry empty or with a first digit, feed it timed keys and read back its
 * digits, last key time, expiry and number. The target tests resolve numbers against a ten-slide
 * presentation that a fixture builds, both directly through GoToSlideTarget::find and through an
 * entry. Key times are plain seconds in the tables, handed through at(), so each case sets its own
 * timeline.
 */
#include "model/stage/GoToSlideEntry.h"

#include "model/tests/livestate/LiveStateTestSupport.h"

#include <QList>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using livestatetest::at;
using livestatetest::groupOf;
using livestatetest::node;
using livestatetest::presentationOf;
using livestatetest::skippedInPresent;
using livestatetest::textSlide;

// A scripted key press for the case tables. Only Digit reads the digit field, while seconds counts
// for both kinds.
struct Key
{
    enum class Kind {
        Digit,
        Delete,
    };
    Kind kind = Kind::Digit;
    // Wide enough for values that are not one decimal digit, such as 12 or -3, which the entry has
    // to refuse.
    qint64 digit = 0;
    double seconds = 0;
};

Key digit(qint64 value, double seconds)
{
    return Key{Key::Kind::Digit, value, seconds};
}

Key backspace(double seconds)
{
    return Key{Key::Kind::Delete, 0, seconds};
}

// An absent digits value means that no entry may be opened. Ten is refused as a whole and not
// split into 1 and 0.
TEST(GoToSlideEntryTest, FirstDigitMustBeOneToNine)
{
    const struct
    {
        qint64 digit;
        std::optional<QString> digits;
    } cases[] = {
            {0, std::nullopt},
            {-1, std::nullopt},
            {10, std::nullopt},
            {1, u"1"_s},
            {9, u"9"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digit);
        const std::optional<GoToSlideEntry> entry = GoToSlideEntry::withFirstDigit(c.digit, at(3));
        // Comparing presence first matters: once both sides agree, an existing entry implies that
        // c.digits can be dereferenced below.
        ASSERT_EQ(entry.has_value(), c.digits.has_value());
        if (entry) {
            EXPECT_EQ(entry->digits(), *c.digits);
            EXPECT_EQ(entry->lastKeyAt(), at(3));
        }
    }
}

// Refused keys leave the digits alone but still move the last key time. In the row with a fifth
// digit, 1, 0, 2, 4 fill the entry, the 5 at second 4 is dropped, and the time still becomes 4.
TEST(GoToSlideEntryTest, KeySequences)
{
    const struct
    {
        const char* name;
        std::optional<qint64> firstDigit; // absent: opened by the command, without a digit
        QList<Key> keys;
        QString digits;
        // Equals the time of the row's final key, whether that key was accepted or refused.
        double lastKeySeconds;
        // Holds one answer per backspace, in key order. The answer is true when a digit was
        // removed and false when one digit or none was there; a lone digit stays in place. For 3,
        // 0, 5 the two deletes give 30 and then 3, both true, and typing 9 makes 39.
        QList<bool> deleteAnswers;
    } cases[] = {
            {"zero into an empty entry only moves the time", std::nullopt, {digit(0, 2)}, u""_s, 2, {}},
            {"a digit after a refused zero", std::nullopt, {digit(0, 2), digit(7, 3)}, u"7"_s, 3, {}},
            {"zero after the first digit", 1, {digit(0, 1), digit(2, 2), digit(4, 3)}, u"1024"_s, 3, {}},
            {"a fifth digit is refused",
             1,
             {digit(0, 1), digit(2, 2), digit(4, 3), digit(5, 4)},
             u"1024"_s,
             4,
             {}},
            {"digits out of range are refused", 3, {digit(12, 1), digit(-3, 2)}, u"3"_s, 2, {}},
            {"delete from two digits", 1, {digit(2, 1), backspace(2)}, u"1"_s, 2, {true}},
            {"delete of the only digit", 1, {backspace(5)}, u"1"_s, 5, {false}},
            {"delete without digits", std::nullopt, {backspace(1)}, u""_s, 1, {false}},
            {"delete then type again",
             3,
             {digit(0, 1), digit(5, 2), backspace(3), backspace(4), digit(9, 5)},
             u"39"_s,
             5,
             {true, true}},
            {"type again after a full entry is shortened",
             9,
             {digit(9, 1), digit(9, 2), digit(9, 3), backspace(4), digit(1, 5)},
             u"9991"_s,
             5,
             {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GoToSlideEntry entry =
                c.firstDigit ? *GoToSlideEntry::withFirstDigit(*c.firstDigit, at(0)) : GoToSlideEntry(at(0));
        QList<bool> answers;
        for (const Key& key : c.keys) {
            if (key.kind == Key::Kind::Digit) {
                // appending returns a new entry, so its result must be assigned back;
                // deleteBackward changes the entry in place and returns its answer.
                entry = entry.appending(key.digit, at(key.seconds));
            } else {
                answers.append(entry.deleteBackward(at(key.seconds)));
            }
        }
        EXPECT_EQ(entry.digits(), c.digits);
        EXPECT_EQ(entry.lastKeyAt(), at(c.lastKeySeconds));
        EXPECT_EQ(answers, c.deleteAnswers);
    }
}

// The copying and the in-place variant must end in the same state, time included, or the equality
// check on the two results fails.
TEST(GoToSlideEntryTest, AppendingLeavesTheEntryAndAppendChangesIt)
{
    const GoToSlideEntry original = *GoToSlideEntry::withFirstDigit(4, at(0));
    const GoToSlideEntry longer = original.appending(2, at(1));
    EXPECT_EQ(original.digits(), u"4"_s);
    EXPECT_EQ(original.lastKeyAt(), at(0));
    EXPECT_EQ(longer.digits(), u"42"_s);

    GoToSlideEntry mutated = original;
    mutated.append(2, at(1));
    EXPECT_EQ(mutated, longer);
    // Equal entries must hash alike, or lookups in Qt's hashed containers would miss them.
    EXPECT_EQ(qHash(mutated), qHash(longer));
    EXPECT_NE(mutated, original);
}

// The limit is inclusive: 7.999 s after the last key is still open, 8 s is expired. A check time
// earlier than the last key does not expire the entry.
TEST(GoToSlideEntryTest, ExpiresEightSecondsAfterTheLastKey)
{
    const struct
    {
        const char* name;
        // A refused key at 5 s moves the limit from 8 to 13, so 12.999 is open and 13 is expired.
        // The refused delete at 6 s moves it to 14, which keeps 13.5 open.
        QList<Key> keys; // after the first digit at 0 s
        double checkSeconds;
        bool expired;
    } cases[] = {
            {"just before the timeout", {}, 7.999, false},
            {"exactly at the timeout", {}, 8, true},
            {"long after", {}, 600, true},
            {"a moment before the last key", {}, -20, false},
            {"an accepted key restarts the wait", {digit(2, 5)}, 12.999, false},
            {"a refused key restarts the wait", {digit(12, 5)}, 12.999, false},
            {"a refused key restarts the wait until its own timeout", {digit(12, 5)}, 13, true},
            {"a refused delete restarts the wait", {backspace(6)}, 13.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GoToSlideEntry entry = *GoToSlideEntry::withFirstDigit(1, at(0));
        for (const Key& key : c.keys) {
            if (key.kind == Key::Kind::Digit) {
                entry.append(key.digit, at(key.seconds));
            } else {
                (void)entry.deleteBackward(at(key.seconds));
            }
        }
        EXPECT_EQ(entry.isExpired(at(c.checkSeconds)), c.expired);
    }
}

TEST(GoToSlideEntryTest, NumberReadsTheDigits)
{
    // Without digits the number is 0, a value that typing cannot produce because a leading zero is
    // refused.
    EXPECT_EQ(GoToSlideEntry(at(0)).number(), 0);
    const GoToSlideEntry entry =
            GoToSlideEntry::withFirstDigit(3, at(0))->appending(0, at(1)).appending(5, at(2));
    EXPECT_EQ(entry.number(), 305);
    GoToSlideEntry highest = *GoToSlideEntry::withFirstDigit(9, at(0));
    // Six more nines are offered but only three fit, so the number stops at 9999.
    for (int i = 0; i < 6; ++i) {
        highest.append(9, at(i));
    }
    EXPECT_EQ(highest.number(), 9999);
}

// Supplies ten slides in nested order, numbered 1, 2, (3, 4, 5), 6, (7, 8, 9, 10), where brackets
// mark groups.
class GoToSlideTargetTest : public ::testing::Test
{
protected:
    GoToSlideTargetTest()
    {
        for (int i = 0; i < 10; ++i) {
            slides.append(textSlide(u"Slide %1"_s.arg(i + 1)));
        }
        // Slide 5 has to be changed before the presentation is built, so that the list and the
        // group hold the same slide when the tests compare them.
        slides[4] = skippedInPresent(slides[4]);
        // Two top-level slides, a group of three, one top-level, a group of four.
        presentation = presentationOf({
                node(slides[0]),
                node(slides[1]),
                node(groupOf({slides[2], slides[3], slides[4]})),
                node(slides[5]),
                node(groupOf({slides[6], slides[7], slides[8], slides[9]})),
        });
    }

    QList<Slide> slides;
    Presentation presentation;
};

// A typed number is limited to the range 1 to 10, and only the upper side is reported as past the
// end. Typing 12 gives number 10 with isPastEnd, while 0 and -4 give number 1 without it.
TEST_F(GoToSlideTargetTest, NumbersArePositionsInDocumentOrder)
{
    const struct
    {
        const char* name;
        qint64 typed;
        qint64 number;
        bool pastEnd;
    } cases[] = {
            {"first", 1, 1, false},
            {"inside a group", 3, 3, false},
            {"skipped in present still counts", 5, 5, false},
            {"last", 10, 10, false},
            {"past the end", 12, 10, true},
            {"far past the end", 9999, 10, true},
            {"zero", 0, 1, false},
            {"negative", -4, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<GoToSlideTarget> target = GoToSlideTarget::find(c.typed, presentation);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->typedNumber, c.typed);
        EXPECT_EQ(target->number, c.number);
        // Numbers start at 1 and list indexes at 0, so number 10 is slides.at(9).
        EXPECT_EQ(target->slide, slides.at(c.number - 1));
        EXPECT_EQ(target->isPastEnd(), c.pastEnd);
    }
}

TEST_F(GoToSlideTargetTest, EntryTargetsItsNumber)
{
    const GoToSlideEntry entry = GoToSlideEntry::withFirstDigit(1, at(0))->appending(2, at(1));
    EXPECT_EQ(entry.target(presentation), GoToSlideTarget::find(12, presentation));
    // An entry without digits has no target, even though its number is 0 and find(0) would answer
    // with the first slide.
    EXPECT_EQ(GoToSlideEntry(at(0)).target(presentation), std::nullopt);
}

// The presentation has a node but its group is empty, so there is no first or last slide to limit
// a number to. Low, ordinary and high numbers must all give no target.
TEST(GoToSlideTargetEmptyTest, NoSlidesGiveNoTarget)
{
    const Presentation empty = presentationOf({node(groupOf({}))});
    for (const qint64 number : {qint64(-1), qint64(0), qint64(1), qint64(9999)}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(GoToSlideTarget::find(number, empty), std::nullopt);
    }
    EXPECT_EQ(GoToSlideEntry::withFirstDigit(1, at(0))->target(empty), std::nullopt);
}

} // namespace
} // namespace qm
