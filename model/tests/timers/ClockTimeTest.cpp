/*
 * Tests a time of day held as hour and minute: its range, its reading from typed text, its place
 * on a given day, its text in a locale and the next suggested time. The zone comes in through a
 * calendar: it decides which day a moment falls on, and the hour and minute are then placed on
 * that day. Many expected moments are in UTC, so the London offset shows in the numbers.
 */
#include "model/timers/ClockTime.h"

#include "model/tests/timers/TimerTestHelpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qm {
namespace {

using test::london;
using test::londonCalendar;
using test::utc;

// Built without a range check, and optional so that it can stand beside nullopt in comparisons
// with make and parse.
std::optional<ClockTime> hm(qint64 hour, qint64 minute)
{
    return ClockTime{hour, minute};
}

TEST(ClockTime, MakeChecksTheRange)
{
    EXPECT_EQ(ClockTime::make(23, 59), hm(23, 59));
    EXPECT_EQ(ClockTime::make(0, 0), hm(0, 0));
    EXPECT_EQ(ClockTime::make(24, 0), std::nullopt);
    EXPECT_EQ(ClockTime::make(0, 60), std::nullopt);
    EXPECT_EQ(ClockTime::make(-1, 0), std::nullopt);
    EXPECT_EQ(ClockTime::make(0, -1), std::nullopt);
}

TEST(ClockTime, ParseTypedTimes)
{
    // One or two digits are an hour; with three or four the last two are minutes, so 730 is 7:30.
    // Dots count as if left out: 7.30 reads as 730, and 1.5 as 15, giving 15:00. With pm the hours
    // 0, 13 and 19 are refused, and 12am is 0. Digits outside ASCII and an hour too long for an
    // integer give no time.
    const struct
    {
        std::optional<ClockTime> result;
        QStringList typed;
    } cases[] = {
            {hm(7, 0), {u"7"_s, u"07"_s, u"7am"_s, u"7 a.m."_s, u"7a"_s}},
            {hm(19, 0), {u"19"_s, u"7pm"_s, u"7 PM"_s, u"7 p.m."_s, u"7p"_s}},
            {hm(7, 30), {u"730"_s, u"0730"_s, u"7:30"_s, u"7.30"_s, u"007:30"_s}},
            {hm(19, 30), {u"1930"_s, u"19:30"_s, u"7:30pm"_s, u"7.30pm"_s}},
            {hm(0, 0), {u"12am"_s, u"0"_s, u"00:00"_s}},
            {hm(12, 0), {u"12pm"_s}},
            {hm(0, 30), {u"12:30 a.m."_s}},
            {hm(15, 0), {u"1.5"_s}},
            {hm(23, 59), {u"23:59"_s, u"11:59pm"_s}},
            {std::nullopt,
             {u"24"_s,
              u"2400"_s,
              u"12345"_s,
              u"7:5"_s,
              u"7:305"_s,
              u":30"_s,
              u"7:"_s,
              u"7:30:00"_s,
              u"7::30"_s,
              u"7 30"_s,
              u"0pm"_s,
              u"13pm"_s,
              u"19:30pm"_s,
              u"+7"_s,
              u"noon"_s,
              u"am"_s,
              u""_s,
              u"7:30\n"_s,
              u"-7"_s,
              u"7:60"_s,
              u"\u0667"_s,
              u"\uFF17:30"_s,
              u"99999999999999999999:30"_s}},
    };
    for (const auto& c : cases) {
        for (const QString& typed : c.typed) {
            // Spaces, tabs and no-break spaces around the text are ignored, but a line break is
            // not, as the 7:30 with a newline in the table shows. QString::trimmed() alone would
            // accept it.
            for (const QString& around : {u""_s, u" "_s, u"\t"_s, u" \t\u00A0"_s}) {
                const QString text = around + typed + around;
                SCOPED_TRACE(text.toStdString());
                EXPECT_EQ(ClockTime::parse(text), c.result);
            }
        }
    }
}

TEST(ClockTime, DateOnADayWithTheClocksJumpingForward)
{
    const auto calendar = londonCalendar();
    const QDateTime morning = utc(2024, 3, 31, 0, 10); // 00:10 GMT
    // 01:30 does not exist that day: the clocks go from 01:00 GMT to 02:00 BST.
    EXPECT_EQ(ClockTime(1, 30).date(morning, calendar), utc(2024, 3, 31, 1, 0));
    // 1:00, 1:30 and 2:00 all give 01:00 UTC, the first moment after the gap: a skipped time moves
    // to the end of the gap, not on by an hour.
    EXPECT_EQ(ClockTime(1, 0).date(morning, calendar), utc(2024, 3, 31, 1, 0));
    EXPECT_EQ(ClockTime(0, 59).date(morning, calendar), utc(2024, 3, 31, 0, 59));
    EXPECT_EQ(ClockTime(2, 0).date(morning, calendar), utc(2024, 3, 31, 1, 0));
    EXPECT_EQ(ClockTime(2, 1).date(morning, calendar), utc(2024, 3, 31, 1, 1));
    EXPECT_EQ(ClockTime(23, 0).date(morning, calendar), utc(2024, 3, 31, 22, 0));
}

TEST(ClockTime, DateOnADayWithTheClocksGoingBack)
{
    const auto calendar = londonCalendar();
    const QDateTime evening = utc(2024, 10, 27, 20, 0);
    // 01:30 happens twice, in summer time and again in winter time; the first counts.
    EXPECT_EQ(ClockTime(1, 30).date(evening, calendar), utc(2024, 10, 27, 0, 30));
    // Both moments are listed, earliest first: 00:30 UTC is 01:30 BST and 01:30 UTC is 01:30 GMT.
    EXPECT_EQ(
            ClockTime(1, 30).moments(QDate(2024, 10, 27), calendar),
            (QList<QDateTime>{utc(2024, 10, 27, 0, 30), utc(2024, 10, 27, 1, 30)}));
    EXPECT_EQ(ClockTime(0, 30).date(evening, calendar), utc(2024, 10, 26, 23, 30));
    EXPECT_EQ(ClockTime(2, 0).date(evening, calendar), utc(2024, 10, 27, 2, 0));
}

TEST(ClockTime, DateUsesTheCalendarDayOfTheMoment)
{
    // 23:30 UTC on 11 May is already 12 May in London.
    const QDateTime moment = utc(2024, 5, 11, 23, 30);
    EXPECT_EQ(ClockTime(9, 0).date(moment, londonCalendar()), london(2024, 5, 12, 9, 0));
    const Calendar utcCalendar{QTimeZone::utc(), QLocale::c()};
    EXPECT_EQ(ClockTime(9, 0).date(moment, utcCalendar), utc(2024, 5, 11, 9, 0));
}

TEST(ClockTime, TimesOutOfRangeOrZonesNotValidFormNoMoment)
{
    const QDateTime moment = utc(2024, 5, 12, 9, 0);
    // These can be built unchecked, so date and text must refuse them. The last hour is 2 to the
    // power of 40; cut to 32 bits it would be 0 and pass for midnight.
    for (const ClockTime time :
         {ClockTime{24, 0}, ClockTime{-1, 0}, ClockTime{7, 60}, ClockTime{1LL << 40, 0}}) {
        SCOPED_TRACE(time.hour);
        EXPECT_EQ(time.date(moment, londonCalendar()), std::nullopt);
        EXPECT_EQ(time.text(londonCalendar(), QLocale::c()), u""_s);
    }
    const Calendar broken{QTimeZone(QByteArrayLiteral("Nowhere/Atlantis")), QLocale::c()};
    EXPECT_EQ(ClockTime(9, 0).date(moment, broken), std::nullopt);
    EXPECT_EQ(ClockTime(9, 0).text(broken, QLocale::c()), u""_s);
    // Without a valid zone the suggestion is 00:00, where date gives nothing.
    EXPECT_EQ(ClockTime::suggested(moment, 300, broken), (ClockTime{0, 0}));
}

TEST(ClockTime, TextFollowsTheLocale)
{
    const Calendar calendar = londonCalendar(QLocale::c());
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);

