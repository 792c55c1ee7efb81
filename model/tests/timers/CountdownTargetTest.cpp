/*
 * Checks how a countdown target, either a length in seconds or a time of day, becomes the moment
 * at which a countdown ends, and how it is written to and read from JSON. The end is worked out
 * from a start and a calendar, and is empty when the target gives no usable moment. Times of day
 * are tried around midnight, at the twelve-hour limit and across both London clock changes. The
 * JSON tests cover the exact text, the round trip, and the kind and path of each decoding error.
 */
#include "model/timers/CountdownTarget.h"

#include "model/tests/timers/TimerTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using test::london;
using test::londonCalendar;
using test::utc;

TEST(CountdownTarget, EndOfADuration)
{
    // The quarter second shows that the end is counted from the exact start, without rounding to a
    // whole second first.
    const QDateTime start = london(2024, 5, 12, 10, 0, 0).addMSecs(250);
    const auto calendar = londonCalendar();
    // A length of zero or less has no end at all, rather than one at or before the start.
    EXPECT_EQ(CountdownTarget::duration(0).endDate(start, calendar), std::nullopt);
    EXPECT_EQ(CountdownTarget::duration(-60).endDate(start, calendar), std::nullopt);
    EXPECT_EQ(CountdownTarget::duration(1).endDate(start, calendar), start.addSecs(1));
    EXPECT_EQ(CountdownTarget::duration(600).endDate(start, calendar), start.addSecs(600));
    // A length no countdown needs still gives a moment, far off, instead of overflowing.
    const auto far = CountdownTarget::duration(std::numeric_limits<qint64>::max()).endDate(start, calendar);
    // Stops the test here if there is no value, because the next lines dereference it.
    ASSERT_TRUE(far.has_value());
    EXPECT_TRUE(far->isValid());
    EXPECT_GT(*far, start.addYears(100000));
}

// A time still to come today is accepted however far off, such as 23:59 from 06:00. One that has
// passed moves to tomorrow if that is at most twelve hours ahead: 07:30 is accepted from 19:30 but
// refused from 19:29:59, one second too far. So 10:30 typed at 10:40 gives no end instead of one
// almost a day away.
TEST(CountdownTarget, EndOfATimeOfDay)
{
    const auto calendar = londonCalendar();
    const struct
    {
        const char* name;
        QDateTime start;
        ClockTime time;
        std::optional<QDateTime> end;
    } cases[] = {
            {"later today", london(2024, 5, 12, 10, 0), {10, 30}, london(2024, 5, 12, 10, 30)},
            {"one minute later", london(2024, 5, 12, 10, 0), {10, 1}, london(2024, 5, 12, 10, 1)},
            {"late in the evening", london(2024, 5, 12, 6, 0), {23, 59}, london(2024, 5, 12, 23, 59)},
            {"part-way through the minute",
             london(2024, 5, 12, 10, 0, 59),
             {10, 1},
             london(2024, 5, 12, 10, 1)},
            {"the start's own minute at second 0", london(2024, 5, 12, 10, 0), {10, 0}, std::nullopt},
            {"the start's own minute at second 30", london(2024, 5, 12, 10, 0, 30), {10, 0}, std::nullopt},
            {"one minute earlier", london(2024, 5, 12, 10, 0), {9, 59}, std::nullopt},
            {"typed by mistake, ten minutes past", london(2024, 5, 12, 10, 40), {10, 30}, std::nullopt},
            // A time that has passed today but comes round within twelve hours.
            {"midnight from 23:50", london(2024, 12, 31, 23, 50), {0, 0}, london(2025, 1, 1, 0, 0)},
            {"the suggestion after 23:50",
             london(2024, 5, 12, 23, 50),
             ClockTime::suggested(london(2024, 5, 12, 23, 50), 300, calendar),
             london(2024, 5, 13, 0, 0)},
            {"early tomorrow", london(2024, 5, 12, 20, 0), {7, 0}, london(2024, 5, 13, 7, 0)},
            {"exactly twelve hours ahead", london(2024, 5, 12, 19, 30), {7, 30}, london(2024, 5, 13, 7, 30)},
            {"just over twelve hours ahead", london(2024, 5, 12, 19, 29, 59), {7, 30}, std::nullopt},
            {"out of range", london(2024, 5, 12, 10, 0), {25, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountdownTarget::clockTime(c.time).endDate(c.start, calendar), c.end);
    }
}

// The time of day is read in the calendar's zone even when the start is given in UTC. The
// twelve-hour limit applies to time that really passes, which is why 08:30 is accepted from 20:00
// on the night the clocks go forward. In October, 00:10 UTC is 01:10 in London, so the first 01:30
// is twenty minutes away; from 00:40 UTC the second one is fifty minutes away.
TEST(CountdownTarget, EndAcrossDaylightSavingChanges)
{
    const auto calendar = londonCalendar();
    // Clocks forward at 01:00 GMT: 01:30 is skipped, so the first moment after the gap.
    EXPECT_EQ(
            CountdownTarget::clockTime({1, 30}).endDate(utc(2024, 3, 31, 0, 10), calendar),
            utc(2024, 3, 31, 1, 0));
    // Twelve and a half hours by the clock, but the clocks go forward overnight: eleven
    // and a half hours in fact.
    EXPECT_EQ(
            CountdownTarget::clockTime({8, 30}).endDate(london(2024, 3, 30, 20, 0), calendar),
            utc(2024, 3, 31, 7, 30));
    // Clocks back at 02:00 BST: 01:30 first in summer time...
    EXPECT_EQ(
            CountdownTarget::clockTime({1, 30}).endDate(utc(2024, 10, 27, 0, 10), calendar),
            utc(2024, 10, 27, 0, 30));
    // ...and, once that has passed, again an hour later in winter time.
    EXPECT_EQ(
            CountdownTarget::clockTime({1, 30}).endDate(utc(2024, 10, 27, 0, 40), calendar),
            utc(2024, 10, 27, 1, 30));
}

// The single key names the case. A duration holds its value under "seconds", while a clock time
// sits one level deeper under "_0"; the comparison is byte for byte, so key order and spacing
// count.
TEST(CountdownTarget, Json)
{
    const struct
    {
        CountdownTarget target;
        QByteArray json;
    } cases[] = {
            {CountdownTarget::duration(600), R"({"duration":{"seconds":600}})"},
            {CountdownTarget::clockTime({19, 30}), R"({"clockTime":{"_0":{"hour":19,"minute":30}}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        EXPECT_EQ(encodeJson(c.target, JsonFormat::Compact), c.json);
        EXPECT_EQ(decodeJson<CountdownTarget>(c.json), c.target);
    }

    // Decoding keeps a clock time as it stands, and other keys are ignored.
    EXPECT_EQ(
            decodeJson<CountdownTarget>(R"({"clockTime":{"_0":{"hour":31,"minute":-4}},"note":1})"),
            CountdownTarget::clockTime({31, -4}));
}

// Exactly one known key must be present. An unknown key such as "countdown" does not count, so
// that object fails just like an empty one, and two known keys fail as well. For a missing key the
// path ends with the key that was looked for; for a wrong type it ends at the value found.
TEST(CountdownTarget, JsonFailures)
{
    using Kind = DecodingError::Kind;
    const struct
    {
        const char* json;
        Kind kind;
        QStringList path;
        // Left empty where the wording is not checked; the kind and path are compared in every
        // case.
        QString description;
    } cases[] = {
            {R"({})", Kind::TypeMismatch, {}, u"Invalid number of keys found, expected one."_s},
            {R"({"countdown":{}})", Kind::TypeMismatch, {}, u"Invalid number of keys found, expected one."_s},
            {R"({"duration":{"seconds":1},"clockTime":{"_0":{"hour":1,"minute":2}}})",
             Kind::TypeMismatch,
             {},
             u"Invalid number of keys found, expected one."_s},
            {R"({"duration":{}})", Kind::KeyNotFound, {u"duration"_s, u"seconds"_s}, {}},
            {R"({"duration":{"seconds":"10"}})", Kind::TypeMismatch, {u"duration"_s, u"seconds"_s}, {}},
            {R"({"clockTime":{"_0":{"hour":1}}})",
             Kind::KeyNotFound,
             {u"clockTime"_s, u"_0"_s, u"minute"_s},
             {}},
            {R"({"clockTime":{"_0":"19:30"}})", Kind::TypeMismatch, {u"clockTime"_s, u"_0"_s}, {}},
            {R"({"clockTime":{"hour":19,"minute":30}})", Kind::KeyNotFound, {u"clockTime"_s, u"_0"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto result = decodeJson<CountdownTarget>(QByteArray(c.json));
        // Reading the error of a successful result is not valid, so the test stops here if
        // decoding went through.
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().kind, c.kind);
        EXPECT_EQ(result.error().codingPath, c.path);
        if (!c.description.isEmpty()) {
            EXPECT_EQ(result.error().description, c.description);
        }
    }
}

} // namespace
} // namespace qm