    EXPECT_EQ(ClockTime(19, 30).text(calendar, german), u"19:30");
    EXPECT_EQ(ClockTime(7, 5).text(calendar, german), u"07:05");

    // Only the start and the PM are compared, as the space character between them depends on the
    // locale data.
    const QString evening = ClockTime(19, 30).text(calendar, american);
    EXPECT_TRUE(evening.startsWith(u"7:30")) << evening.toStdString();
    EXPECT_TRUE(evening.contains(u"PM")) << evening.toStdString();
    const QString midnight = ClockTime(0, 0).text(calendar, american);
    EXPECT_TRUE(midnight.startsWith(u"12:00")) << midnight.toStdString();
    EXPECT_TRUE(midnight.contains(u"AM")) << midnight.toStdString();
    // Never a date or seconds.
    EXPECT_FALSE(evening.contains(u"2001"));
    // This works for 7:30 because :00 could come only from seconds; the midnight text rightly has
    // it in 12:00.
    EXPECT_FALSE(evening.contains(u":00"));
}

TEST(ClockTime, Suggested)
{
    const auto calendar = londonCalendar();
    // The suggestion is the next half hour at least five minutes ahead, counted from the whole
    // minute. 19:25:59 counts as 19:25, reaches 19:30 and takes it; 19:26 reaches 19:31 and moves
    // on to 20:00. 23:26 runs past the last half hour and gives 0:00.
    const struct
    {
        QDateTime after;
        ClockTime suggestion;
    } cases[] = {
            {london(2024, 5, 12, 19, 1), {19, 30}},
            {london(2024, 5, 12, 19, 25), {19, 30}},
            {london(2024, 5, 12, 19, 25, 59), {19, 30}},
            {london(2024, 5, 12, 19, 26), {20, 0}},
            {london(2024, 5, 12, 18, 55), {19, 0}},
            {london(2024, 5, 12, 23, 50), {0, 0}},
            {london(2024, 5, 12, 23, 20), {23, 30}},
            {london(2024, 5, 12, 23, 26), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ClockTime::suggested(c.after, 300, calendar), c.suggestion);
    }
    // The hour and minute are read in the calendar's zone.
    EXPECT_EQ(ClockTime::suggested(utc(2024, 5, 12, 18, 1), 300, calendar), (ClockTime{19, 30}));
    // NaN in place of 300 must still give a time, here the same one.
    EXPECT_EQ(
            ClockTime::suggested(utc(2024, 5, 12, 18, 1), std::numeric_limits<double>::quiet_NaN(), calendar),
            (ClockTime{19, 30}));
}

} // namespace
} // namespace qm
